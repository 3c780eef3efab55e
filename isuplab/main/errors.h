#pragma once
#include <QString>
#include <functional>

class QWidget;

// The application's general error handler: an error that ends an action
// (a stage window that cannot be created, an exception escaping an event
// handler) is shown to the student as a message box with its text.
namespace lab {
void reportError(const QString& text);
// The window the error box is centred on: the modal or active window, else
// the lab's visible window.
QWidget* errorBoxParent();
// Tests route reports here instead of a modal box; an empty sink restores it.
void setErrorSink(std::function<void(const QString&)> sink);
} // namespace lab
