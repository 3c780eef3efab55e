// The second yardstick: the bare window drawing one line in the lab's font
// (the face and size of the first caption of isuplab's title page), so that
// the cost of setting up fonts at all is part of the floor.
#include "labfonts.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {
class Line : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setFont(lab::font(QStringLiteral("Times New Roman"), 35, true));
        p.drawText(QRect(208, 184, 372, 46), Qt::AlignLeft | Qt::AlignTop,
                   QStringLiteral("Лабораторная работа :"));
    }
};
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    lab::registerLabFonts();
    Line w;
    w.setWindowFlags(Qt::FramelessWindowHint);
    w.setGeometry(0, 0, 802, 600);
    w.show();
    return app.exec();
}
