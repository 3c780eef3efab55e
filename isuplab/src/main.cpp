#include "labapplication.h"
#include "mainwindow.h"

int main(int argc, char** argv) {
    LabApplication app(argc, argv);
    TForm1 form;
    form.show();
    return app.exec();
}
