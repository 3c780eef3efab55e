#pragma once
#include "ladderrow.h"

#include <QColor>
#include <QString>
#include <cstdint>

// The colours and texts of the time-sequence diagram, in one place. Every
// colour reads on the diagram's white at the contrast of WCAG AA (4.5:1)
// at least; tests hold them to it.
namespace ladder {
inline const QColor kBackground{0xFF, 0xFF, 0xFF};
inline const QColor kAxis{0x00, 0x00, 0x00};
inline const QColor kNow{0x6A, 0x1B, 0x9A};
inline const QColor kFisu{0x59, 0x59, 0x59};
inline const QColor kLssu{0x0B, 0x4F, 0x9C};
inline const QColor kMsu{0x00, 0x64, 0x00};
inline const QColor kRetransmitted{0x9A, 0x45, 0x00};
inline const QColor kError{0xC0, 0x00, 0x00};

QColor colorOf(const LadderRow& r);
// A moment of simulated time as the axis writes it, precise to `step`
// nanoseconds: "12,5 мс", "3,250 с", "1:02:03,5".
QString timeText(std::int64_t ns, std::int64_t step);
} // namespace ladder
