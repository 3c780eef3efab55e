// Octet layouts of the IAM parameters the reference pages explain, drawn as
// Q.763 draws them: bit 8 at the left, one row per octet.
#include "isupdraw.h"

using namespace isupdraw;
using Span = Canvas::Span;

namespace {

const Font bitsFont{Font::Sans, 13, true};
const Font fieldFont{Font::Sans, 12};

// Forward call indicators: HG ISUP preference, F ISUP indicator, E end-to-end
// information, D interworking, CB end-to-end method, A national/international;
// P..M national use, L spare, KJ SCCP method, I ISDN access.
void fci(Canvas& c) {
    c.fill(Qt::white);
    caption(c, QRectF(6, 1, 500, 20), u("Индикаторы вызова прямого направления (Forward call indicators), 2 октета"));
    octets(c, QRectF(6, 22, 499, 90),
           {letters('A', {8, 6, 5, 4, 3, 1}), letters('I', {8, 4, 3, 1})},
           {u("Октет 1"), u("Октет 2")}, 66, bitsFont);
}

// Nature of connection indicators: HGF spare, E echo control device, DC
// continuity check, BA satellite.
void nci(Canvas& c) {
    c.fill(Qt::white);
    caption(c, QRectF(6, 1, 460, 18), u("Индикаторы характера соединения (1 октет)"));
    octets(c, QRectF(6, 20, 458, 55), {letters('A', {8, 5, 4, 2})}, {u("Октет 1")}, 66, bitsFont);
}

// Optional forward call indicators: H connected line identity request, GFED
// spare, C simple segmentation, BA closed user group call. As an optional
// parameter it travels with its name and length octets.
void ofci(Canvas& c) {
    c.fill(Qt::white);
    caption(c, QRectF(6, 1, 460, 18), u("Необязательные индикаторы вызова прямого направления"));
    const auto* p = isupdata::parameter(0x08);
    octets(c, QRectF(6, 20, 458, 81),
           {{{8, 1, u("Имя параметра: %1").arg(u(p->bits)), spareFill}},
            {{8, 1, u("Указатель длины: 0000 0001"), spareFill}},
            letters('A', {8, 7, 3, 2})},
           {u("Имя"), u("Длина"), u("Октет 1")}, 66, Font{Font::Sans, 12, true});
}

// Called party number: odd/even, nature of address, INN, numbering plan,
// address signals two to an octet, filler.
void cdpn(Canvas& c) {
    c.fill(Qt::white);
    caption(c, QRectF(6, 1, 482, 20), u("Номер вызываемого абонента (Called party number)"));
    octets(c, QRectF(6, 24, 482, 236),
           {{{8, 1, u("Указатель длины параметра"), spareFill}},
            {{8, 8, u("O/E")}, {7, 1, u("Указатель характера адреса (NAI)")}},
            {{8, 8, u("INN")}, {7, 5, u("План нумерации (NPI)")}, {4, 1, u("резерв"), spareFill}},
            {{8, 5, u("2-я цифра адреса")}, {4, 1, u("1-я цифра адреса")}},
            {{8, 1, u("…")}},
            {{8, 5, u("заполнитель (если нужен)")}, {4, 1, u("n-я цифра адреса")}}},
           {u("Длина"), u("1"), u("2"), u("3"), u("…"), u("m")}, 52, fieldFont);
}

// Calling party number: odd/even, nature of address, number incomplete,
// numbering plan, presentation restricted, screening, address signals.
void cgpn(Canvas& c) {
    c.fill(Qt::white);
    caption(c, QRectF(6, 1, 486, 20), u("Номер вызывающего абонента (Calling party number)"));
    const auto* p = isupdata::parameter(0x0A);
    octets(c, QRectF(6, 22, 486, 212),
           {{{8, 1, u("Имя параметра: %1").arg(u(p->bits)), spareFill}},
            {{8, 1, u("Указатель длины параметра"), spareFill}},
            {{8, 8, u("O/E")}, {7, 1, u("Указатель характера адреса (NAI)")}},
            {{8, 8, u("NI")}, {7, 5, u("План нумерации (NPI)")}, {4, 3, u("APRI")}, {2, 1, u("SI")}},
            {{8, 5, u("2-я цифра адреса")}, {4, 1, u("1-я цифра адреса")}},
            {{8, 1, u("…")}},
            {{8, 5, u("заполнитель (если нужен)")}, {4, 1, u("n-я цифра адреса")}}},
           {u("Имя"), u("Длина"), u("1"), u("2"), u("3"), u("…"), u("m")}, 52, fieldFont);
}

// The blue arrows of the two-page tables: a shaded arrow on a transparent ground.
void arrow(Canvas& c, bool up) {
    QPainter& p = c.painter();
    const double w = c.width(), h = c.height();
    QPolygonF shape{{w / 2, 1}, {w - 1, h * 0.45}, {w * 0.68, h * 0.45}, {w * 0.68, h - 1},
                    {w * 0.32, h - 1}, {w * 0.32, h * 0.45}, {1, h * 0.45}};
    if (!up)
        for (QPointF& pt : shape) pt.setY(h - pt.y());
    QLinearGradient g(0, 0, w, 0);
    g.setColorAt(0, QColor(0x60, 0x90, 0xFF));
    g.setColorAt(0.45, QColor(0x20, 0x50, 0xE0));
    g.setColorAt(1, QColor(0x00, 0x20, 0x90));
    p.setPen(QPen(QColor(0x00, 0x10, 0x60), 1));
    p.setBrush(g);
    p.drawPolygon(shape);
}
void arrow_up(Canvas& c) { arrow(c, true); }
void arrow_down(Canvas& c) { arrow(c, false); }

} // namespace

PK_PICTURE("isuplab/isupref/pictures", "fci.png", 511, 114, fci);
PK_PICTURE("isuplab/isupref/pictures", "nci.png", 470, 77, nci);
PK_PICTURE("isuplab/isupref/pictures", "ofci.png", 470, 103, ofci);
PK_PICTURE("isuplab/isupref/pictures", "cdpn.png", 492, 262, cdpn);
PK_PICTURE("isuplab/isupref/pictures", "cgpn.png", 496, 236, cgpn);
PK_PICTURE("isuplab/isupref/pictures", "arrow_up.png", 25, 41, arrow_up);
PK_PICTURE("isuplab/isupref/pictures", "arrow_down.png", 25, 41, arrow_down);
