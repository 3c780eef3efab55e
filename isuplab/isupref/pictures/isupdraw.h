#pragma once
// Pieces the ISUP pictures share (the reference pages and the theory's
// section two): the look of the message and parameter tables, the octet
// layouts of the parameters, and a guard that every text fits its cell.
#include "isupdata.h"
#include "picturekit.h"

#include <QFontMetricsF>
#include <cstdio>
#include <span>

namespace isupdraw {

using pk::Canvas;
using pk::Font;
using isupdata::Kind;
using isupdata::Row;

using pk::u;
inline QString hex2(int c) { return QString("%1").arg(c, 2, 16, QChar('0')).toUpper(); }

inline const QColor navy(0, 0, 128);
inline const QColor maroon(128, 0, 0);
inline const QColor headFill(0xD6, 0xDD, 0xEC);
inline const QColor stripe(0xF1, 0xF4, 0xFA);
inline const QColor gridColour(0x40, 0x48, 0x60);
inline const QColor groupFill(0xFF, 0xF6, 0xD8);
inline const QColor spareFill(0xEC, 0xEC, 0xEC);

// Text smaller than this is not legible on the course's screens.
inline constexpr double minPx = 11;

// Reports (on the generator's stderr) a text that does not fit its box, so a
// picture that would clip a word is noticed when it is rendered.
inline void checkFits(const QRectF& r, const QString& s, const Font& f) {
    const QSizeF need = Canvas::textSize(s, f, r.width());
    const QSizeF line = Canvas::textSize(s, f);
    if (need.height() > r.height() + 1.5 || (line.width() > r.width() && !s.contains(' ') && !s.contains('\n')))
        std::fprintf(stderr, "does not fit (%gx%g): %s\n", r.width(), r.height(), qPrintable(s));
    if (f.px < minPx) std::fprintf(stderr, "too small (%g px): %s\n", f.px, qPrintable(s));
}

// Text in a box, checked.
inline void fitText(Canvas& c, const QRectF& r, const QString& s, const Font& f, const QColor& col = Qt::black,
                    int align = Qt::AlignCenter | Qt::TextWordWrap) {
    checkFits(r, s, f);
    c.text(r, s, f, col, align);
}

inline QString lengthText(const Row& r) {
    if (r.maxOctets == r.minOctets) return QString::number(r.minOctets);
    return QString::number(r.minOctets) + u("–") + (r.maxOctets ? QString::number(r.maxOctets) : u("?"));
}

inline QString rowName(const Row& r) {
    if (r.code == isupdata::messageTypeRow) return u("Тип сообщения");
    return u(isupdata::parameter(r.code)->russian);
}

inline QString kindText(Kind k) { return QString(QChar(char(k))); }

// Column layout of a message's parameter table: parameter, type, length.
struct MessageTable {
    double x = 8;
    double nameWidth = 330;
    double kindWidth = 80;
    double lengthWidth = 120;
    double headTop = 46;
    double headHeight = 26;
    QVector<double> rowHeights;   // one per row (default rowHeight)
    double rowHeight = 24;
    Font font{Font::Sans, 12};
    Font headFont{Font::Sans, 13, true};
};

// Draws the table of a message's parameters and returns its bottom.
inline double messageTable(Canvas& c, std::span<const Row> rows, const MessageTable& m) {
    Canvas::Table t;
    t.widths = {m.nameWidth, m.kindWidth, m.lengthWidth};
    t.header = {u("Параметр"), u("Тип"), u("Длина (октеты)")};
    t.font = m.font;
    t.headFont = m.headFont;
    t.headHeight = m.headHeight;
    t.rowHeight = m.rowHeight;
    t.rowHeights = m.rowHeights;
    t.headFill = headFill;
    t.grid = gridColour;
    t.stripe = stripe;
    t.align = {Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignCenter, Qt::AlignCenter};
    double y = m.headTop + m.headHeight;
    for (int i = 0; i < int(rows.size()); ++i) {
        const Row& r = rows[i];
        t.rows << QStringList{rowName(r), kindText(r.kind), lengthText(r)};
        const double h = i < m.rowHeights.size() ? m.rowHeights[i] : m.rowHeight;
        checkFits(QRectF(0, 0, m.nameWidth - 8, h - 2), t.rows.last()[0], m.font);
        y += h;
    }
    c.table(QPointF(m.x, m.headTop), t);
    return y;
}

// The legend of the F / V / O column, as many lines as the message uses.
inline double kindLegend(Canvas& c, std::span<const Row> rows, double x, double y, double width,
                         const Font& f, double lineHeight) {
    bool has[3] = {false, false, false};
    bool open = false;
    for (const Row& r : rows) {
        has[r.kind == Kind::F ? 0 : r.kind == Kind::V ? 1 : 2] = true;
        open = open || r.maxOctets == 0;
    }
    QStringList lines;
    if (has[0]) lines << u("F — обязательный параметр фиксированной длины");
    if (has[1]) lines << u("V — обязательный параметр переменной длины (с октетом длины)");
    if (has[2]) lines << u("O — необязательный параметр (с октетами имени и длины)");
    if (open) lines << u("? — наибольшая длина не установлена");
    for (const QString& l : lines) {
        fitText(c, QRectF(x, y, width, lineHeight), l, f, Qt::black, Qt::AlignLeft | Qt::AlignVCenter);
        y += lineHeight;
    }
    return y;
}

// The title of a message table: Russian and English name with mnemonic, and
// (unless an overlay shows it) the code of the message type.
inline void messageTitle(Canvas& c, const char* mnemonic, double x, double width, bool withCode) {
    const isupdata::MessageType* m = isupdata::messageType(mnemonic);
    const Font big{Font::Serif, 17, true};
    const Font small{Font::Sans, 13, true};
    fitText(c, QRectF(x, 2, width, 22),
            u("%1 — %2 (%3)").arg(u(m->russian)).arg(u(m->mnemonic)).arg(u(m->english)), big, navy);
    if (withCode)
        fitText(c, QRectF(x, 24, width, 18),
                u("Код типа сообщения: %1 (%2 HEX)").arg(u(m->bits)).arg(hex2(m->code)), small, maroon);
}

// The order of the parts of a message, octet group by octet group as they
// follow each other, for the message tables of the theory.
inline void partsStrip(Canvas& c, std::span<const Row> rows, const QRectF& area) {
    const isupdata::Row& first = rows.front();
    (void)first;
    struct Part { QString text; QColor fill; double weight; };
    QVector<Part> parts;
    int variable = 0;
    bool optional = false;
    for (const Row& r : rows.subspan(1)) {
        if (r.kind == Kind::V) ++variable;
        if (r.kind == Kind::O) optional = true;
    }
    parts.append({u("Тип\nсообщения"), QColor(0xFF, 0xE0, 0xE0), 1});
    for (const Row& r : rows.subspan(1))
        if (r.kind == Kind::F) parts.append({rowName(r), QColor(0xE0, 0xF0, 0xE0), 1.6});
    for (int i = 0; i < variable; ++i) parts.append({u("Указатель\nна перем.\nпараметр"), QColor(0xE0, 0xE8, 0xFF), 1});
    if (optional) parts.append({u("Указатель\nнеобяз.\nчасти"), QColor(0xE0, 0xE8, 0xFF), 1});
    for (const Row& r : rows.subspan(1))
        if (r.kind == Kind::V) parts.append({u("Длина +\n") + rowName(r), QColor(0xFF, 0xF0, 0xD0), 1.6});
    if (optional) {
        parts.append({u("Необязательные\nпараметры\n(имя, длина, значение)"), QColor(0xF0, 0xF0, 0xF0), 2});
        parts.append({u("Конец\n0000 0000"), QColor(0xF0, 0xF0, 0xF0), 1});
    }
    const Font f{Font::Sans, 11};
    const Font cap{Font::Sans, 13, true};
    fitText(c, QRectF(area.left(), area.top(), area.width(), 18),
            u("Порядок частей сообщения (первым передаётся левый октет):"), cap, navy,
            Qt::AlignLeft | Qt::AlignVCenter);
    double total = 0;
    for (const Part& p : parts) total += p.weight;
    const QRectF strip(area.left(), area.top() + 22, area.width(), area.height() - 22);
    double x = strip.left();
    for (const Part& p : parts) {
        const double w = strip.width() * p.weight / total;
        const QRectF r(x, strip.top(), w, strip.height());
        c.box(r, p.fill, gridColour);
        fitText(c, r.adjusted(2, 1, -2, -1), p.text, f);
        x += w;
    }
}

// An octet layout: one row per octet, bit 8 at the left; spans name their
// fields; the left column names the octets.
inline void octets(Canvas& c, const QRectF& area, const QVector<QVector<Canvas::Span>>& rows,
                   const QStringList& names, double nameWidth, const Font& f) {
    const double headH = f.px * 1.6;
    const double left = area.left() + nameWidth;
    const double colW = (area.right() - left) / 8.0;
    const double rowH = (area.height() - headH) / rows.size();
    for (int o = 0; o < rows.size(); ++o)
        for (const auto& s : rows[o])
            checkFits(QRectF(0, 0, (s.hiBit - s.loBit + 1) * colW - 4, rowH - 2), s.label, f);
    c.octetTable(area, rows, f, true, names, nameWidth);
}

// A caption line over a field layout.
inline void caption(Canvas& c, const QRectF& r, const QString& s) {
    fitText(c, r, s, Font{Font::Sans, 13, true}, navy, Qt::AlignLeft | Qt::AlignVCenter);
}

// One octet of eight indicator bits, lettered from the highest: `first` is
// the letter of bit 1; bits of one field share a shade.
inline QVector<Canvas::Span> letters(QChar first, const QVector<int>& groupStarts) {
    QVector<Canvas::Span> s;
    bool shade = false;
    for (int bit = 8; bit >= 1; --bit) {
        if (groupStarts.contains(bit)) shade = !shade;
        s.append({bit, bit, QString(QChar(first.unicode() + bit - 1)), shade ? groupFill : QColor(Qt::white)});
    }
    return s;
}

// The routing label and the CIC as one row of fields (first transmitted at
// the right) over their six octets. With `teor` the rows sit where the
// theory page lays its three buttons: the "Routing Label" bar at (57,42)
// 565x24, "OPC | DPC" at (294,67) 329x38 and "CIC | SLS" at (104,67) 187x19.
// A box whose 1-px frame lies on the outermost pixel rows and columns of
// `r`: the theory page's buttons lie over these boxes pixel for pixel.
inline void crispBox(Canvas& c, const QRect& r, const QColor& fill) {
    c.box(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), fill, gridColour);
}

// The theory page's routing label row. Its three buttons fix the boxes: the
// bar over all six octets, "OPC | DPC" 38 px tall and "CIC | SLS" only 19 px
// tall, so CIC, SLS and the spare bits form a half-height row and their bit
// counts sit right under it. Widths inside a button follow the bit counts.
inline constexpr QRect teorBar(57, 42, 565, 24);
inline constexpr QRect teorOpcDpc(294, 67, 329, 38);
inline constexpr QRect teorCicSls(104, 67, 187, 19);

inline void teorRoutingFields(Canvas& c, const QColor (&fills)[5]) {
    using isupdata::routingLabelAndCic;
    const int dpcBits = routingLabelAndCic[0].bits, opcBits = routingLabelAndCic[1].bits;
    const int slsBits = routingLabelAndCic[2].bits, cicBits = routingLabelAndCic[3].bits;
    const int spareBits = routingLabelAndCic[4].bits;
    crispBox(c, teorBar, QColor(0xFF, 0xF4, 0x90));
    fitText(c, QRectF(teorBar).adjusted(2, 1, -2, -1),
            u("Этикетка маршрутизации (Routing Label), 4 октета, и CIC, 2 октета"), Font{Font::Sans, 13, true});
    // Neighbouring boxes share their frame column, as the octet table's do.
    struct Box { QRect r; QString name; int bits; QColor fill; };
    const int opcW = 1 + (teorOpcDpc.width() - 1) * opcBits / (opcBits + dpcBits);
    const int cicW = 1 + (teorCicSls.width() - 1) * cicBits / (cicBits + slsBits);
    const int top = teorOpcDpc.top();
    const Box boxes[] = {
        {QRect(teorOpcDpc.left(), top, opcW, teorOpcDpc.height()), u("OPC"), opcBits, fills[1]},
        {QRect(teorOpcDpc.left() + opcW - 1, top, teorOpcDpc.width() - opcW + 1, teorOpcDpc.height()), u("DPC"),
         dpcBits, fills[0]},
        {QRect(teorCicSls.left(), top, cicW, teorCicSls.height()), u("CIC"), cicBits, fills[3]},
        {QRect(teorCicSls.left() + cicW - 1, top, teorCicSls.width() - cicW + 1, teorCicSls.height()), u("SLS"),
         slsBits, fills[2]},
        {QRect(teorBar.left(), top, teorCicSls.left() - teorBar.left() + 1, teorCicSls.height()), u("рез."),
         spareBits, fills[4]},
    };
    for (const Box& b : boxes) {
        crispBox(c, b.r, b.fill);
        const Font name{Font::Sans, b.r.height() > 30 ? 15.0 : 13.0, true};
        fitText(c, QRectF(b.r).adjusted(2, 1, -2, -1), b.name, name);
        fitText(c, QRectF(b.r.left(), b.r.top() + b.r.height() + 2, b.r.width(), 15), QString::number(b.bits),
                Font{Font::Sans, 12}, Qt::black, Qt::AlignHCenter | Qt::AlignTop);
    }
}

inline void routingLabel(Canvas& c, bool teor) {
    c.fill(Qt::white);
    const QColor fills[] = {QColor(0xFF, 0xD8, 0xD8), QColor(0xD8, 0xE4, 0xFF), QColor(0xD8, 0xF2, 0xD8),
                            QColor(0xFF, 0xF0, 0xC0), spareFill};
    QVector<Canvas::Field> fields;
    int i = 0;
    // The four spare bits get the short word: the field is narrow.
    for (const auto& f : isupdata::routingLabelAndCic)
        fields.append({f.bits <= 4 && u(f.name) == u("резерв") ? u("рез.") : u(f.name), f.bits, fills[i++]});
    const double left = 57, right = 622;
    const double titleH = teor ? 36 : 26;
    fitText(c, QRectF(4, 2, c.width() - 8, titleH - 4),
            u("Формат этикетки маршрутизации и кода идентификации канала (CIC)"),
            Font{Font::Serif, 18, true}, navy);
    const double barTop = teor ? 42 : 30, barH = teor ? 24 : 20;
    const double rowTop = teor ? 67 : 52, rowH = teor ? 38 : 34;
    if (teor) {
        teorRoutingFields(c, fills);
    } else {
        const QRectF row(left, rowTop, right - left, rowH);
        const QVector<QRectF> r = Canvas::fieldRects(row, fields);
        // Bars over the routing label proper (DPC, OPC, SLS) and over the CIC.
        const QRectF labelBar(r[2].left(), barTop, r[0].right() - r[2].left(), barH);
        const QRectF cicBar(r[4].left(), barTop, r[3].right() - r[4].left(), barH);
        c.box(labelBar, QColor(0xFF, 0xF4, 0x90), gridColour);
        fitText(c, labelBar, u("Этикетка маршрутизации (Routing Label), 4 октета"), Font{Font::Sans, 13, true});
        c.box(cicBar, QColor(0xFF, 0xF4, 0x90), gridColour);
        fitText(c, cicBar, u("CIC, 2 октета"), Font{Font::Sans, 12, true});
        c.fieldRow(row, fields, Font{Font::Sans, 15, true}, Font{Font::Sans, 12});
        for (int k = 0; k < fields.size(); ++k) checkFits(r[k], fields[k].name, Font{Font::Sans, 15, true});
    }
    const double noteTop = rowTop + rowH + 20;
    c.arrow(QPointF(right, noteTop + 8), QPointF(right - 60, noteTop + 8), navy, 2, 9);
    fitText(c, QRectF(left, noteTop, right - left - 70, 16),
            u("Первым передаётся бит 1 поля DPC (правый); число под полем — его длина в битах"),
            Font{Font::Sans, 12}, navy, Qt::AlignRight | Qt::AlignVCenter);
    // The same fields octet by octet.
    const double tableTop = noteTop + (teor ? 30 : 22);
    const QColor& dpc = fills[0];
    const QColor& opc = fills[1];
    const QColor& sls = fills[2];
    const QColor& cic = fills[3];
    const Font f{Font::Sans, 13};
    octets(c, QRectF(30, tableTop, 600, c.height() - tableTop - 3),
           {{{8, 1, u("DPC (биты 1–8)"), dpc}},
            {{8, 7, u("OPC (1–2)"), opc}, {6, 1, u("DPC (биты 9–14)"), dpc}},
            {{8, 1, u("OPC (биты 3–10)"), opc}},
            {{8, 5, u("SLS"), sls}, {4, 1, u("OPC (биты 11–14)"), opc}},
            {{8, 1, u("CIC (биты 1–8)"), cic}},
            {{8, 5, u("резерв"), spareFill}, {4, 1, u("CIC (биты 9–12)"), cic}}},
           {u("Октет 1"), u("Октет 2"), u("Октет 3"), u("Октет 4"), u("Октет 5"), u("Октет 6")}, 70, f);
}

} // namespace isupdraw
