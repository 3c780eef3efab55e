#pragma once
#include <QPoint>
#include <functional>

class QWidget;

namespace testkit {

// Two left clicks at one point of `control` (default: its centre), `gapMs`
// apart by the clock the events carry, not by waiting: the window system
// turns the second press into a double-click when the gap is shorter than
// its double-click interval, as it does for a student. `between` runs after
// the first click, where the time between the clicks would let timers fire.
void twoClicks(QWidget* control, int gapMs, const std::function<void()>& between = {},
               QPoint at = QPoint(-1, -1));

} // namespace testkit
