#include "labapplication.h"
#include "mainwindow.h"
#include "screenfit.h"

int main(int argc, char** argv) {
    LabApplication app(argc, argv);
    lab::fitWindowsToScreen(QSize(802, 600));
    TForm1 form;
    form.show();
    return app.exec();
}
