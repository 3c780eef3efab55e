#include "labapplication.h"
#include "clickguard.h"
#include "errors.h"
#include "labfonts.h"
#include "mainwindow.h"

#include <exception>

LabApplication::LabApplication(int& argc, char** argv) : QApplication(argc, argv) {
    TForm1::prefetchTitlePicture();
    setApplicationName(QStringLiteral("isuplab"));
    lab::registerLabFonts();
    setFont(lab::defaultFont());
    ClickGuard::install();
}

bool LabApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        lab::reportError(QString::fromUtf8(e.what()));
    } catch (...) {
        lab::reportError(QStringLiteral("Неизвестная ошибка"));
    }
    return false;
}
