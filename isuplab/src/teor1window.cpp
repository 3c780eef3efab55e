#include "teor1window.h"

Tteor1::Tteor1(QWidget* parent) : QDialog(parent) {
    setObjectName("teor1");
    setWindowTitle("teor1");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setGeometry(0, 0, 802, 600);
}

void Tteor1::mouseReleaseEvent(QMouseEvent*) { accept(); }
