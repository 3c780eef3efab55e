// The yardstick: a bare Qt Widgets window of the lab's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget w;
    w.setWindowFlags(Qt::FramelessWindowHint);
    w.setGeometry(0, 0, 802, 600);
    w.show();
    return app.exec();
}
