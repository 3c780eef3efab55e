/*
 * Builds five pages of a stacked widget, each a tiled background with texts, a back button and, on
 * four of them, pictures. The Texts table gives each text its rectangle, and a label's name serves
 * as the key to that table, to the text resource and as the widget's name. addParameterPages
 * returns the pages and buttons in a struct; what a click on a button does is not set up here.
 */
#include "parampages.h"
#include "picturetexts.h"
#include "build.h"
#include "colors.h"
#include "fcshapebtn.h"
#include "labfonts.h"
#include "pagekit.h"
#include "picturebox.h"

#include <QLabel>
#include <QStackedWidget>

using namespace lab::col;

namespace isupref {

namespace {
// The parameter pages are drawn on the detail texture of the theory section.
const QString Tile = QStringLiteral(":/theory/pictures/teor1/tile_detail.png");

// A label here must match the name passed to text() and the name of its .txt resource. The page
// column is not read by the code that builds the pages, so moving a text to another page means
// changing both the call and this column.
const ParameterText Texts[] = {
    {"Label16", "TabSheet8", QRect(40, 184, 641, 361)},
    {"Label17", "TabSheet9", QRect(64, 16, 617, 337)},
    {"Label18", "TabSheet9", QRect(64, 360, 625, 217)},
    {"Label21", "TabSheet10", QRect(24, 288, 673, 281)},
    {"Label26", "TabSheet11", QRect(32, 256, 649, 321)},
    // The two texts of the indicators' page fill the room under their
    // pictures, clear of the next picture and of "Назад".
    {"Label28", "TabSheet12", QRect(24, 88, 673, 169)},
    {"Label27", "TabSheet12", QRect(24, 368, 673, 177)},
};

QRect placeOf(const char* label) {
    for (const ParameterText& t : Texts)
        if (qstrcmp(t.label, label) == 0) return t.place;
    // An unknown label gives a null rectangle with no warning, so a misspelt name shows up only as
    // a text without its place.
    return {};
}

QLabel* text(QWidget* page, const char* label, const QColor& color) {
    QLabel* l = lab::addText(page, label, placeOf(label), parameterText(label), color,
                             lab::font("MS Sans Serif", 13));
    return l;
}

void picture(QWidget* page, const char* name, const QRect& r, const char* file) {
    PictureBox* box = lab::addImage(page, name, r,
                                    lab::loadPicture(QStringLiteral(":/isupref/pictures/") +
                                                     QLatin1String(file)));
    isup::describePicture(box, QLatin1String(file));
}

// The page's own "Назад": an arrow pointing left whose caption lights up red
// while the mouse is over it.
FcShapeBtn* backButton(QWidget* page, const char* name, int x, int y) {
    auto* b = lab::make<FcShapeBtn>(page, name, x, y, 75, 33);
    b->setShape(FcShapeBtn::LeftArrow);
    b->setColor(clSkyBlue);
    b->setFont(lab::font("MS Sans Serif", 13, true));
    b->setCaption(QStringLiteral("      Назад"));
    b->setCaptionColor(clBlack);
    b->setCursor(Qt::PointingHandCursor);
    // The caption begins with blanks, so the accessible name is given separately without them.
    b->setAccessibleName(QStringLiteral("Назад"));
    // b is also the context object, so the connection goes away with the button and the captured
    // pointer is not used after that.
    QObject::connect(b, &FcShapeBtn::entered, b, [b] { b->setCaptionColor(clRed); });
    QObject::connect(b, &FcShapeBtn::left, b, [b] { b->setCaptionColor(clBlack); });
    return b;
}
} // namespace

// Hands out the table itself, which lives as long as the program and must not be freed. count is
// written without a test, so it must not be null.
const ParameterText* parameterTexts(int* count) {
    *count = int(std::size(Texts));
    return Texts;
}

QString parameterText(const char* label) {
    return lab::resourceText(QStringLiteral(":/isupref/texts/") + QLatin1String(label) +
                             QStringLiteral(".txt"));
}

ParameterPages addParameterPages(QStackedWidget* pages) {
    ParameterPages r{};

    r.TabSheet8 = lab::addTiledPage(pages, QStringLiteral("TabSheet8"), Tile, -20);
    picture(r.TabSheet8, "Image12", QRect(88, 24, 511, 114), "fci.png");
    text(r.TabSheet8, "Label16", clBlack);
    r.fcShapeBtn9 = backButton(r.TabSheet8, "fcShapeBtn9", 624, 544);

    r.TabSheet9 = lab::addTiledPage(pages, QStringLiteral("TabSheet9"), Tile, 50, 30);
    text(r.TabSheet9, "Label17", clMaroon);
    text(r.TabSheet9, "Label18", clNavy);
    // This button starts at 624, 544, while the rectangle of Label18 reaches x 688 and y 576, so
    // the two overlap. The raise() calls at the end keep the button on top and within reach of the
    // mouse.
    r.fcShapeBtn10 = backButton(r.TabSheet9, "fcShapeBtn10", 624, 544);

    r.TabSheet10 = lab::addTiledPage(pages, QStringLiteral("TabSheet10"), Tile, 30);
    picture(r.TabSheet10, "Image8", QRect(112, 16, 492, 262), "cdpn.png");
    text(r.TabSheet10, "Label21", clNavy);
    r.fcShapeBtn11 = backButton(r.TabSheet10, "fcShapeBtn11", 624, 552);

    r.TabSheet11 = lab::addTiledPage(pages, QStringLiteral("TabSheet11"), Tile);
    picture(r.TabSheet11, "Image9", QRect(104, 8, 496, 236), "cgpn.png");
    text(r.TabSheet11, "Label26", clBlack);
    r.fcShapeBtn12 = backButton(r.TabSheet11, "fcShapeBtn12", 624, 552);

    r.TabSheet12 = lab::addTiledPage(pages, QStringLiteral("TabSheet12"), Tile, 30);
    picture(r.TabSheet12, "Image11", QRect(120, 8, 470, 77), "nci.png");
    text(r.TabSheet12, "Label28", clNavy);
    // The rows are packed by height: Label28 ends at y 256, this picture takes 264 to 366, and
    // Label27 starts at 368 and ends at 544, above the button at 552.
    picture(r.TabSheet12, "Image10", QRect(120, 264, 470, 103), "ofci.png");
    text(r.TabSheet12, "Label27", clBlack);
    r.fcShapeBtn13 = backButton(r.TabSheet12, "fcShapeBtn13", 624, 552);

    // "Назад" lies above the end of the long texts.
    for (FcShapeBtn* b : {r.fcShapeBtn9, r.fcShapeBtn10, r.fcShapeBtn11, r.fcShapeBtn12, r.fcShapeBtn13})
        b->raise();
    return r;
}

} // namespace isupref
