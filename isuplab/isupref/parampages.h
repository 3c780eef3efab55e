#pragma once
#include <QRect>
#include <QString>

class FcShapeBtn;
class QStackedWidget;
class QWidget;

// The pages that explain the fields of the initial address message, shown
// alike by the second theory section and by the reference pages of the
// second test.
namespace isupref {

struct ParameterPages {
    QWidget* TabSheet8;    // forward call indicators
    QWidget* TabSheet9;    // calling party's category, transmission medium requirement
    QWidget* TabSheet10;   // called party number
    QWidget* TabSheet11;   // calling party number
    QWidget* TabSheet12;   // nature of connection and optional forward call indicators
    FcShapeBtn* fcShapeBtn9;
    FcShapeBtn* fcShapeBtn10;
    FcShapeBtn* fcShapeBtn11;
    FcShapeBtn* fcShapeBtn12;
    FcShapeBtn* fcShapeBtn13;   // each page's own "Назад"
};

// Builds the five detail pages (tiled background with its contrast adjustment,
// picture, texts, the page's own "Назад" with the red/black hover colours) as
// children of `pages`, each a QWidget named "TabSheet<n>" added to `pages`;
// the caller connects the "Назад" buttons to its own handler.
ParameterPages addParameterPages(QStackedWidget* pages);

// One explanatory text of these pages: the label that shows it, where, in
// which colour. The texts are set in MS Sans Serif, 13-pixel characters.
struct ParameterText {
    const char* label;   // objectName of the label and name of its text file
    const char* page;    // the page that carries it
    QRect place;
};
// Every text of the parameter pages, in page order.
const ParameterText* parameterTexts(int* count);
// The text of one label, as the pages show it.
QString parameterText(const char* label);

} // namespace isupref
