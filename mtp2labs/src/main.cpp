#include "clickguard.h"
#include "commandline.h"
#include "mtpfonts.h"
#include "screenfit.h"
#include "startup.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char** argv) {
    QCommandLineParser parser;
    if (auto code = lab::parseCommandLine(argc, argv, parser, QStringLiteral("mtp2labs"),
                                          QStringLiteral("Four SS7 lab works on the signalling link level (MTP level 2).")))
        return *code;
    QApplication app(argc, argv);
    lab::fitWindowsToScreen(largestWindowSize());
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    lab::registerLabFonts();
    ClickGuard::install();
    StartUp startUp;
    startUp.begin();
    return app.exec();
}
