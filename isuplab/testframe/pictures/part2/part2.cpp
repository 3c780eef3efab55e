// Pictures of test part two: its routing-label reference page (no buttons
// over it), the grey oval of the "Принять" and back buttons, and the small
// glyphs of the four reference commands.
#include "../../../isupref/pictures/isupdraw.h"

#include <QPainterPath>

using namespace isupdraw;

namespace {

void routing_label(Canvas& c) { routingLabel(c, false); }

// A grey shaded oval on a transparent ground; its outline is the button's
// clickable area.
void oval(Canvas& c) {
    pk::shadedOval(c, {{0.38, 0.3}, {0.34, 0.24}, 0.62,
                       {{0.0, QColor(252, 252, 252)}, {0.3, QColor(218, 218, 220)},
                        {0.75, QColor(160, 160, 164)}, {1.0, QColor(100, 100, 106)}},
                       QColor(80, 80, 86)});
}

// The glyphs: 24 x 24, on a transparent ground, drawn with a dark outline so
// they read on the silver buttons.
const QColor ink(0x20, 0x28, 0x50);

// Structure: a column of octet rows with the message-type row in red.
void ref_structure(Canvas& c) {
    for (int i = 0; i < 6; ++i) {
        const QColor fill = i == 2 ? QColor(0xE0, 0x30, 0x30) : (i < 2 ? QColor(0xC8, 0xD8, 0xF8) : QColor(0xF8, 0xF0, 0xC8));
        c.box(QRectF(4.5, 2.5 + i * 3.3, 15, 3.3), fill, ink, 0.8);
    }
    c.box(QRectF(4.5, 2.5, 15, 19.8), Qt::transparent, ink, 1.2);
}

// Table: a grid with a header row.
void ref_table(Canvas& c) {
    c.box(QRectF(2.5, 3.5, 19, 17), Qt::white, ink, 1.2);
    c.box(QRectF(2.5, 3.5, 19, 4.5), QColor(0x40, 0x60, 0xC0), ink, 1.2);
    for (double y : {12.0, 16.0}) c.line(QPointF(2.5, y), QPointF(21.5, y), ink, 0.8);
    for (double x : {9.0, 15.0}) c.line(QPointF(x, 3.5), QPointF(x, 20.5), ink, 0.8);
}

// Parameters: a list of name-code lines.
void ref_params(Canvas& c) {
    c.box(QRectF(3.5, 2.5, 17, 19), QColor(0xFF, 0xFC, 0xE8), ink, 1.2);
    for (int i = 0; i < 4; ++i) {
        const double y = 6.5 + i * 4;
        c.box(QRectF(6, y - 1.2, 2.4, 2.4), QColor(0xC0, 0x20, 0x20), Qt::transparent, 0);
        c.line(QPointF(10, y), QPointF(18, y), ink, 1.2);
    }
}

// IAM: a message sheet with an arrow to the right (the initial address
// message goes forward).
void ref_iam(Canvas& c) {
    QPainterPath sheet;
    sheet.moveTo(3.5, 2.5);
    sheet.lineTo(14, 2.5);
    sheet.lineTo(18.5, 7);
    sheet.lineTo(18.5, 21.5);
    sheet.lineTo(3.5, 21.5);
    sheet.closeSubpath();
    QPainter& p = c.painter();
    p.setPen(QPen(ink, 1.2));
    p.setBrush(QColor(0xF4, 0xF8, 0xFF));
    p.drawPath(sheet);
    for (int i = 0; i < 3; ++i) c.line(QPointF(6, 9.5 + i * 3.5), QPointF(15, 9.5 + i * 3.5), ink, 1);
    c.arrow(QPointF(11, 18.5), QPointF(23, 18.5), QColor(0x00, 0x80, 0x30), 2, 6);
}

} // namespace

PK_PICTURE("isuplab/testframe/pictures/part2", "routing_label.png", 663, 358, routing_label);
PK_PICTURE("isuplab/testframe/pictures/part2", "oval.png", 100, 50, oval);
PK_PICTURE("isuplab/testframe/pictures/part2", "ref_structure.png", 24, 24, ref_structure);
PK_PICTURE("isuplab/testframe/pictures/part2", "ref_table.png", 24, 24, ref_table);
PK_PICTURE("isuplab/testframe/pictures/part2", "ref_params.png", 24, 24, ref_params);
PK_PICTURE("isuplab/testframe/pictures/part2", "ref_iam.png", 24, 24, ref_iam);
