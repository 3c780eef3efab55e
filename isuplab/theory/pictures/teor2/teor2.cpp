// Pictures of the ISUP theory pages: the call set-up and release flow, the
// routing label, and the parameter tables and octet layouts of ACM, ANM, REL
// and RLC. Tables come from the reference data in isupcodec/isupdata.h.
#include "../../../isupref/pictures/isupdraw.h"

using namespace isupdraw;

namespace {

// ---- call flow -------------------------------------------------------------------
// Subscriber A, exchange A, exchange B, subscriber B. The column between the
// exchanges stays empty from y 250 to 470: the page's animation lays its
// ISUP message arrows there (x 240..369 at y 256, 296, 323, 408, 440) and
// the speech band over (104..505, 360..395).
constexpr double xA = 40, xExA = 236, xExB = 374, xB = 551;

void callflow(Canvas& c) {
    c.fill(Qt::white);
    const Font head{Font::Sans, 13, true};
    const Font msg{Font::Sans, 11, true};
    const Font note{Font::Sans, 12};
    const QColor dss(0x00, 0x40, 0x90);
    struct Party { double x; const char* name; double w; QColor fill; };
    const Party parties[] = {{xA, "Абонент A", 78, QColor(0xE8, 0xF0, 0xFF)},
                             {xExA, "АТС A", 92, QColor(0xFF, 0xF0, 0xD0)},
                             {xExB, "АТС B", 92, QColor(0xFF, 0xF0, 0xD0)},
                             {xB, "Абонент B", 78, QColor(0xE8, 0xF0, 0xFF)}};
    for (const Party& p : parties) {
        const QRectF r(p.x - p.w / 2, 6, p.w, 34);
        c.box(r, p.fill, gridColour, 1.5);
        fitText(c, r, u(p.name), head);
        c.line(QPointF(p.x, 40), QPointF(p.x, 512), QColor(0x50, 0x50, 0x50), 2);
    }
    fitText(c, QRectF(xA + 4, 46, xExA - xA - 8, 18), u("DSS1 (Q.931)"), Font{Font::Sans, 12, true}, dss);
    fitText(c, QRectF(xExB + 4, 46, xB - xExB - 8, 18), u("DSS1 (Q.931)"), Font{Font::Sans, 12, true}, dss);
    fitText(c, QRectF(xExA + 4, 46, xExB - xExA - 8, 18), u("ОКС №7 (ISUP)"), Font{Font::Sans, 12, true},
            maroon);
    fitText(c, QRectF(xExA + 8, 110, xExB - xExA - 16, 90),
            u("Сообщения ISUP между АТС показаны ниже по шагам"), note, maroon);
    // DSS1 messages, in the order the two access interfaces see them.
    struct Msg { double y; bool fromA; const char* name; };   // fromA: from the left party of the pair
    const Msg left[] = {{120, true, "SETUP"},      {160, false, "CALL PROC"},
                        {322, false, "ALERTING"},  {348, false, "CONNECT"},
                        {418, true, "DISCONNECT"}, {446, false, "RELEASE"},
                        {476, true, "RELEASE COMPLETE"}};
    const Msg right[] = {{282, true, "SETUP"},     {304, false, "ALERTING"},
                         {330, false, "CONNECT"},  {352, true, "CONNECT ACK"},
                         {448, true, "DISCONNECT"}, {472, false, "RELEASE"},
                         {498, true, "RELEASE COMPLETE"}};
    for (const Msg& m : left) {
        checkFits(QRectF(0, 0, xExA - xA - 10, 14), u(m.name), msg);
        if (m.fromA) c.flowArrow(xA + 2, xExA - 2, m.y, u(m.name), msg, dss);
        else c.flowArrow(xExA - 2, xA + 2, m.y, u(m.name), msg, dss);
    }
    for (const Msg& m : right) {
        checkFits(QRectF(0, 0, xB - xExB - 10, 14), u(m.name), msg);
        if (m.fromA) c.flowArrow(xExB + 2, xB - 2, m.y, u(m.name), msg, dss);
        else c.flowArrow(xB - 2, xExB + 2, m.y, u(m.name), msg, dss);
    }
    // What the subscribers do, beside their time lines.
    const Font small{Font::Sans, 11};
    fitText(c, QRectF(xA + 6, 64, 120, 30), u("снятие трубки,\nнабор номера"), small, Qt::darkGray,
            Qt::AlignLeft | Qt::AlignVCenter);
    fitText(c, QRectF(xB - 118, 310, 116, 14), u("ответ"), small, Qt::darkGray, Qt::AlignRight | Qt::AlignVCenter);
    fitText(c, QRectF(xA + 6, 384, 100, 14), u("отбой"), small, Qt::darkGray, Qt::AlignLeft | Qt::AlignVCenter);
}

// The band laid over the call flow between answer and release.
void speech(Canvas& c) {
    const double w = c.width(), h = c.height();
    const double head = 26;
    QPolygonF shape{{1, h / 2}, {head, 1}, {head, h * 0.2}, {w - head, h * 0.2}, {w - head, 1},
                    {w - 1, h / 2}, {w - head, h - 1}, {w - head, h * 0.8}, {head, h * 0.8}, {head, h - 1}};
    QPainter& p = c.painter();
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(0xC8, 0xF0, 0xC8));
    g.setColorAt(0.5, QColor(0x70, 0xC8, 0x70));
    g.setColorAt(1, QColor(0x30, 0x90, 0x30));
    p.setPen(QPen(QColor(0x10, 0x50, 0x10), 1));
    p.setBrush(g);
    p.drawPolygon(shape);
    fitText(c, QRectF(head, 0, w - 2 * head, h), u("Разговор / передача данных"), Font{Font::Sans, 14, true},
            Qt::black);
}

void routing_label(Canvas& c) { routingLabel(c, true); }

// ---- message tables ----------------------------------------------------------------
// `clear` (when not empty) is where the page lays a prompt over the picture:
// the strip of parts ends above it and nothing is drawn in it.
void messagePage(Canvas& c, const char* mnemonic, std::span<const Row> rows, const MessageTable& t,
                 double legendGap, double stripHeight, double lineHeight = 16, const QRectF& clear = {}) {
    c.fill(Qt::white);
    messageTitle(c, mnemonic, 4, c.width() - 8, true);
    const double bottom = messageTable(c, rows, t);
    const double width = t.nameWidth + t.kindWidth + t.lengthWidth;
    const double after =
        kindLegend(c, rows, t.x + 4, bottom + legendGap, width - 4, Font{Font::Sans, 12}, lineHeight);
    const double stripBottom = clear.isEmpty() ? c.height() - 3 : clear.top() - 4;
    if (stripHeight > 0) partsStrip(c, rows, QRectF(t.x, stripBottom - stripHeight, width, stripHeight));
    if (stripHeight > 0 && after > stripBottom - stripHeight)
        std::fprintf(stderr, "%s: legend runs into the strip\n", mnemonic);
    if (!clear.isEmpty() && (after > clear.top() || bottom > clear.top()))
        std::fprintf(stderr, "%s: drawing under the prompt\n", mnemonic);
}

// Address complete: the backward call indicators row lies at (16,96) 321x24
// (the page's Label48); the page's prompt "Выберите обязательный
// фиксированный параметр..." (Label49, 320x40 at (384,520) on the page, the
// picture at (40,96)) lies over the bottom right corner, so the rows after
// the clickable one are a little lower and the strip ends above the prompt.
void acm_table(Canvas& c) {
    MessageTable t;
    t.x = 16;
    t.nameWidth = 321 + 40;
    t.kindWidth = 60;
    t.lengthWidth = 118;
    t.rowHeights = {24, 24};
    t.rowHeight = 22;
    messagePage(c, "ACM", isupdata::acmRows, t, 4, 88, 16, QRectF(384 - 40, 520 - 96, 320, 40));
}

void anm_table(Canvas& c) {
    MessageTable t;
    t.x = 16;
    t.nameWidth = 361;
    t.kindWidth = 60;
    t.lengthWidth = 108;
    messagePage(c, "ANM", isupdata::anmRows, t, 8, 92);
}

// Release: the cause indicators row lies at (8,96) 321x24 (the page's
// Label50); the prompt "Выберите обязательный переменный параметр..."
// (Label53, 312x40 at (392,552) on the page, the picture at (72,136)) lies
// over the bottom right corner: lower rows, a tighter legend and strip.
void rel_table(Canvas& c) {
    MessageTable t;
    t.x = 8;
    t.nameWidth = 361;
    t.kindWidth = 60;
    t.lengthWidth = 124;
    t.rowHeights = {24, 24};
    t.rowHeight = 20;
    messagePage(c, "REL", isupdata::relRows, t, 3, 68, 15, QRectF(392 - 72, 552 - 136, 312, 40));
}

void rlc_table(Canvas& c) {
    MessageTable t;
    t.x = 16;
    t.nameWidth = 321;
    t.kindWidth = 70;
    t.lengthWidth = 130;
    t.rowHeight = 23;
    messagePage(c, "RLC", isupdata::rlcRows, t, 4, 0);
}

// ---- octet layouts ---------------------------------------------------------------
const Font bitsFont{Font::Sans, 13, true};

// Backward call indicators: BA charge, DC called party's status, FE called
// party's category, HG end-to-end method; I interworking, J end-to-end
// information, K ISUP indicator, L holding, M ISDN access, N echo control
// device, PO SCCP method.
void bci(Canvas& c) {
    c.fill(Qt::white);
    caption(c, QRectF(6, 1, 500, 20), u("Индикаторы вызова обратного направления (Backward call ind.), 2 октета"));
    octets(c, QRectF(6, 22, 499, 90), {letters('A', {8, 6, 4, 2}), letters('I', {8, 6, 5, 4, 3, 2, 1})},
           {u("Октет 1"), u("Октет 2")}, 66, bitsFont);
}

// Cause indicators (Q.850): extension, coding standard, spare, location;
// extension and cause value; diagnostics when present.
void cause(Canvas& c) {
    c.fill(Qt::white);
    caption(c, QRectF(6, 1, 480, 18), u("Индикаторы причины (Cause indicators)"));
    octets(c, QRectF(6, 20, 480, 109),
           {{{8, 8, u("ext")}, {7, 6, u("Стандарт кодир.")}, {5, 5, u("рез."), spareFill},
             {4, 1, u("Место возникновения (Location)")}},
            {{8, 8, u("ext")}, {7, 1, u("Значение причины (Cause value)")}},
            {{8, 1, u("Диагностика (если есть)"), spareFill}}},
           {u("Октет 1"), u("Октет 2"), u("Октет 3*")}, 62, Font{Font::Sans, 12});
}

} // namespace

PK_PICTURE("isuplab/theory/pictures/teor2", "callflow.png", 591, 517, callflow);
PK_PICTURE("isuplab/theory/pictures/teor2", "speech.png", 401, 35, speech);
PK_PICTURE("isuplab/theory/pictures/teor2", "routing_label.png", 663, 432, routing_label);
PK_PICTURE("isuplab/theory/pictures/teor2", "acm_table.png", 575, 473, acm_table);
PK_PICTURE("isuplab/theory/pictures/teor2", "anm_table.png", 562, 465, anm_table);
PK_PICTURE("isuplab/theory/pictures/teor2", "rel_table.png", 564, 449, rel_table);
PK_PICTURE("isuplab/theory/pictures/teor2", "rlc_table.png", 552, 190, rlc_table);
PK_PICTURE("isuplab/theory/pictures/teor2", "bci.png", 511, 114, bci);
PK_PICTURE("isuplab/theory/pictures/teor2", "cause.png", 491, 131, cause);
