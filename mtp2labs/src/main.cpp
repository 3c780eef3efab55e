#include "clickguard.h"
#include "formkit.h"
#include "mtpfonts.h"
#include "screenfit.h"
#include "startup.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The largest windows: the work choice and the test (544 wide), the menu
    // (381 high).
    lab::fitWindowsToScreen(lab::withFrameAllowance(lab::clientOf(544, 381)));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    lab::registerLabFonts();
    ClickGuard::install();
    StartUp startUp;
    startUp.begin();
    return app.exec();
}
