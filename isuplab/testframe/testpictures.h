#pragma once
#include <QString>

// Where the test windows find their pictures, in one place: the picture
// folders are being tidied, and a moved picture then needs one line here.
namespace lab::testpic {
// The tiled background of the question panels (both parts).
inline QString tile() { return QStringLiteral(":/testframe/pictures/part1/tile.png"); }
// The small clock face of part two's clock strip.
inline QString clockFace() { return QStringLiteral(":/theory/pictures/clock.png"); }
// Part two: the grey oval of "Принять" and "Вернуться к вопросам", the
// glyphs of the reference commands, the routing label.
inline QString part2(const char* file) { return QStringLiteral(":/testframe/pictures/part2/") + QLatin1String(file); }
// "Помощь" shows the same glyph as in the theory windows.
inline QString helpGlyph() { return QStringLiteral(":/theory/pictures/cmd_help.png"); }
// Reference material shared with the theory (structure, tables, arrows).
inline QString isupref(const char* file) { return QStringLiteral(":/isupref/pictures/") + QLatin1String(file); }
} // namespace lab::testpic
