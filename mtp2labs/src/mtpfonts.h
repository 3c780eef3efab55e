#pragma once
#include <QFont>
#include <QString>

// The windows were laid out in pixels against Windows fonts. The program
// carries its own faces (registered by registerFonts) and maps each original
// family onto one of them, so a caption measures the same on every machine.
namespace mtp {

void registerFonts();

// A font by the original family name ("MS Sans Serif", "Arial",
// "Arial Black", "Times New Roman", "Courier New", "System") and character
// height in pixels.
QFont font(const QString& family, int pixelSize, bool bold = false, bool italic = false);

// Character height in pixels of a size in points on the 96-dpi screen the
// layouts were made for (8 pt = 11 px, 10 pt = 13 px, 12 pt = 16 px).
int pointsToPixels(int points);

// The default font of every window: MS Sans Serif, 8 pt.
QFont defaultFont();

} // namespace mtp
