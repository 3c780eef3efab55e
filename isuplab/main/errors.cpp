#include "errors.h"

#include <QApplication>
#include <QMessageBox>

namespace lab {
namespace {
std::function<void(const QString&)>& sink() {
    static std::function<void(const QString&)> s;
    return s;
}
} // namespace

void setErrorSink(std::function<void(const QString&)> s) { sink() = std::move(s); }

QWidget* errorBoxParent() {
    if (QWidget* w = QApplication::activeModalWidget()) return w;
    if (QWidget* w = QApplication::activeWindow()) return w;
    // While a stage window is being made nothing may be active (the
    // hourglass is up); the box still belongs over the lab's window, not
    // in the middle of the screen.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !(w->windowFlags() & Qt::Popup) && w->windowType() != Qt::ToolTip) return w;
    return nullptr;
}

void reportError(const QString& text) {
    if (sink()) { sink()(text); return; }
    QMessageBox::critical(errorBoxParent(), QApplication::applicationName(), text);
}
} // namespace lab
