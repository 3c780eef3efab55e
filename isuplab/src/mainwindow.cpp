#include "mainwindow.h"
#include "build.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    setObjectName("Form1");
    setWindowFlags(Qt::FramelessWindowHint);
    setGeometry(0, 0, 802, 600);
    setFixedSize(802, 600);
    PageControl1 = lab::make<QStackedWidget>(this, "PageControl1", 0, 0, 802, 600);
    Label4 = lab::make<QLabel>(this, "Label4", 544, 284, 40, 29);
    Label4->setText("00");
    lab::setTag(Label4, 0);
}
