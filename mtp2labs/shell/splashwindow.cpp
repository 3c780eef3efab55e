#include "splashwindow.h"

#include "formkit.h"

#include <QGuiApplication>
#include <QScreen>

TFormZast::TFormZast(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("FormZast"));
    setWindowTitle(QStringLiteral("FormZast"));
    setFixedSize(377, 219);
    Image1 = lab::picture(this, "Image1", rect(), QStringLiteral(":/shell/pictures/splash.png"));
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        QRect r = rect();
        r.moveCenter(s->availableGeometry().center());
        move(r.topLeft());
    }
}
