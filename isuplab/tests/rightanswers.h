#pragma once

// One right answer for each question of the two test parts, as the scripts
// the tests drive the windows with: part one by question number (1..10),
// part two from question 11 on. The keyboard-only run gives the same answers
// with keys (it has no use for "scroll": focus brings a control into sight).
namespace answers {

inline const char* const kPart1Right[] = {
    "",
    "tick CheckBox1 CheckBox4 CheckBox6; accept",
    "scroll 100; click fcShapeBtn2",
    "click Image2",
    "type Edit1 MSU; type Edit2 LSSU; type Edit3 FISU; accept",
    "tick RadioButton3; accept",
    "click fcButtonGroup1fcShapeBtn4",
    "type Edit4 1; type Edit5 1; type Edit6 0; type Edit7 1; type Edit8 0; type Edit9 1; accept",
    "tick CheckBox11; accept",
    "place F CK SIF SIO LI FIB FSN BIB BSN F; accept",
    "type Edit10 85; accept",
};

inline const char* const kPart2Right[] = {
    "click Label24",
    "type Edit1 94; type Edit2 1; accept",
    "type Edit4 8257; type Edit3 0; accept",
    "click Label40",
    "type Edit6 10; accept",
    "click Label48",
    "click Label52",
    "click fcLabel7",
    "type Edit5 8123255815; accept",
    "click Label59",
    "place IAM ACM ANM REL RLC; accept",
    "click CheckBox4 CheckBox5; accept",
    "click CheckBox8 CheckBox11; accept",
    "click Label68",
    "type Edit7 0.05; accept",
    "click Label77",
    "click Label83",
    "click CheckBox14 CheckBox17; accept",
    "click fcLabel21",
    "click Label88",
};

} // namespace answers
