#pragma once
#include <QString>
#include <QValidator>

class QLineEdit;

// The answer boxes of the tests take only the characters their question
// needs. One table says which; the filter holds for every way text can get
// into a box (typing, pasting, dropping, an input method), and Backspace is
// refused too, so typed characters go only with Delete or by overtyping.
namespace lab {

enum class Keys { CapitalLatin, Binary, Digits, Hex, DigitsAndPoint };

// The characters a box of that kind takes.
QString allowedKeys(Keys keys);

class KeyFilter : public QValidator {
    Q_OBJECT
public:
    // name: the handler the boxes share ("Edit1KeyPress" ...).
    KeyFilter(Keys keys, const char* name, QObject* parent);

    Keys keys() const { return m_keys; }
    bool allows(QChar c) const;
    // Puts a box under this filter with its maximum length.
    void attach(QLineEdit* box, int maxLength);

    State validate(QString& text, int& pos) const override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    Keys m_keys;
    QString m_allowed;
};

} // namespace lab
