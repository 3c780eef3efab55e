#include "teor2window.h"

Tteor2::Tteor2(QWidget* parent) : QDialog(parent) {
    setObjectName("teor2");
    setWindowTitle("teor2");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setGeometry(0, 0, 802, 600);
}

void Tteor2::mouseReleaseEvent(QMouseEvent*) { accept(); }
