// The coding example of theory section two: one IAM written out in hex and
// taken apart octet by octet. The eight segment buttons show the octets in
// coloured hex digits; head.png is the heading row of the decoding table and
// decode22..29.png its rows, one picture per segment. The rows come from the
// ISUP decoder, so every value they state is what the octets say.
//
// The window lays transparent links over some rows of the decoding tables;
// each lies over the heading of the field it opens. Those places are fixed
// here as anchors, and a row heading that misses its link stops the render.
#include "picturekit.h"

#include "../../../isupref/isupdecode.h"

#include <QFontMetricsF>
#include <cstdio>
#include <cstdlib>

namespace {

using isupdecode::Item;

const char* const kUnit =
    "D7 C9 25 85 C1 64 00 38 03 00 01 01 48 00 0A 03 02 0A 08 "
    "83 90 93 25 22 89 28 0F 0A 07 03 13 24 24 55 46 18 08 01 00 00";

const char* const kSet = "isuplab/theory/pictures/example";

struct Segment {
    int first, last;    // octets, counted from 1
    QColor colour;      // of its hex digits, on its button and in its table
};

// Neighbouring segments differ in hue, so the two lines of buttons read as
// eight groups.
const Segment kSegments[8] = {
    {1, 4, QColor(0x1A, 0x4F, 0xA0)},   {5, 10, QColor(0xB0, 0x21, 0x1C)},  {11, 12, QColor(0x1D, 0x7A, 0x32)},
    {13, 14, QColor(0x7A, 0x2E, 0x95)}, {15, 19, QColor(0xA6, 0x5A, 0x00)}, {20, 27, QColor(0x0B, 0x6F, 0x78)},
    {28, 36, QColor(0xB0, 0x21, 0x6E)}, {37, 40, QColor(0x3C, 0x5C, 0x14)},
};

const QByteArray& unitOctets() {
    static const QByteArray a = isupdecode::fromHex(QString::fromLatin1(kUnit));
    return a;
}

const QVector<Item>& rows() {
    static const QVector<Item> r = isupdecode::explain(isupdecode::decode(unitOctets()));
    return r;
}

// ------------------------------------------------------------ the buttons

void segmentButton(pk::Canvas& c, int index) {
    const Segment& s = kSegments[index];
    QStringList hex;
    for (int i = s.first; i <= s.last; ++i) hex << isupdecode::hex2(quint8(unitOctets()[i - 1]));
    const QString text = hex.join(QLatin1Char(' '));
    pk::Font f{pk::Font::Mono, 17, true};
    const double w = c.width(), h = c.height();
    QFontMetricsF fm(pk::font(f));
    while (fm.horizontalAdvance(text) > w - 10 && f.px > 10) {
        f.px -= 0.5;
        fm = QFontMetricsF(pk::font(f));
    }
    // A light chip around the digits makes them read on the page's texture
    // and gives the button an opaque outline to click; it keeps clear of the
    // ends, where the neighbouring buttons overlap this one.
    const double tw = fm.horizontalAdvance(text);
    const QRectF chip(std::max(1.0, (w - tw) / 2 - 4), 2, std::min(w - 2, tw + 8), h - 4);
    QPainter& p = c.painter();
    p.setPen(QPen(s.colour.lighter(150), 1.2));
    p.setBrush(QColor(0xF7, 0xF9, 0xFC, 235));
    p.drawRoundedRect(chip.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    c.text(chip, text, f, s.colour, Qt::AlignCenter);
}

// ----------------------------------------------------- the decoding table

// Columns: octet number, hex, the eight bits, comment. The heading row and
// every table picture use the same x positions.
const double kColX[4] = {0, 62, 112, 240};
const double kTextX = 248;      // where comments start (the links start here too)
const double kBitX = 120;       // bit 8's slot; bit n is at kBitX + (8 - n) * kBitW
const double kBitW = 14;

const QColor kGrid(0x9A, 0xA8, 0xC0);
const QColor kInk(0x20, 0x20, 0x20);
const QColor kSpare(0x70, 0x70, 0x70);
const QColor kBandFill(0xDC, 0xE6, 0xF4);
const QColor kNoteFill(0xF2, 0xF5, 0xFA);

const pk::Font kTitleFont{pk::Font::Sans, 14, true};
const pk::Font kLineFont{pk::Font::Sans, 13};
const pk::Font kNumFont{pk::Font::Sans, 14, true};
const pk::Font kHexFont{pk::Font::Mono, 16, true};
const pk::Font kBitFont{pk::Font::Mono, 15, true};
const pk::Font kRangeFont{pk::Font::Sans, 12, false, true};

const double kTitleH = 22, kLineH = 18, kPadTop = 2, kPadBottom = 3;

// Colours of the fields of one table, in the order they first appear.
const QColor kFieldColours[] = {QColor(0x1A, 0x4F, 0xA0), QColor(0xB0, 0x21, 0x1C), QColor(0x1D, 0x7A, 0x32),
                                QColor(0x7A, 0x2E, 0x95), QColor(0xA6, 0x5A, 0x00), QColor(0x0B, 0x6F, 0x78)};

struct Palette {
    QStringList fields;
    QColor of(const QString& field) {
        if (field.isEmpty()) return kInk;
        if (field == QLatin1String("SP")) return kSpare;
        int i = fields.indexOf(field);
        if (i < 0) {
            fields << field;
            i = fields.size() - 1;
        }
        return kFieldColours[i % 6];
    }
};

// A link the window lays over a row heading, in picture coordinates.
struct Anchor {
    const char* heading;   // the start of the heading it must lie over
    QRectF link;
};

struct Placed {
    const Item* item;
    double top = 0, height = 0;
    double padTop = kPadTop;
    double headH = 0;      // height of the heading line (title, band or first line)
    QVector<double> lineH; // heights of the comment lines (wrapped)
};

double wrappedHeight(const QString& text, const pk::Font& f, double width, double lineH) {
    QFontMetricsF fm(pk::font(f));
    const QRectF r = fm.boundingRect(QRectF(0, 0, width, 1000), Qt::TextWordWrap, text);
    const int lines = std::max(1, int(std::lround(r.height() / fm.lineSpacing())));
    return lines * lineH;
}

QString plain(const QString& text) {
    QString s = text;
    return s.replace(QLatin1Char('|'), QLatin1Char(' '));
}

QString headingOf(const Item& it) {
    if (!it.title.isEmpty()) return it.title;
    return it.lines.isEmpty() ? QString() : plain(it.lines.first().text);
}

// Lays the items out from the top: natural heights, anchored headings at
// their links, the rest of each stretch shared out among its rows.
QVector<Placed> layout(const QVector<const Item*>& items, double width, double height,
                       const QVector<Anchor>& anchors) {
    const double textW = width - kTextX - 6;
    QVector<Placed> out;
    for (const Item* it : items) {
        Placed p;
        p.item = it;
        if (it->kind == Item::Band) {
            p.headH = kTitleH;
            p.height = kPadTop + kTitleH + kPadBottom;
        } else {
            double h = kPadTop;
            if (!it->title.isEmpty()) {
                p.headH = wrappedHeight(it->title, kTitleFont, textW, kTitleH);
                h += p.headH;
            }
            for (const isupdecode::Line& l : it->lines) {
                p.lineH << wrappedHeight(plain(l.text), kLineFont, textW, kLineH);
                h += p.lineH.last();
            }
            if (it->title.isEmpty() && !p.lineH.isEmpty()) p.headH = p.lineH.first();
            p.height = std::max(h + kPadBottom, 24.0);
        }
        out << p;
    }
    // Anchors cut the table into stretches that must end where the next
    // anchored heading begins.
    struct Fix {
        int index;
        double top;
    };
    QVector<Fix> fixes;
    QVector<int> anchored;
    for (const Anchor& a : anchors) {
        int found = -1;
        for (int i = 0; i < out.size(); ++i)
            if (headingOf(*out[i].item).startsWith(QString::fromUtf8(a.heading))) found = i;
        if (found < 0) {
            std::fprintf(stderr, "example: no heading \"%s\"\n", a.heading);
            std::exit(1);
        }
        Placed& p = out[found];
        const bool tall = a.link.height() > p.headH + 10;  // a link two lines high: the heading takes its height
        if (tall) {
            p.height += a.link.height() - p.headH;
            if (!p.item->title.isEmpty() || p.lineH.isEmpty()) p.headH = a.link.height();
            else p.lineH.first() = p.headH = a.link.height();
        }
        double top = a.link.top() - kPadTop;
        if (found == 0) {
            p.padTop = a.link.top();
            p.height += a.link.top() - kPadTop;
            top = 0;
        }
        fixes.push_back({found, top});
        anchored << found;
    }
    std::sort(fixes.begin(), fixes.end(), [](const Fix& a, const Fix& b) { return a.index < b.index; });
    if (fixes.isEmpty() || fixes.first().index != 0) fixes.prepend({0, 0});
    for (int f = 0; f < fixes.size(); ++f) {
        const int from = fixes[f].index;
        const int to = f + 1 < fixes.size() ? fixes[f + 1].index : out.size();
        const double end = f + 1 < fixes.size() ? fixes[f + 1].top : height;
        double natural = 0;
        for (int i = from; i < to; ++i) natural += out[i].height;
        const double extra = end - fixes[f].top - natural;
        if (extra < -0.5) {
            std::fprintf(stderr, "example: rows from \"%s\" need %.0f px more\n",
                         qPrintable(headingOf(*out[from].item)), -extra);
            std::exit(1);
        }
        // The spare room goes to the rows evenly; a row whose heading is
        // anchored keeps its heading where the link is and takes it below.
        // After the last link the rows only loosen a little and the table
        // ends where they end: the page shows through below it.
        const bool last = f + 1 == fixes.size();
        double y = fixes[f].top;
        const double each = last ? std::min(std::floor(extra / (to - from)), 8.0) : std::floor(extra / (to - from));
        for (int i = from; i < to; ++i) {
            Placed& p = out[i];
            const double add = i == to - 1 && !last ? end - y - p.height : each;
            if (!anchored.contains(i)) p.padTop += std::floor(add / 2);
            p.height += add;
            p.top = y;
            y += p.height;
        }
    }
    // The links must lie over their headings.
    for (const Anchor& a : anchors) {
        for (const Placed& p : out) {
            if (!headingOf(*p.item).startsWith(QString::fromUtf8(a.heading))) continue;
            const double headTop = p.top + p.padTop;
            if (std::abs(headTop - a.link.top()) > 0.5) {
                std::fprintf(stderr, "example: heading \"%s\" at %.0f, its link at %.0f\n", a.heading, headTop,
                             a.link.top());
                std::exit(1);
            }
        }
    }
    return out;
}

// A line of comment whose text is cut by '|' into pieces, one per field
// (fields named "A|B"); each piece in its field's colour.
void drawLine(pk::Canvas& c, const QRectF& r, const isupdecode::Line& l, Palette& pal) {
    const QStringList pieces = l.text.split(QLatin1Char('|'));
    const QStringList fields = l.field.split(QLatin1Char('|'));
    if (pieces.size() == 1) {
        c.text(r, l.text, kLineFont, pal.of(l.field), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
        return;
    }
    QFontMetricsF fm(pk::font(kLineFont));
    double x = r.left();
    for (int i = 0; i < pieces.size(); ++i) {
        if (i > 0) {
            c.text(QRectF(x, r.top(), 20, r.height()), QStringLiteral("|"), kLineFont, kGrid,
                   Qt::AlignLeft | Qt::AlignTop);
            x += fm.horizontalAdvance(QStringLiteral("|"));
        }
        const QString s = pieces[i];
        const QColor col = pal.of(i < fields.size() ? fields[i] : QString());
        c.text(QRectF(x, r.top(), r.right() - x, r.height()), s, kLineFont, col, Qt::AlignLeft | Qt::AlignTop);
        x += fm.horizontalAdvance(s);
    }
}

void drawBits(pk::Canvas& c, const Item& it, double y, double h, Palette& pal) {
    int bit = 8;
    for (int g = 0; g < it.groups.size(); ++g) {
        const isupdecode::Group& grp = it.groups[g];
        const QColor col = pal.of(grp.field);
        const double x0 = kBitX + (8 - bit) * kBitW;
        for (int k = 0; k < grp.bits; ++k, --bit) {
            const int v = (it.value >> (bit - 1)) & 1;
            c.text(QRectF(kBitX + (8 - bit) * kBitW, y, kBitW, h), QString::number(v), kBitFont, col,
                   Qt::AlignCenter);
        }
        const double x1 = kBitX + (8 - bit) * kBitW;
        c.line(QPointF(x0 + 2, y + h - 1), QPointF(x1 - 2, y + h - 1), col, 2);
        if (g > 0) c.line(QPointF(x0, y + 2), QPointF(x0, y + h - 2), kGrid, 1);
    }
}

void decodeTable(pk::Canvas& c, int index, const QVector<Anchor>& anchors) {
    const Segment& s = kSegments[index];
    QVector<const Item*> items;
    for (const Item& it : rows())
        if (it.octet >= s.first && it.octet <= s.last) items << &it;
    const double W = c.width(), H = c.height();
    const QVector<Placed> placed = layout(items, W, H, anchors);
    Palette pal;
    for (const Placed& p : placed) {
        const Item& it = *p.item;
        const QRectF row(0, p.top, W, p.height);
        const double textW = W - kTextX - 6;
        if (it.kind == Item::Band) {
            c.box(row, kBandFill, kGrid);
            c.text(QRectF(kColX[0], row.top(), kColX[3] - kColX[0], row.height()),
                   QStringLiteral("октеты %1").arg(it.range), kRangeFont, kInk, Qt::AlignCenter);
            c.text(QRectF(kTextX, p.top + p.padTop, textW, p.headH), it.title, kTitleFont, s.colour.darker(120),
                   Qt::AlignLeft | Qt::AlignVCenter);
            continue;
        }
        if (it.kind == Item::Note) {
            c.box(row, kNoteFill, kGrid);
            double y = p.top + p.padTop;
            for (int i = 0; i < it.lines.size(); ++i) {
                drawLine(c, QRectF(kTextX, y, textW, p.lineH[i]), it.lines[i], pal);
                y += p.lineH[i];
            }
            continue;
        }
        c.box(row, Qt::white, kGrid);
        for (int k = 1; k < 4; ++k) c.line(QPointF(kColX[k], row.top()), QPointF(kColX[k], row.bottom()), kGrid);
        // number, hex and bits stand level with the row's first line
        // (a tall heading gets them in its middle)
        const double hh = p.headH > 0 ? p.headH : kLineH;
        const double h = std::min(hh, kTitleH);
        const double y = p.top + p.padTop + (hh - h) / 2;
        c.text(QRectF(kColX[0], y, kColX[1] - kColX[0], h), QString::number(it.octet), kNumFont, kInk,
               Qt::AlignCenter);
        c.text(QRectF(kColX[1], y, kColX[2] - kColX[1], h), isupdecode::hex2(it.value), kHexFont, s.colour,
               Qt::AlignCenter);
        drawBits(c, it, y, h, pal);
        double ty = p.top + p.padTop;
        if (!it.title.isEmpty()) {
            c.text(QRectF(kTextX, ty, textW, p.headH), it.title, kTitleFont, kInk,
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap);
            ty += p.headH;
        }
        for (int i = 0; i < it.lines.size(); ++i) {
            const double lh = p.lineH[i];
            QRectF r(kTextX, ty, textW, lh);
            if (it.title.isEmpty() && i == 0 && lh > kLineH * 1.5) {
                // a single line standing in a tall heading: centre it there
                r.setTop(ty + (lh - kLineH) / 2);
                r.setHeight(kLineH);
            }
            drawLine(c, r, it.lines[i], pal);
            ty += lh;
        }
    }
    // The outer edge of the table.
    const double bottom = placed.last().top + placed.last().height;
    QPainter& pt = c.painter();
    pt.setPen(QPen(kGrid, 1));
    pt.setBrush(Qt::NoBrush);
    pt.drawRect(QRectF(0.5, 0.5, W - 1, bottom - 1));
}

void head(pk::Canvas& c) {
    const double W = c.width(), H = c.height();
    QPainter& p = c.painter();
    QLinearGradient g(0, 0, 0, H);
    g.setColorAt(0, QColor(0xF2, 0xF4, 0xF8));
    g.setColorAt(1, QColor(0xC8, 0xD0, 0xDC));
    p.fillRect(QRectF(0, 0, W, H), g);
    const QColor ink(0x00, 0x00, 0x80);
    const pk::Font f{pk::Font::Sans, 15, true};
    c.text(QRectF(kColX[0], 0, kColX[1] - kColX[0], H), QStringLiteral("№\nоктета"), f, ink);
    c.text(QRectF(kColX[1], 0, kColX[2] - kColX[1], H), QStringLiteral("HEX"), f, ink);
    c.text(QRectF(kColX[2], 2, kColX[3] - kColX[2], 26), QStringLiteral("Двоичный код"), f, ink);
    c.text(QRectF(kColX[3], 0, W - kColX[3], H), QStringLiteral("Комментарий"), f, ink);
    // bit numbers over the bit slots of the rows below
    c.line(QPointF(kColX[2] + 4, 30), QPointF(kColX[3] - 4, 30), kGrid);
    for (int n = 8; n >= 1; --n)
        c.text(QRectF(kBitX + (8 - n) * kBitW, 31, kBitW, 22), QString::number(n), {pk::Font::Sans, 12, true}, ink);
    for (int k = 1; k < 4; ++k) c.line(QPointF(kColX[k], 0), QPointF(kColX[k], H), kGrid);
    p.setPen(QPen(QColor(0x6A, 0x78, 0x90), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, W - 1, H - 1));
}

// Each picture by its own name, so the registry can hold them.
void seg22(pk::Canvas& c) { segmentButton(c, 0); }
void seg23(pk::Canvas& c) { segmentButton(c, 1); }
void seg24(pk::Canvas& c) { segmentButton(c, 2); }
void seg25(pk::Canvas& c) { segmentButton(c, 3); }
void seg26(pk::Canvas& c) { segmentButton(c, 4); }
void seg27(pk::Canvas& c) { segmentButton(c, 5); }
void seg28(pk::Canvas& c) { segmentButton(c, 6); }
void seg29(pk::Canvas& c) { segmentButton(c, 7); }

QRectF link(double x, double y, double w, double h) { return QRectF(x, y, w, h); }

void decode22(pk::Canvas& c) { decodeTable(c, 0, {}); }
void decode23(pk::Canvas& c) { decodeTable(c, 1, {{"Этикетка маршрутизации", link(248, 32, 289, 25)}}); }
void decode24(pk::Canvas& c) {
    decodeTable(c, 2, {{"Тип сообщения", link(248, 5, 225, 25)},
                       {"Индикаторы характера соединения", link(248, 34, 417, 25)}});
}
void decode25(pk::Canvas& c) { decodeTable(c, 3, {{"Индикаторы вызова прямого направления", link(248, 2, 353, 25)}}); }
void decode26(pk::Canvas& c) {
    decodeTable(c, 4, {{"Категория вызывающего абонента", link(248, 2, 353, 25)},
                       {"Требование к среде передачи", link(248, 66, 417, 25)}});
}
void decode27(pk::Canvas& c) { decodeTable(c, 5, {{"Номер вызываемого абонента", link(248, 2, 329, 25)}}); }
void decode28(pk::Canvas& c) {
    decodeTable(c, 6, {{"Имя 0Ah", link(248, 2, 393, 25)},
                       {"Номер вызывающего абонента", link(248, 50, 329, 25)}});
}
void decode29(pk::Canvas& c) {
    decodeTable(c, 7, {{"Имя 08h", link(248, 2, 393, 25)},
                       {"Необязательные индикаторы вызова прямого направления", link(248, 50, 417, 25)},
                       {"Конец необязательных параметров", link(240, 218, 393, 39)}});
}

} // namespace

PK_PICTURE(kSet, "seg22.png", 121, 25, seg22);
PK_PICTURE(kSet, "seg23.png", 209, 25, seg23);
PK_PICTURE(kSet, "seg24.png", 73, 30, seg24);
PK_PICTURE(kSet, "seg25.png", 68, 30, seg25);
PK_PICTURE(kSet, "seg26.png", 169, 30, seg26);
PK_PICTURE(kSet, "seg27.png", 266, 27, seg27);
PK_PICTURE(kSet, "seg28.png", 286, 27, seg28);
PK_PICTURE(kSet, "seg29.png", 117, 27, seg29);
PK_PICTURE(kSet, "head.png", 684, 56, head);
PK_PICTURE(kSet, "decode22.png", 684, 234, decode22);
PK_PICTURE(kSet, "decode23.png", 684, 252, decode23);
PK_PICTURE(kSet, "decode24.png", 681, 190, decode24);
PK_PICTURE(kSet, "decode25.png", 681, 380, decode25);
PK_PICTURE(kSet, "decode26.png", 681, 200, decode26);
PK_PICTURE(kSet, "decode27.png", 681, 318, decode27);
PK_PICTURE(kSet, "decode28.png", 681, 369, decode28);
PK_PICTURE(kSet, "decode29.png", 677, 276, decode29);
