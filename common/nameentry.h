#pragma once
#include <QString>
#include <QValidator>

class QLabel;
class QLineEdit;

// Surname and group: what the student types or pastes, and how it is shown
// on the results.
//
// A length limit counts characters as the student sees them (a letter with
// its accents, an emoji with its modifiers), never UTF-16 units, so a pasted
// emoji is never cut in half. Control characters (tabs, line breaks, DEL,
// the C1 set) and the invisible direction controls that would turn the rest
// of a line around are dropped: they have no place in a name.
namespace lab {

// Characters as the student sees them (grapheme clusters) in s.
int characterCount(const QString& s);

// s without control characters, cut after `maxChars` characters (no limit
// when maxChars <= 0), upper-cased when asked.
QString cleanName(const QString& s, int maxChars, bool upperCase = false);

// The rule of a name box, applied to every change of it: typed keys, pastes,
// drops and the program's own setText. Text inserted beyond the limit is cut
// at a character boundary, as a length-limited box cuts a paste; what was in
// the box stays.
class NameValidator : public QValidator {
    Q_OBJECT
public:
    NameValidator(int maxChars, bool upperCase, QObject* parent = nullptr);
    State validate(QString& input, int& pos) const override;

private:
    int m_max;
    bool m_upper;
    mutable QString m_last;  // the box's text after the last change
};

// Makes e a name box of at most maxChars characters (0: unlimited).
void makeNameEntry(QLineEdit* e, int maxChars, bool upperCase = false);

// Shows a name in a label that grows to the right from where it stands but
// must end before x = `right` (in its parent's pixels): a name too wide is
// cut with "…" and the whole name is the label's tool tip. A right-to-left
// name (Hebrew, Arabic) stays at the label's left edge, as the captions
// around it read.
void showName(QLabel* l, const QString& name, int right);

} // namespace lab
