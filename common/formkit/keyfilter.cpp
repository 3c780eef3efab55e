#include "keyfilter.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace lab {

namespace {
struct KeyRule { Keys keys; const char* allowed; };
constexpr KeyRule keyRules[] = {
    {Keys::CapitalLatin, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
    {Keys::Binary, "01"},
    {Keys::Digits, "0123456789"},
    {Keys::Hex, "0123456789ABCDEF"},
    {Keys::DigitsAndPoint, "0123456789."},
};
} // namespace

QString allowedKeys(Keys keys) {
    for (const KeyRule& r : keyRules)
        if (r.keys == keys) return QString::fromLatin1(r.allowed);
    return QString();
}

KeyFilter::KeyFilter(Keys keys, const char* name, QObject* parent)
    : QValidator(parent), m_keys(keys), m_allowed(allowedKeys(keys)) {
    setObjectName(QString::fromLatin1(name));
}

bool KeyFilter::allows(QChar c) const { return m_allowed.contains(c); }

void KeyFilter::attach(QLineEdit* box, int maxLength) {
    box->setValidator(this);
    box->setMaxLength(maxLength);
    box->installEventFilter(this);
}

QValidator::State KeyFilter::validate(QString& text, int&) const {
    for (QChar c : text)
        if (!allows(c)) return Invalid;
    return Acceptable;
}

bool KeyFilter::eventFilter(QObject*, QEvent* e) {
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Backspace)
        return true;
    return false;
}

} // namespace lab
