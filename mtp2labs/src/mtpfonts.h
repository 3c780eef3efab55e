#pragma once
#include "labfonts.h"

namespace mtp {

// Character height in pixels of a size in points on the 96-dpi screen the
// layouts were made for (8 pt = 11 px, 10 pt = 13 px, 12 pt = 16 px).
constexpr int pointsToPixels(int points) { return (points * 96 + 36) / 72; }

} // namespace mtp
