#include "clicks.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace testkit {

void twoClicks(QWidget* control, int gapMs, const std::function<void()>& between, QPoint at) {
    QWidget* top = control->window();
    QWindow* window = top->windowHandle();
    if (!window) return;
    if (at == QPoint(-1, -1)) at = control->rect().center();
    const QPointF local = control->mapTo(top, at);
    const QPointF global = top->mapToGlobal(local.toPoint());
    // Far from the last click QTest made, so that no earlier click pairs
    // with the first one.
    const int t = QTest::lastMouseTimestamp + 10000;
    auto send = [&](QEvent::Type type, int stamp) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        qt_handleMouseEvent(window, local, global, held, Qt::LeftButton, type, Qt::NoModifier, stamp);
        QApplication::processEvents();
    };
    send(QEvent::MouseButtonPress, t);
    send(QEvent::MouseButtonRelease, t + 20);
    if (between) between();
    send(QEvent::MouseButtonPress, t + gapMs);
    send(QEvent::MouseButtonRelease, t + gapMs + 20);
    QTest::lastMouseTimestamp = t + gapMs + 10000;
}

} // namespace testkit
