#pragma once
#include <QApplication>

// Catches what escapes an event handler and reports it, as the platform's
// application object did, instead of letting it end the program.
class LabApplication : public QApplication {
public:
    LabApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
