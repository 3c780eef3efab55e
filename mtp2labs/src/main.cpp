#include "clickguard.h"
#include "mtpfonts.h"
#include "screenfit.h"
#include "startup.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    lab::fitWindowsToScreen(largestWindowSize());
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    lab::registerLabFonts();
    ClickGuard::install();
    StartUp startUp;
    startUp.begin();
    return app.exec();
}
