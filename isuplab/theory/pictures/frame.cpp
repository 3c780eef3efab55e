// Pictures of the theory windows' frame: the page-step arrows, the "Назад"
// ball, the clock face of the status strip, the command buttons' two-state
// glyphs and the tiled background of the help page.
#include "picturekit.h"

#include <QRadialGradient>
#include <cmath>

namespace {

using pk::Canvas;
using pk::pen;
using pk::rgb;

using pk::sans;

// A radial shading laid over the shape's bounding box (cx, cy, r as parts
// of it), so an oval gets an oval highlight.
QRadialGradient boxShading(double cx, double cy, double r, std::initializer_list<std::pair<double, QColor>> stops) {
    QRadialGradient g(QPointF(cx, cy), r);
    g.setCoordinateMode(QGradient::ObjectMode);
    for (const auto& [at, colour] : stops) g.setColorAt(at, colour);
    return g;
}

void ovalArrow(Canvas& c, bool right) {
    const QRadialGradient g =
        boxShading(0.4, 0.35, 0.75, {{0, rgb("#f4f4f4")}, {0.55, rgb("#b8b8b8")}, {1, rgb("#6c6c6c")}});
    c.ellipse({40.5, 26}, 39.5, 25, g, pen(rgb("#505050")));
    // A bold arrow: shaft and head in one outline.
    QVector<QPointF> pts{{18, 21}, {44, 21}, {44, 12}, {63, 26}, {44, 40}, {44, 31}, {18, 31}};
    if (!right)
        for (QPointF& p : pts) p.setX(81 - p.x());
    c.polygon(pts, Qt::black);
}
void arrowNext(Canvas& c) { ovalArrow(c, true); }
void arrowPrev(Canvas& c) { ovalArrow(c, false); }

void ball(Canvas& c) {
    const QRadialGradient g = boxShading(
        0.38, 0.32, 0.72, {{0, rgb("#ffffff")}, {0.35, rgb("#d0d0d0")}, {0.8, rgb("#8a8a8a")}, {1, rgb("#5a5a5a")}});
    c.ellipse({40.5, 36.5}, 39.5, 35.5, g, pen(rgb("#4a4a4a")));
}

void clock(Canvas& c) {
    c.ellipse({8, 8}, 7, 7, rgb("#fffff0"), pen(rgb("#000080"), 1.2));
    for (int i = 0; i < 12; ++i) {
        const double a = i * 30 * M_PI / 180;
        const double r1 = i % 3 ? 5.2 : 4.4;
        c.line({8 + r1 * std::sin(a), 8 - r1 * std::cos(a)}, {8 + 6 * std::sin(a), 8 - 6 * std::cos(a)},
               rgb("#000080"), 0.7);
    }
    c.line({8, 8}, {8, 3.6}, Qt::black, 1.2);
    c.line({8, 8}, {11, 9.6}, Qt::black, 1.2);
}

void questions(Canvas& c, bool on) {
    const QColor paper = rgb(on ? "#fffbe8" : "#e8e8e8"), ink = rgb(on ? "#800000" : "#606060");
    c.rect({6, 2.5, 20, 27}, paper, pen(ink, 1.2));
    for (int y : {9, 14, 19, 24}) {
        c.rect({9, y - 2.5, 3, 3}, Qt::white, pen(ink, 0.8));
        c.line({14, y - 1.0}, {23, y - 1.0}, ink, 1);
    }
    if (on) c.polyline({{9.3, 12.5}, {10.6, 14}, {12.6, 10.6}}, pen(rgb("#008000"), 1.4));
}
void questionsOff(Canvas& c) { questions(c, false); }
void questionsOn(Canvas& c) { questions(c, true); }

void exitDoor(Canvas& c, bool on) {
    const QColor door = rgb(on ? "#c08040" : "#a0a0a0"), arrow = rgb(on ? "#ff0000" : "#707070");
    c.rect({4, 3, 15, 26}, rgb("#f0f0f0"), pen(rgb("#404040")));
    c.polygon({{4, 3}, {14, 6}, {14, 31}, {4, 29}}, door, pen(rgb("#404040")));
    c.ellipse({11.5, 17}, 1, 1, Qt::black);
    c.polygon({{17, 13}, {24, 13}, {24, 9}, {30, 16}, {24, 23}, {24, 19}, {17, 19}}, arrow);
}
void exitOff(Canvas& c) { exitDoor(c, false); }
void exitOn(Canvas& c) { exitDoor(c, true); }

void help(Canvas& c, bool on) {
    const QColor ring = rgb(on ? "#ffffff" : "#e0e0e0"), band = rgb(on ? "#ff2020" : "#909090");
    c.ellipse({16, 16}, 13, 13, ring, pen(rgb("#404040")));
    for (int a : {45, 135, 225, 315}) {
        const double r = a * M_PI / 180;
        c.line({16 + 7 * std::cos(r), 16 + 7 * std::sin(r)}, {16 + 13 * std::cos(r), 16 + 13 * std::sin(r)}, band, 6);
    }
    c.ellipse({16, 16}, 7, 7, rgb(on ? "#80c0ff" : "#c0c0c0"), pen(rgb("#404040")));
    c.label({16, 20.5}, QStringLiteral("?"), sans(12, true), rgb(on ? "#000080" : "#505050"), Canvas::Middle);
}
void helpOff(Canvas& c) { help(c, false); }
void helpOn(Canvas& c) { help(c, true); }

void example(Canvas& c, bool on) {
    const QColor paper = rgb(on ? "#ffffff" : "#e8e8e8"), ink = rgb(on ? "#000080" : "#606060");
    c.rect({3, 5, 26, 22}, paper, pen(ink, 1.2));
    c.label({16, 14.5}, QStringLiteral("85 01"), sans(7.5, true), ink, Canvas::Middle);
    c.label({16, 23.5}, QStringLiteral("0A 03"), sans(7.5, true), on ? rgb("#c00000") : ink, Canvas::Middle);
}
void exampleOff(Canvas& c) { example(c, false); }
void exampleOn(Canvas& c) { example(c, true); }

void helpTile(Canvas& c) { pk::paintField(c, pk::tileMarble(128, 41, 3.0), QColor(16, 36, 52), QColor(52, 84, 104)); }

} // namespace

#define SET "isuplab/theory/pictures"
PK_PICTURE(SET, "arrow_next.png", 81, 52, arrowNext);
PK_PICTURE(SET, "arrow_prev.png", 81, 52, arrowPrev);
PK_PICTURE(SET, "ball.png", 81, 73, ball);
PK_PICTURE(SET, "clock.png", 16, 16, clock);
PK_PICTURE(SET, "cmd_questions.png", 32, 32, questionsOff);
PK_PICTURE(SET, "cmd_questions_on.png", 32, 32, questionsOn);
PK_PICTURE(SET, "cmd_exit.png", 32, 32, exitOff);
PK_PICTURE(SET, "cmd_exit_on.png", 32, 32, exitOn);
PK_PICTURE(SET, "cmd_help.png", 32, 32, helpOff);
PK_PICTURE(SET, "cmd_help_on.png", 32, 32, helpOn);
PK_PICTURE(SET, "cmd_example.png", 32, 32, exampleOff);
PK_PICTURE(SET, "cmd_example_on.png", 32, 32, exampleOn);
PK_PICTURE(SET, "help_tile.png", 128, 128, helpTile);
