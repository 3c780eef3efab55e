// Decoding tables: a message taken apart octet by octet, as the worked
// examples show it. Columns: octet number, hex, the eight bits, comment;
// the heading row and every table use the same x positions, so a table
// drawn in pieces (one picture per part of the message) lines up under one
// heading.
#include "picturekit.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace pk {

namespace {

const double kColX[4] = {0, 62, 112, 240};
const double kTextX = decodeTextX;   // where comments start
const double kBitX = 120;            // bit 8's slot; bit n is at kBitX + (8 - n) * kBitW
const double kBitW = 14;

const QColor kGrid(0x9A, 0xA8, 0xC0);
const QColor kInk(0x20, 0x20, 0x20);
const QColor kSpare(0x70, 0x70, 0x70);
const QColor kBandFill(0xDC, 0xE6, 0xF4);
const QColor kNoteFill(0xF2, 0xF5, 0xFA);

const Font kTitleFont{Font::Sans, 14, true};
const Font kLineFont{Font::Sans, 13};
const Font kNumFont{Font::Sans, 14, true};
const Font kHexFont{Font::Mono, 16, true};
const Font kBitFont{Font::Mono, 15, true};
const Font kRangeFont{Font::Sans, 12, false, true};

const double kTitleH = 22, kLineH = 18, kPadTop = 2, kPadBottom = 3;

// Colours of the fields of one table, in the order they first appear: the
// bits of a field and the comment about it share a colour, so the reader
// matches them without counting bit positions.
const QColor kFieldColours[] = {QColor(0x1A, 0x4F, 0xA0), QColor(0xB0, 0x21, 0x1C), QColor(0x1D, 0x7A, 0x32),
                                QColor(0x7A, 0x2E, 0x95), QColor(0xA6, 0x5A, 0x00), QColor(0x0B, 0x6F, 0x78)};

struct FieldColours {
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

struct Placed {
    const DecodeRow* row;
    double top = 0, height = 0;
    double padTop = kPadTop;
    double headH = 0;      // height of the heading line (title, band or first line)
    QVector<double> lineH; // heights of the comment lines (wrapped)
};

[[noreturn]] void fail(const QString& message) {
    std::fprintf(stderr, "decoding table: %s\n", qPrintable(message));
    std::exit(1);
}

double wrappedHeight(const QString& text, const Font& f, double width, double lineH) {
    QFontMetricsF fm(font(f));
    const QRectF r = fm.boundingRect(QRectF(0, 0, width, 1000), Qt::TextWordWrap, text);
    const int lines = std::max(1, int(std::lround(r.height() / fm.lineSpacing())));
    return lines * lineH;
}

QString plain(const QString& text) {
    QString s = text;
    return s.replace(QLatin1Char('|'), QLatin1Char(' '));
}

QString headingOf(const DecodeRow& r) {
    if (!r.title.isEmpty()) return r.title;
    return r.lines.isEmpty() ? QString() : plain(r.lines.first().text);
}

// Lays the rows out from the top: natural heights, anchored headings at
// their links, the rest of each stretch shared out among its rows.
QVector<Placed> layout(const QVector<DecodeRow>& rows, double width, double height,
                       const QVector<DecodeAnchor>& anchors) {
    const double textW = width - kTextX - 6;
    QVector<Placed> out;
    for (const DecodeRow& r : rows) {
        Placed p;
        p.row = &r;
        if (r.kind == DecodeRow::Band) {
            p.headH = kTitleH;
            p.height = kPadTop + kTitleH + kPadBottom;
        } else {
            double h = kPadTop;
            if (!r.title.isEmpty()) {
                p.headH = wrappedHeight(r.title, kTitleFont, textW, kTitleH);
                h += p.headH;
            }
            for (const DecodeRow::Line& l : r.lines) {
                p.lineH << wrappedHeight(plain(l.text), kLineFont, textW, kLineH);
                h += p.lineH.last();
            }
            if (r.title.isEmpty() && !p.lineH.isEmpty()) p.headH = p.lineH.first();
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
    for (const DecodeAnchor& a : anchors) {
        int found = -1;
        for (int i = 0; i < out.size(); ++i)
            if (headingOf(*out[i].row).startsWith(a.heading)) found = i;
        if (found < 0) fail(QStringLiteral("no heading \"%1\"").arg(a.heading));
        Placed& p = out[found];
        const bool tall = a.link.height() > p.headH + 10;  // a link two lines high: the heading takes its height
        if (tall) {
            p.height += a.link.height() - p.headH;
            if (!p.row->title.isEmpty() || p.lineH.isEmpty()) p.headH = a.link.height();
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
        if (extra < -0.5)
            fail(QStringLiteral("rows from \"%1\" need %2 px more")
                     .arg(headingOf(*out[from].row))
                     .arg(std::lround(-extra)));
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
    for (const DecodeAnchor& a : anchors) {
        for (const Placed& p : out) {
            if (!headingOf(*p.row).startsWith(a.heading)) continue;
            const double headTop = p.top + p.padTop;
            if (std::abs(headTop - a.link.top()) > 0.5)
                fail(QStringLiteral("heading \"%1\" at %2, its link at %3")
                         .arg(a.heading)
                         .arg(std::lround(headTop))
                         .arg(std::lround(a.link.top())));
        }
    }
    return out;
}

// A line of comment whose text is cut by '|' into pieces, one per field
// (fields named "A|B"); each piece in its field's colour.
void drawLine(Canvas& c, const QRectF& r, const DecodeRow::Line& l, FieldColours& pal) {
    const QStringList pieces = l.text.split(QLatin1Char('|'));
    const QStringList fields = l.field.split(QLatin1Char('|'));
    if (pieces.size() == 1) {
        c.text(r, l.text, kLineFont, pal.of(l.field), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
        return;
    }
    QFontMetricsF fm(font(kLineFont));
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

// The eight bits, bit 8 first, each field's bits underlined in its colour.
void drawBits(Canvas& c, const DecodeRow& r, double y, double h, FieldColours& pal) {
    int bit = 8;
    for (int g = 0; g < r.groups.size(); ++g) {
        const DecodeRow::Bits& grp = r.groups[g];
        const QColor col = pal.of(grp.field);
        const double x0 = kBitX + (8 - bit) * kBitW;
        for (int k = 0; k < grp.bits; ++k, --bit) {
            const int v = (r.value >> (bit - 1)) & 1;
            c.text(QRectF(kBitX + (8 - bit) * kBitW, y, kBitW, h), QString::number(v), kBitFont, col,
                   Qt::AlignCenter);
        }
        const double x1 = kBitX + (8 - bit) * kBitW;
        c.line(QPointF(x0 + 2, y + h - 1), QPointF(x1 - 2, y + h - 1), col, 2);
        if (g > 0) c.line(QPointF(x0, y + 2), QPointF(x0, y + h - 2), kGrid, 1);
    }
}

} // namespace

void decodeTable(Canvas& c, const QVector<DecodeRow>& rows, const QColor& accent,
                 const QVector<DecodeAnchor>& anchors) {
    const double W = c.width(), H = c.height();
    const QVector<Placed> placed = layout(rows, W, H, anchors);
    FieldColours pal;
    for (const Placed& p : placed) {
        const DecodeRow& it = *p.row;
        const QRectF row(0, p.top, W, p.height);
        const double textW = W - kTextX - 6;
        if (it.kind == DecodeRow::Band) {
            c.box(row, kBandFill, kGrid);
            c.text(QRectF(kColX[0], row.top(), kColX[3] - kColX[0], row.height()), it.range, kRangeFont, kInk,
                   Qt::AlignCenter);
            c.text(QRectF(kTextX, p.top + p.padTop, textW, p.headH), it.title, kTitleFont, accent.darker(120),
                   Qt::AlignLeft | Qt::AlignVCenter);
            continue;
        }
        if (it.kind == DecodeRow::Note) {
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
        c.text(QRectF(kColX[1], y, kColX[2] - kColX[1], h),
               QStringLiteral("%1").arg(it.value & 0xFF, 2, 16, QLatin1Char('0')).toUpper(), kHexFont, accent,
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

void decodeHead(Canvas& c, const QStringList& captions) {
    const double W = c.width(), H = c.height();
    QPainter& p = c.painter();
    QLinearGradient g(0, 0, 0, H);
    g.setColorAt(0, QColor(0xF2, 0xF4, 0xF8));
    g.setColorAt(1, QColor(0xC8, 0xD0, 0xDC));
    p.fillRect(QRectF(0, 0, W, H), g);
    const QColor ink(0x00, 0x00, 0x80);
    const Font f{Font::Sans, 15, true};
    c.text(QRectF(kColX[0], 0, kColX[1] - kColX[0], H), captions.value(0), f, ink);
    c.text(QRectF(kColX[1], 0, kColX[2] - kColX[1], H), captions.value(1), f, ink);
    c.text(QRectF(kColX[2], 2, kColX[3] - kColX[2], 26), captions.value(2), f, ink);
    c.text(QRectF(kColX[3], 0, W - kColX[3], H), captions.value(3), f, ink);
    // bit numbers over the bit slots of the rows below
    c.line(QPointF(kColX[2] + 4, 30), QPointF(kColX[3] - 4, 30), kGrid);
    for (int n = 8; n >= 1; --n)
        c.text(QRectF(kBitX + (8 - n) * kBitW, 31, kBitW, 22), QString::number(n), {Font::Sans, 12, true}, ink);
    for (int k = 1; k < 4; ++k) c.line(QPointF(kColX[k], 0), QPointF(kColX[k], H), kGrid);
    p.setPen(QPen(QColor(0x6A, 0x78, 0x90), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, W - 1, H - 1));
}

void hexChip(Canvas& c, const QString& text, const QColor& colour) {
    Font f{Font::Mono, 17, true};
    const double w = c.width(), h = c.height();
    QFontMetricsF fm(font(f));
    while (fm.horizontalAdvance(text) > w - 10 && f.px > 10) {
        f.px -= 0.5;
        fm = QFontMetricsF(font(f));
    }
    // A light chip around the digits makes them read on a textured page
    // and gives a button an opaque outline to click; it keeps clear of the
    // ends, where neighbouring buttons may overlap this one.
    const double tw = fm.horizontalAdvance(text);
    const QRectF chip(std::max(1.0, (w - tw) / 2 - 4), 2, std::min(w - 2, tw + 8), h - 4);
    QPainter& p = c.painter();
    p.setPen(QPen(colour.lighter(150), 1.2));
    p.setBrush(QColor(0xF7, 0xF9, 0xFC, 235));
    p.drawRoundedRect(chip.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    c.text(chip, text, f, colour, Qt::AlignCenter);
}

} // namespace pk
