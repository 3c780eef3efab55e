#pragma once
#include <QDialog>

// Stand-in stage window: a blank full-screen page that closes on a click, so
// the wizard can be walked until the real window is built.
class Tpart2 : public QDialog {
    Q_OBJECT
public:
    explicit Tpart2(QWidget* parent = nullptr);
protected:
    void mouseReleaseEvent(QMouseEvent*) override;
};
