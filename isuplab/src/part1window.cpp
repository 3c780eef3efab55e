#include "part1window.h"

Tpart1::Tpart1(QWidget* parent) : QDialog(parent) {
    setObjectName("part1");
    setWindowTitle("part1");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setGeometry(0, 0, 802, 600);
}

void Tpart1::mouseReleaseEvent(QMouseEvent*) { accept(); }
