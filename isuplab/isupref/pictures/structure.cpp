// The message signal unit of an ISUP message, octet by octet, first octet at
// the top: what the structure pages show in a scrolled panel. Clickable
// labels lie over it (picture coordinates): the message type over the blank
// row at y 216..232 from x 84, the routing label beside y 109..216 and the
// message parameters beside y 400..566, both in the strip right of x 584,
// which the drawing leaves free.
#include "isupdraw.h"

using namespace isupdraw;
using Span = Canvas::Span;

namespace {

constexpr double tableLeft = 83;   // the message-type link starts at 84, inside the row
constexpr double tableRight = 580;
constexpr double colW = (tableRight - tableLeft) / 8;

const Font cellFont{Font::Sans, 12};
const Font boldFont{Font::Sans, 12, true};
const Font sideFont{Font::Sans, 11};

double bitX(int bit) { return tableLeft + (8 - bit) * colW; }

void cell(Canvas& c, double y, double h, int hi, int lo, const QString& text, const QColor& fill = Qt::white,
          const Font& f = cellFont) {
    const QRectF r(bitX(hi), y, bitX(lo) + colW - bitX(hi), h);
    c.box(r, fill, gridColour);
    fitText(c, r.adjusted(2, 0, -2, 0), text, f);
}

// A bracket in the left margin with its caption, spanning y0..y1.
void sideGroup(Canvas& c, double y0, double y1, const QString& text, const QColor& col = navy) {
    const double x = tableLeft - 6;
    c.line(QPointF(x, y0 + 2), QPointF(x, y1 - 2), col, 1.5);
    c.line(QPointF(x, y0 + 2), QPointF(x + 4, y0 + 2), col, 1.5);
    c.line(QPointF(x, y1 - 2), QPointF(x + 4, y1 - 2), col, 1.5);
    fitText(c, QRectF(2, y0, x - 6, y1 - y0), text, sideFont, col, Qt::AlignRight | Qt::AlignVCenter | Qt::TextWordWrap);
}

void structure(Canvas& c) {
    c.fill(Qt::white);
    // Bit numbers.
    for (int bit = 8; bit >= 1; --bit)
        fitText(c, QRectF(bitX(bit), 0, colW, 16), QString::number(bit), boldFont, navy);
    const double h = 18;
    double y = 16;
    const QColor mtp(0xE4, 0xEC, 0xF8), label(0xFF, 0xF0, 0xD8), spare = spareFill;
    // MTP-2 part.
    cell(c, y, h, 8, 1, u("Флаг  0111 1110"), mtp, boldFont);
    const double flagTop = y;
    y += h;
    cell(c, y, h, 8, 8, u("BIB"), mtp);
    cell(c, y, h, 7, 1, u("BSN — обратный порядковый номер"), mtp);
    y += h;
    cell(c, y, h, 8, 8, u("FIB"), mtp);
    cell(c, y, h, 7, 1, u("FSN — прямой порядковый номер"), mtp);
    y += h;
    cell(c, y, h, 8, 7, u("резерв"), spare);
    cell(c, y, h, 6, 1, u("LI — индикатор длины"), mtp);
    y += h;
    sideGroup(c, flagTop, y, u("MTP-2"));
    cell(c, y, h, 8, 7, u("NI"));
    cell(c, y, h, 6, 5, u("резерв"), spare);
    cell(c, y, h, 4, 1, u("SI = 0101 (ISUP)"));
    sideGroup(c, y, y + h, u("SIO"));
    y += h;
    // Routing label (Q.704) and CIC: rows 106..214, beside the label link.
    const double rlTop = y;
    cell(c, y, h, 8, 1, u("DPC (биты 1–8)"), label);
    y += h;
    cell(c, y, h, 8, 7, u("OPC 1–2"), label);
    cell(c, y, h, 6, 1, u("DPC (биты 9–14)"), label);
    y += h;
    cell(c, y, h, 8, 1, u("OPC (биты 3–10)"), label);
    y += h;
    cell(c, y, h, 8, 5, u("SLS"), label);
    cell(c, y, h, 4, 1, u("OPC (биты 11–14)"), label);
    y += h;
    cell(c, y, h, 8, 1, u("CIC (биты 1–8)"));
    y += h;
    cell(c, y, h, 8, 5, u("резерв"), spare);
    cell(c, y, h, 4, 1, u("CIC (биты 9–12)"));
    y += h;
    sideGroup(c, rlTop, y, u("Этикетка и CIC"), maroon);
    // The message type: a blank row, the red link lies over it.
    const double mtTop = y;
    c.box(QRectF(tableLeft, y, tableRight - tableLeft, 22), QColor(0xFF, 0xFF, 0xF0), gridColour);
    y += 22;
    sideGroup(c, mtTop, y, u("MT"), maroon);
    // The parameter part, as Q.763 lays it out.
    const double rh = 23;
    const double dots = 14;
    const QColor fixed(0xE6, 0xF4, 0xE6), var(0xE8, 0xEC, 0xFF), opt(0xF4, 0xF0, 0xE0);
    auto band = [&](const QString& text, const QColor& fill) {
        c.box(QRectF(tableLeft, y, tableRight - tableLeft, 22), fill.darker(112), gridColour);
        fitText(c, QRectF(tableLeft, y, tableRight - tableLeft, 22), text, Font{Font::Sans, 12, true}, navy);
        y += 22;
    };
    auto row = [&](const QString& text, const QColor& fill) {
        cell(c, y, rh, 8, 1, text, fill);
        y += rh;
    };
    auto gap = [&](const QColor& fill) {
        c.box(QRectF(tableLeft, y, tableRight - tableLeft, dots), fill, gridColour);
        fitText(c, QRectF(tableLeft, y - 3, tableRight - tableLeft, dots), u("⋮"), cellFont);
        y += dots;
    };
    const double partTop = y;
    double t0 = y;
    band(u("Обязательная фиксированная часть"), fixed);
    row(u("Обязательный параметр A"), fixed);
    gap(fixed);
    row(u("Обязательный параметр F"), fixed);
    sideGroup(c, t0, y, u("фикс."));
    t0 = y;
    band(u("Обязательная переменная часть"), var);
    row(u("Указатель на параметр M"), var);
    gap(var);
    row(u("Указатель на параметр P"), var);
    row(u("Указатель на начало необязательной части"), var);
    row(u("Указатель длины параметра M"), var);
    row(u("Параметр M"), var);
    gap(var);
    row(u("Указатель длины параметра P"), var);
    row(u("Параметр P"), var);
    sideGroup(c, t0, y, u("перем."));
    t0 = y;
    band(u("Необязательная часть"), opt);
    row(u("Имя параметра X"), opt);
    row(u("Указатель длины параметра X"), opt);
    row(u("Параметр X"), opt);
    gap(opt);
    row(u("Имя параметра Z"), opt);
    row(u("Указатель длины параметра Z"), opt);
    row(u("Параметр Z"), opt);
    row(u("Конец необязательных параметров  0000 0000"), opt);
    sideGroup(c, t0, y, u("необяз."));
    // The whole signalling information field, a second bracket further left.
    {
        const double x = 8;
        c.line(QPointF(x, rlTop + 2), QPointF(x, y - 2), navy, 1.5);
        c.line(QPointF(x, rlTop + 2), QPointF(x + 4, rlTop + 2), navy, 1.5);
        c.line(QPointF(x, y - 2), QPointF(x + 4, y - 2), navy, 1.5);
        fitText(c, QRectF(12, partTop + 60, 36, 60), u("SIF"), Font{Font::Sans, 13, true}, navy);
        fitText(c, QRectF(12, partTop + 100, 36, 70), u("2…272\nоктета"), sideFont, navy);
    }
    // Check bits and the closing flag.
    cell(c, y, h, 8, 1, u("CK — проверочные биты (биты 1–8)"), mtp);
    y += h;
    cell(c, y, h, 8, 1, u("CK — проверочные биты (биты 9–16)"), mtp);
    y += h;
    cell(c, y, h, 8, 1, u("Флаг  0111 1110"), mtp, boldFont);
    y += h;
    if (y > c.height()) std::fprintf(stderr, "structure: %g below the picture\n", y);
}

} // namespace

PK_PICTURE("isuplab/isupref/pictures", "structure.png", 659, 804, structure);
