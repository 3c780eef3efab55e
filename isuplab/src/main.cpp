#include "commandline.h"
#include "labapplication.h"
#include "mainwindow.h"
#include "screenfit.h"

int main(int argc, char** argv) {
    QCommandLineParser parser;
    if (auto code = lab::parseCommandLine(argc, argv, parser, QStringLiteral("isuplab"),
                                          QStringLiteral("SS7 lab work on the ISDN user part (ISUP).")))
        return *code;
    LabApplication app(argc, argv);
    lab::fitWindowsToScreen(QSize(802, 600));
    TForm1 form;
    form.show();
    return app.exec();
}
