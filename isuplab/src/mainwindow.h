#pragma once
#include "errors.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QStackedWidget>
#include <QWidget>
#include <exception>
#include <memory>

// The lab work's main window: a full-screen wizard of hidden-tab pages.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    QStackedWidget* PageControl1 = nullptr;
    // Results page value; its Tag is the score store of the current run.
    QLabel* Label4 = nullptr;

    // Opens a stage window modally: hourglass while it is created, then a
    // modal run; the window is destroyed when it closes. A window that fails
    // to be created is reported and not shown.
    template <class W> void ShowStageWindow();
};

// The one main window; stage windows reach the score store through it.
extern TForm1* Form1;

template <class W> void TForm1::ShowStageWindow() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    std::unique_ptr<W> w;
    try {
        w = std::make_unique<W>();
    } catch (const std::exception& e) {
        QGuiApplication::restoreOverrideCursor();
        lab::reportError(QString::fromUtf8(e.what()));
        return;
    }
    QGuiApplication::restoreOverrideCursor();
    w->exec();
}
