#pragma once
#include <QLineEdit>

// A one-line edit with upper-case entry: every letter becomes a capital as
// it arrives, whether typed, pasted or dropped, so the stored text is always
// upper case.
class UpperEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit UpperEdit(QWidget* parent = nullptr);
};
