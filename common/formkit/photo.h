#pragma once

#include <QImage>
#include <QString>

namespace lab {

// A photograph shown from the first moment the program runs, read at as
// little cost to the start as can be: three bytes a pixel instead of four,
// and the JPEG library mapped only while it decodes (through the image
// plugin it would stay mapped for the whole run). The pixels are those
// readPicture() gives; without the library it falls back to readPicture().
QImage readPhoto(const QString& file);

} // namespace lab
