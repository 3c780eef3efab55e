#include "splashwindow.h"
#include "access.h"

#include "formkit.h"

#include <QGuiApplication>
#include <QScreen>

TFormZast::TFormZast(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("FormZast"));
    setWindowTitle(QStringLiteral("FormZast"));
    // The caption is never shown; a screen reader reads what the splash says.
    setAccessibleName(QStringLiteral("ОКС №7: лабораторные работы по звену сигнализации (MTP-2)"));
    setFixedSize(377, 219);
    Image1 = lab::picture(this, "Image1", rect(), QStringLiteral(":/shell/pictures/splash.png"));
    lab::markDecorative(Image1);
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        QRect r = rect();
        r.moveCenter(s->availableGeometry().center());
        move(r.topLeft());
    }
}
