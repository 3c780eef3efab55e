#pragma once
#include <QFont>
#include <QString>

// The windows of both programs were laid out in pixels against Windows fonts.
// Each program carries its own faces (registered by registerLabFonts) and maps
// each original family onto one of them, so a caption measures the same on
// every machine.
namespace lab {

void registerLabFonts();

// A font by the original family name ("MS Sans Serif", "Times New Roman",
// "Arial", "Arial Black", "System", "Courier New") and character height in
// pixels.
QFont font(const QString& family, int pixelSize, bool bold = false, bool italic = false);

// The default font of every window: MS Sans Serif, 8 pt (11 pixels at 96 dpi).
QFont defaultFont();

} // namespace lab
