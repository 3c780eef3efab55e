#include "testutil.h"
#include "clickguard.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>
#include <QTest>

// The tests build the windows without the lab's application object, so the
// click rule it installs is installed here, as soon as the test's
// application exists.
static void installClickRule() { ClickGuard::install(); }
Q_COREAPP_STARTUP_FUNCTION(installClickRule)

namespace tu {

void typeText(QWidget* w, const QString& text) {
    for (QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &press);
        QApplication::sendEvent(w, &release);
    }
}

void pressKey(QWidget* w, Qt::Key key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}

void click(QWidget* w, QPoint at) {
    if (at.x() < 0) at = w->rect().center();
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at);
}

void checkAnswerBox(QWidget& window, const QString& box, const QString& filter, int maxLength,
                    const QString& typed, const QString& shown) {
    auto* e = window.findChild<QLineEdit*>(box);
    QVERIFY2(e, qPrintable(box));
    QCOMPARE(e->maxLength(), maxLength);
    QVERIFY(e->validator());
    QCOMPARE(e->validator()->objectName(), filter);
    typeText(e, typed);
    QCOMPARE(e->text(), shown);
    pressKey(e, Qt::Key_Backspace, "\b");
    QCOMPARE(e->text(), shown);
}

void checkFocusChain(QWidget& window, const QStringList& chain) {
    for (const QString& name : chain) {
        QVERIFY(window.focusWidget());
        QCOMPARE(window.focusWidget()->objectName(), name);
        QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
    }
}

bool waitFor(const std::function<bool()>& pred, int timeoutMs) {
    QElapsedTimer t;
    t.start();
    while (!pred()) {
        if (t.elapsed() > timeoutMs) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

} // namespace tu
