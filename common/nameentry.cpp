#include "nameentry.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace lab {

namespace {

bool dropped(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Other_Control:        // C0, DEL, C1
    case QChar::Separator_Line:       // U+2028
    case QChar::Separator_Paragraph:  // U+2029
    case QChar::Other_Surrogate:      // half of a pair whose other half is gone
        return true;
    default:
        break;
    }
    // Direction marks, embeddings, overrides and isolates: invisible, and an
    // override would show the name - and what follows it - backwards.
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

// Boundaries of the characters the student sees.
QList<int> boundaries(const QString& s) {
    QList<int> b;
    QTextBoundaryFinder f(QTextBoundaryFinder::Grapheme, s);
    for (int p = f.toNextBoundary(); p > 0; p = f.toNextBoundary()) b.append(int(p));
    return b;
}

int snapBack(const QString& s, int pos) {
    QTextBoundaryFinder f(QTextBoundaryFinder::Grapheme, s);
    f.setPosition(pos);
    return f.isAtBoundary() ? pos : int(f.toPreviousBoundary());
}

int snapForward(const QString& s, int pos) {
    QTextBoundaryFinder f(QTextBoundaryFinder::Grapheme, s);
    f.setPosition(pos);
    return f.isAtBoundary() ? pos : int(f.toNextBoundary());
}

// Without dropped characters; upper case code point by code point, so the
// number of characters stays.
QString filtered(const QString& s, bool upperCase) {
    QString r;
    r.reserve(s.size());
    for (int i = 0; i < s.size(); ++i) {
        char32_t c = s.at(i).unicode();
        if (s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(s.at(i), s.at(i + 1));
            ++i;
        }
        if (dropped(c)) continue;
        if (upperCase) c = QChar::toUpper(c);
        r.append(QString::fromUcs4(&c, 1));
    }
    return r;
}

// The first n characters of s. A character is at most a few code units
// (a family emoji takes eight); a letter buried under a thousand pasted
// accents is not a character of a name, so n characters never take more
// than 16 units each.
QString firstCharacters(const QString& s, int n) {
    if (n <= 0) return QString();
    const QList<int> b = boundaries(s);
    int end = 0;
    for (int i = 0; i < n && i < b.size() && b.at(i) <= 16 * n; ++i) end = b.at(i);
    return s.left(end);
}

} // namespace

int characterCount(const QString& s) { return int(boundaries(s).size()); }

QString cleanName(const QString& s, int maxChars, bool upperCase) {
    const QString r = filtered(s, upperCase);
    return maxChars > 0 ? firstCharacters(r, maxChars) : r;
}

NameValidator::NameValidator(int maxChars, bool upperCase, QObject* parent)
    : QValidator(parent), m_max(maxChars), m_upper(upperCase) {}

QValidator::State NameValidator::validate(QString& input, int& pos) const {
    // What changed since the last accepted text: a part replaced by an
    // inserted piece, found as the longest common head and tail and widened
    // to whole characters.
    const QString& old = m_last;
    const int most = int(std::min(old.size(), input.size()));
    int head = 0;
    while (head < most && old.at(head) == input.at(head)) ++head;
    int tail = 0;
    while (tail < most - head && old.at(old.size() - 1 - tail) == input.at(input.size() - 1 - tail)) ++tail;
    head = snapBack(input, head);
    const int insertEnd = snapForward(input, int(input.size()) - tail);
    tail = int(input.size()) - insertEnd;

    const QString before = filtered(input.left(head), m_upper);
    const QString after = filtered(input.right(tail), m_upper);
    QString inserted = filtered(input.mid(head, insertEnd - head), m_upper);
    if (m_max > 0) inserted = firstCharacters(inserted, std::max(0, m_max - characterCount(before + after)));
    QString result = before + inserted + after;
    // Characters may merge at the seams (a mark after a letter); and a text
    // the program set may be too long: the limit holds whatever came.
    if (m_max > 0 && characterCount(result) > m_max) result = firstCharacters(result, m_max);
    if (result != input) {
        input = result;
        pos = std::min(int(before.size() + inserted.size()), int(input.size()));
    }
    m_last = input;
    return Acceptable;
}

void makeNameEntry(QLineEdit* e, int maxChars, bool upperCase) {
    // The box's own limit counts UTF-16 units and would cut an emoji in two;
    // the validator counts characters instead.
    e->setMaxLength(32767);
    auto* v = new NameValidator(maxChars, upperCase, e);
    e->setValidator(v);
    // The validator learns the box's present text through one check.
    QString t = e->text();
    int p = int(t.size());
    v->validate(t, p);
    if (t != e->text()) e->setText(t);
}

void showName(QLabel* l, const QString& name, int right) {
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(false);
    // Left-aligned whatever the direction of the name, like the captions.
    l->setLayoutDirection(Qt::LeftToRight);
    l->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter);
    l->setText(name);
    l->adjustSize();
    const int room = right - l->x();
    if (l->width() <= room || room <= 0) {
        l->setToolTip(QString());
        return;
    }
    const QFontMetrics fm(l->font());
    // The label's margins and frame take what the text does not.
    const int chrome = l->width() - fm.horizontalAdvance(name);
    l->setText(fm.elidedText(name, Qt::ElideRight, std::max(room - chrome, 0)));
    l->resize(room, l->height());
    l->setToolTip(name);
}

} // namespace lab
