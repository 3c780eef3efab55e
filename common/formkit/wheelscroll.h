#pragma once

class QScrollBar;
class QWidget;

namespace lab {

// The mouse wheel over a tall scrolled picture (or over anything lying on
// it) moves the picture's own scroll bar: one notch is one small step of the
// bar, so the position, the step and the limits are the bar's and the
// picture follows through the bar's change handler, exactly as when the bar
// is clicked (the wheel over the bar itself follows the same rule). High-resolution wheels and touch pads add up to whole notches.
void wheelScrolls(QWidget* area, QScrollBar* bar);

} // namespace lab
