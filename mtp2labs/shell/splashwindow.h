#pragma once
#include <QWidget>

class QLabel;

// The splash shown while the program starts: a borderless title picture
// that stays on top, centred on the screen.
class TFormZast : public QWidget {
    Q_OBJECT
public:
    explicit TFormZast(QWidget* parent = nullptr);

    QLabel* Image1;
};
