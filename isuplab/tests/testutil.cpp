#include "testutil.h"
#include "clickguard.h"
#include "fclabel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>
#include <QWheelEvent>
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

void wheel(QWidget* w, int delta) {
    const QPointF at = QRectF(w->rect()).center();
    QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

void keyInWindow(QWidget* window, Qt::Key key, Qt::KeyboardModifiers mods, bool autoRepeat) {
    QWidget* to = window->focusWidget() ? window->focusWidget() : window;
    const QString text = key == Qt::Key_Return || key == Qt::Key_Enter ? QStringLiteral("\r") : QString();
    QKeyEvent press(QEvent::KeyPress, key, mods, text, autoRepeat);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text, autoRepeat);
    QApplication::sendEvent(to, &press);
    QApplication::sendEvent(to, &release);
}

bool pickMarked(QWidget* window, QWidget* source) {
    auto* mark = window->findChild<QWidget*>(QStringLiteral("PickMark"));
    if (!mark || !mark->isVisible() || mark->parentWidget() != source->parentWidget()) return false;
    // Round the name's letters and under them: the name stays readable on
    // the mark.
    QRect letters = source->geometry();
    if (auto* l = qobject_cast<FcLabel*>(source))
        letters.setWidth(std::min(letters.width(), QFontMetrics(l->font()).horizontalAdvance(l->caption())));
    const QWidget* parent = source->parentWidget();
    return mark->geometry().contains(letters) &&
           parent->children().indexOf(mark) < parent->children().indexOf(source);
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
