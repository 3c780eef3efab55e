#pragma once
#include <QString>
#include <QWidget>

class ChartSurface;
class QMessageBox;

// Helpers shared by the GUI tests of mtp2labs: the program's fonts and
// style, finding controls by name, typing any text (Cyrillic included),
// message boxes, and the steps of a run (choose a work, register, answer).
namespace tu {

// Fonts and style as the program sets them up.
void setUpProgram();

template <class T = QWidget>
T* find(QWidget* root, const char* name) {
    return root->findChild<T*>(QString::fromLatin1(name));
}

// Types text into w as key presses, one character at a time, so the edit
// sees every character as the student would type it.
void typeText(QWidget* w, const QString& text);
// A key with no text (Return, Delete ...); an ignored key travels up to the
// window, as it does on screen.
void pressKey(QWidget* w, Qt::Key key, const QString& text = QString());
// A left click at the centre of w.
void click(QWidget* w);

// Plays the scene running on `chart` to its end at once, as if its time had
// passed (the question text of a scene comes at its end).
void finishScene(ChartSurface* chart);

// The message box on screen, if any.
QMessageBox* messageBox();
// After each test: drops a box left on screen and destroys every window,
// so the next test starts from a fresh program.
void tearDownProgram();
// Presses its OK button.
void acceptMessageBox();

// All windows created (no splash) unless the test made them already, work
// button of `work` (1..4) pressed.
void chooseWork(int work);
// chooseWork, then surname and group typed and OK pressed: the menu is up.
void registerStudent(int work, const QString& surname = QStringLiteral("ИВАНОВ"),
               const QString& group = QStringLiteral("АЭС-21"));
// Answers the question on screen in the test window, right or wrong, the
// way a student would (typing and Enter, or ticks and "Далее").
void answer(bool right);
// One whole test from the menu's "Тест !": the clock is driven by hand
// (`seconds` ticks before the first answer), the first `right` answers are
// right, the rest wrong. Returns the text of the closing message box, which
// it then acknowledges; empty if no box came.
QString runTest(int right, int seconds = 0);

} // namespace tu
