#include "upperedit.h"

#include <QValidator>

namespace {
// The line edit hands every change (keys, paste, drop, setText) to its
// validator, which may rewrite it; capitals keep the length, so the cursor
// stays where it was.
class UpperCase : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        for (QChar& c : input) c = c.toUpper();
        return Acceptable;
    }
};
} // namespace

UpperEdit::UpperEdit(QWidget* parent) : QLineEdit(parent) {
    setValidator(new UpperCase(this));
}
