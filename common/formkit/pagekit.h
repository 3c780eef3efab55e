#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

class PictureBox;
class QLabel;
class QStackedWidget;
class QWidget;

// Building blocks of the pages of a hidden-tab page set, shared by every
// window that shows pages of text and pictures (the theory windows and the
// reference pages of the test).
namespace lab {

// A new page named `name` at the end of `pages`, filled with a tiled picture
// (a resource path), drawn with a contrast and lightness adjustment (-100..100
// each, 0 leaves the picture as it is).
QWidget* addTiledPage(QStackedWidget* pages, const QString& name, const QString& tileResource,
                      int contrast = 0, int lightness = 0);

// A word-wrapped plain text on a transparent ground, at its place.
QLabel* addText(QWidget* parent, const char* name, const QRect& r, const QString& text,
                const QColor& color, const QFont& font);

// A picture at its place, scaled to the place's size if it was drawn at another.
PictureBox* addImage(QWidget* parent, const char* name, const QRect& r, const QImage& picture);

// A text file compiled into the program (full resource path), UTF-8, without
// the final line break of the file.
QString resourceText(const QString& resource);

} // namespace lab
