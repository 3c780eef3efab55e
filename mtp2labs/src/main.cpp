#include "clickguard.h"
#include "commandline.h"
#include "journalwindow.h"
#include "moodleexport.h"
#include "mtpfonts.h"
#include "screenfit.h"
#include "startup.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char** argv) {
    QCommandLineParser parser;
    const QCommandLineOption journalOption(QStringLiteral("journal"),
                                           QStringLiteral("Show the journal of results (for the teacher)."));
    parser.addOption(journalOption);
    const QCommandLineOption moodleOption(QStringLiteral("export-moodle"),
                                          QStringLiteral("Write the question banks as Moodle XML into <dir>."),
                                          QStringLiteral("dir"));
    parser.addOption(moodleOption);
    if (auto code = lab::parseCommandLine(argc, argv, parser, QStringLiteral("mtp2labs"),
                                          QStringLiteral("Four SS7 lab works on the signalling link level (MTP level 2).")))
        return *code;
    // The export draws its pictures off screen; it needs no display.
    if (parser.isSet(moodleOption) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    lab::fitWindowsToScreen(largestWindowSize());
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    lab::registerLabFonts();
    if (parser.isSet(moodleOption)) return exportMoodle(parser.value(moodleOption));
    if (parser.isSet(journalOption)) {
        JournalWindow journal;
        journal.show();
        return app.exec();
    }
    ClickGuard::install();
    StartUp startUp;
    startUp.begin();
    return app.exec();
}
