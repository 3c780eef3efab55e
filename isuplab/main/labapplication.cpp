#include "labapplication.h"
#include "errors.h"
#include "labfonts.h"

#include <exception>

LabApplication::LabApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("isuplab"));
    lab::registerLabFonts();
    setFont(lab::defaultFont());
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
