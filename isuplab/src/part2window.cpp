#include "part2window.h"

Tpart2::Tpart2(QWidget* parent) : QDialog(parent) {
    setObjectName("part2");
    setWindowTitle("part2");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setGeometry(0, 0, 802, 600);
}

void Tpart2::mouseReleaseEvent(QMouseEvent*) { accept(); }
