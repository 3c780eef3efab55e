#pragma once
#include <QString>

// Where theory section two finds what it shows: the frame's tiles and button
// pictures (shared with section one), the ISUP reference pictures shared
// with test part two, its own pictures, those of the coding example, and its
// texts. A picture or text that is missing shows nothing.
namespace teor2 {

// The page tiles are section one's, drawn with its set; the frame's own
// pictures (the ball of the image buttons) lie in the theory folder.
inline QString tilePicture(const char* file) { return QStringLiteral(":/theory/pictures/teor1/") + QLatin1String(file); }
inline QString framePicture(const char* file) { return QStringLiteral(":/theory/pictures/") + QLatin1String(file); }
inline QString refPicture(const char* file) { return QStringLiteral(":/isupref/pictures/") + QLatin1String(file); }
inline QString ownPicture(const char* file) { return QStringLiteral(":/theory/pictures/teor2/") + QLatin1String(file); }
inline QString examplePicture(const QString& file) { return QStringLiteral(":/theory/pictures/example/") + file; }
inline QString text(const char* label) {
    return QStringLiteral(":/theory/texts/teor2/") + QLatin1String(label) + QStringLiteral(".txt");
}

} // namespace teor2
