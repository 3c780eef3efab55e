#pragma once
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

// Small helpers shared by the GUI tests: find controls by name, click them
// where they take clicks, and type any text (Cyrillic included).
namespace tu {

template <class T = QWidget>
T* find(QWidget* root, const char* name) {
    return root->findChild<T*>(QString::fromLatin1(name));
}

// Types text into the focused widget (or w) as key presses, one character
// at a time, so key filters see every character as the student would type it.
void typeText(QWidget* w, const QString& text);
// A key with no text (Delete, Backspace, Tab ...).
void pressKey(QWidget* w, Qt::Key key, const QString& text = QString());
// A left click at a point of w (default: its centre).
void click(QWidget* w, QPoint at = QPoint(-1, -1));

// An answer box of a test window: its length limit and key filter, what
// typing `typed` leaves in it, and that Backspace removes nothing.
void checkAnswerBox(QWidget& window, const QString& box, const QString& filter, int maxLength,
                    const QString& typed, const QString& shown);

// Focus walks `chain` (object names) under the Tab key, from the control
// that has it now.
void checkFocusChain(QWidget& window, const QStringList& chain);

// One turn of the mouse wheel over w (delta 120 a notch; negative: towards
// the student, down the page).
void wheel(QWidget* w, int delta);
// A key pressed and let go where the keyboard focus is in `window`;
// autoRepeat: a press the held key repeats.
void keyInWindow(QWidget* window, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier,
                 bool autoRepeat = false);
// The mark behind the picked name of an ordering question, if it is shown
// around `source`.
bool pickMarked(QWidget* window, QWidget* source);

// Runs the event loop until pred() holds or timeoutMs passes.
bool waitFor(const std::function<bool()>& pred, int timeoutMs = 2000);

} // namespace tu
