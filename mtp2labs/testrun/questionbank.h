#pragma once
#include <QString>
#include <array>

// The built-in test material: one bank of 54 questions per laboratory work.

using vari_no = std::array<QString, 4>;   // accepted typed answers, filled slots first
using Vari = std::array<QString, 7>;      // option texts of a multiple-choice question

struct vopr {
    QString vopros;                 // question text, "\r\n" line breaks kept
    qint32 anima = 0;               // animated scene code, 0 = none
    qint32 image = 0;               // still picture code, 0 = none
    vari_no otvet;
    bool multi = false;             // answered by ticks in a check list
    Vari varianty;
    std::array<bool, 7> verno{};    // which options must be ticked
};

using Bank = std::array<vopr, 54>;

// The four banks, loaded from the compiled-in content on first use.
const Bank& VoprLab1();
const Bank& VoprLab2();
const Bank& VoprLab3();
const Bank& VoprLab4();
// The bank of work "1".."4" (the text of LabelNomer); nullptr for anything else.
const Bank* bankForWork(const QString& workNumber);
// Reads the text of one bank file of work 1..4 into bank; returns the first
// fault found ("line N: ..."), or an empty string when the file is sound.
// The banks above abort the program on a faulty file: it is built in.
QString parseBank(int work, const QByteArray& utf8, Bank& bank);

enum class QuestionKind { Typed, WithPicture, WithScene, MultipleChoice };
// multi first, then picture, then scene, else plain typed.
QuestionKind kindOf(const vopr& q);

// Typed answer (already upper case): outer blanks and control characters are
// dropped, then the text must equal one of the accepted answers exactly.
bool checkTypedAnswer(const vopr& q, const QString& typed);
// Ticks of the seven check-list items against verno.
bool checkTicks(const vopr& q, const std::array<bool, 7>& ticked);
