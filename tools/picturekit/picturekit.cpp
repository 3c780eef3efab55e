/*
 * Keeps a list of pictures and draws them into images, together with the drawing tools and noise
 * generators they can use. Pictures enter the list through add(); render() makes an image of the
 * declared size, wraps it in a Canvas and hands that to the picture's draw function. A Canvas
 * works on its image in two ways: shapes and text go through a painter started on demand, while
 * textures end that painter and write pixels directly. The noise functions all rest on one integer
 * hash, so equal seeds give equal textures.
 */
#include "picturekit.h"

#include "labfonts.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QRadialGradient>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace pk {

// The face indexes the family list, so the order of the names must match the Face values. Whole
// pixel heights go straight to the font library; a height of 15.5 is first requested as 16 and
// then set to 11.625 points.
QFont font(const Font& f) {
    static const char* const families[] = {"Arial", "Times New Roman", "Courier New", "Arial Black"};
    const int whole = int(std::lround(f.px));
    QFont q = lab::font(QString::fromLatin1(families[f.face]), std::max(1, whole), f.bold, f.italic);
    // Fractional heights go through points; the canvas is 96 dpi, so a point
    // is 4/3 pixel.
    if (std::abs(f.px - whole) > 1e-6) q.setPointSizeF(f.px * 0.75);
    return q;
}

int clamp255(double v) { return std::clamp(int(std::lround(v)), 0, 255); }

// Moves from a at t = 0 to b at t = 1; a channel going from 0 to 200 is 50 at t = 0.25. A t
// outside that range extrapolates until the clamp stops it. Alpha is not carried over, so the
// result is opaque.
QColor mix(const QColor& a, const QColor& b, double t) {
    return QColor(clamp255(a.red() + (b.red() - a.red()) * t), clamp255(a.green() + (b.green() - a.green()) * t),
                  clamp255(a.blue() + (b.blue() - a.blue()) * t));
}

// Depends on nothing but its arguments, which makes textures repeatable. The arithmetic is
// unsigned so that overflow wraps in a defined way, and negative coordinates work too. The low 24
// bits are scaled to 0..1, both ends included.
double hash2(int x, int y, int seed) {
    quint32 h = quint32(x) * 374761393u + quint32(y) * 668265263u + quint32(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFFFF) / double(0xFFFFFF);
}

namespace {
double smooth(double t) { return t * t * (3 - 2 * t); }
// The remainder of a negative number is negative in C++, hence the second step: -1 with period 4
// gives -1, then 3. A period of 0 or less means no repetition.
int wrap(int v, int period) { return period > 0 ? ((v % period) + period) % period : v; }
} // namespace

// Blends the hash values of the four lattice points around (x, y). The smoothed fractions have
// zero slope at the lattice points, so no creases show along cell borders. Wrapping the lattice
// indices, not the coordinates, makes the last cell blend back into the first.
double valueNoise(double x, double y, int seed, int period) {
    const int xi = int(std::floor(x)), yi = int(std::floor(y));
    const double fx = smooth(x - xi), fy = smooth(y - yi);
    const int x0 = wrap(xi, period), x1 = wrap(xi + 1, period);
    const int y0 = wrap(yi, period), y1 = wrap(yi + 1, period);
    const double a = hash2(x0, y0, seed), b = hash2(x1, y0, seed);
    const double c = hash2(x0, y1, seed), d = hash2(x1, y1, seed);
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

double fbm(double x, double y, int octaves, int seed, double factor, int period) {
    double sum = 0, amp = 0.5, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += amp * valueNoise(x, y, seed + o * 131, period);
        norm += amp;
        x *= factor;
        y *= factor;
        // The period must grow with the frequency for every octave to repeat over the same
        // distance: period 4 and factor 2 give 4, 8, 16. With a factor that makes the product
        // fractional, the rounded period no longer matches exactly.
        if (period > 0) period = int(std::lround(period * factor));
        amp *= 0.5;
    }
    return sum / norm;
}

// ---- Canvas -------------------------------------------------------------------

Canvas::Canvas(QImage& img) : img_(img) {
    // 96 dpi, so font point sizes and pixel sizes agree.
    img_.setDotsPerMeterX(3780);
    img_.setDotsPerMeterY(3780);
}

// The painter must be finished before the image it draws on is used or destroyed elsewhere, so
// callers let the Canvas go out of scope first.
Canvas::~Canvas() { end(); }

// Starts the painter at first use and again after image() has ended it. A restarted painter has
// default pen, brush, font and transform, so such settings do not survive a call to image().
QPainter& Canvas::painter() {
    if (!p_.isActive()) {
        p_.begin(&img_);
        p_.setRenderHint(QPainter::Antialiasing);
        p_.setRenderHint(QPainter::TextAntialiasing);
        p_.setRenderHint(QPainter::SmoothPixmapTransform);
    }
    return p_;
}

// Ends the painter first, because pixels must not be changed directly while a painter is active on
// the image. The next drawing call starts a new one.
QImage& Canvas::image() {
    end();
    return img_;
}

void Canvas::end() {
    if (p_.isActive()) p_.end();
}

int Canvas::width() const { return img_.width(); }
int Canvas::height() const { return img_.height(); }

void Canvas::fill(const QColor& c) {
    QPainter& p = painter();
    p.save();
    // Source mode replaces the pixels, alpha included; with normal blending a transparent colour
    // would leave the old content in place.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(QRect(0, 0, width(), height()), c);
    p.restore();
}

void Canvas::box(const QRectF& r, const QColor& fill, const QColor& line, double lineWidth) {
    QPainter& p = painter();
    p.save();
    // A line or fill colour with zero alpha switches that part off, so a caller can ask for just
    // the frame or just the area. The mitred joins keep the corners square.
    p.setPen(lineWidth > 0 && line.alpha() > 0 ? QPen(line, lineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin)
                                               : QPen(Qt::NoPen));
    p.setBrush(fill.alpha() > 0 ? QBrush(fill) : QBrush(Qt::NoBrush));
    p.drawRect(r);
    p.restore();
}

void Canvas::text(const QRectF& r, const QString& s, const Font& f, const QColor& c, int align) {
    QPainter& p = painter();
    p.save();
    p.setFont(font(f));
    p.setPen(c);
    p.drawText(r, align, s);
    p.restore();
}

void Canvas::textAt(const QPointF& baselineLeft, const QString& s, const Font& f, const QColor& c) {
    QPainter& p = painter();
    p.save();
    p.setFont(font(f));
    p.setPen(c);
    p.drawText(baselineLeft, s);
    p.restore();
}

QSizeF Canvas::textSize(const QString& s, const Font& f, double width) {
    const QFontMetricsF fm(font(f));
    // Without a positive width the text is measured unwrapped, and only its own line breaks count.
    if (width <= 0) return fm.boundingRect(QRectF(0, 0, 1e6, 1e6), 0, s).size();
    return fm.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, s).size();
}

void Canvas::line(const QPointF& a, const QPointF& b, const QColor& c, double width, Qt::PenStyle style) {
    QPainter& p = painter();
    p.save();
    p.setPen(QPen(c, width, style, Qt::FlatCap));
    p.drawLine(a, b);
    p.restore();
}

void Canvas::arrowHead(const QPointF& from, const QPointF& tip, const QColor& c, double head) {
    const double ang = std::atan2(tip.y() - from.y(), tip.x() - from.x());
    // The triangle's base lies `head` pixels behind the tip and is 0.9 * head wide, as `side`
    // reaches 0.45 * head to each side at right angles to the direction.
    const QPointF back(tip.x() - head * std::cos(ang), tip.y() - head * std::sin(ang));
    const QPointF side(-std::sin(ang) * head * 0.45, std::cos(ang) * head * 0.45);
    QPainter& p = painter();
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(QPolygonF{tip, back + side, back - side});
    p.restore();
}

void Canvas::arrow(const QPointF& from, const QPointF& to, const QColor& c, double width, double head) {
    // The shaft stops inside the head, so a thick line does not poke out of the tip.
    const QLineF l(from, to);
    const double len = l.length();
    // Start and end in the same place give no direction and would divide by zero below.
    if (len <= 0) return;
    const QPointF end = to - (to - from) * (head * 0.8 / len);
    line(from, end, c, width);
    arrowHead(from, to, c, head);
}

void Canvas::doubleArrow(const QPointF& a, const QPointF& b, const QColor& c, double width, double head) {
    const double len = QLineF(a, b).length();
    if (len <= 0) return;
    // Both ends are drawn in by 0.8 of the head length. With a head of 10 the shaft stops 8 pixels
    // before each tip and overlaps the triangle, whose base is at 10, by 2, so no gap shows.
    const QPointF d = (b - a) * (head * 0.8 / len);
    line(a + d, b - d, c, width);
    arrowHead(a, b, c, head);
    arrowHead(b, a, c, head);
}

void Canvas::flowArrow(double x0, double x1, double y, const QString& label, const Font& f, const QColor& c) {
    arrow(QPointF(x0, y), QPointF(x1, y), c, 1.5, 8);
    if (label.isEmpty()) return;
    const QFontMetricsF fm(font(f));
    const double w = fm.horizontalAdvance(label);
    // The baseline is raised by the descent as well, so that letters reaching below it still end 4
    // pixels above the shaft.
    textAt(QPointF((x0 + x1) / 2 - w / 2, y - 4 - fm.descent()), label, f, c);
}

// Returns one rectangle per field in the order of the list, but placed from right to left: the
// first field stands at the right end of the row. A bit count below 1 is treated as 1.
QVector<QRectF> Canvas::fieldRects(const QRectF& row, const QVector<Field>& fields, double minWidth) {
    QVector<QRectF> rects(fields.size());
    if (fields.isEmpty()) return rects;
    // Each field gets at least minWidth; the rest of the row is shared in
    // proportion to the bits of the fields that are wider than that.
    int bits = 0;
    for (const Field& f : fields) bits += std::max(1, f.bits);
    QVector<double> w(fields.size());
    double fixed = 0;
    QVector<bool> pinned(fields.size(), false);
    // Pinning one field to the minimum leaves less for the others, which may push another below
    // it, so the sharing is repeated until nothing changes. With width 100, minimum 20 and fields
    // of 1 and 7 bits, the first pass gives 12.5 and 87.5; the first field is pinned to 20 and the
    // second pass gives the other 80. Each further pass needs a newly pinned field, so as many
    // passes as fields suffice.
    for (int pass = 0; pass < fields.size(); ++pass) {
        const double free = row.width() - fixed;
        int freeBits = 0;
        for (int i = 0; i < fields.size(); ++i)
            if (!pinned[i]) freeBits += std::max(1, fields[i].bits);
        bool changed = false;
        for (int i = 0; i < fields.size(); ++i) {
            if (pinned[i]) continue;
            w[i] = freeBits > 0 ? free * std::max(1, fields[i].bits) / freeBits : 0;
            if (w[i] < minWidth) {
                w[i] = minWidth;
                pinned[i] = true;
                fixed += minWidth;
                changed = true;
            }
        }
        if (!changed) break;
    }
    // If the minimum widths add up to more than the row, the fields run out past its left edge.
    double x = row.right();
    for (int i = 0; i < fields.size(); ++i) {
        rects[i] = QRectF(x - w[i], row.top(), w[i], row.height());
        x -= w[i];
    }
    return rects;
}

void Canvas::fieldRow(const QRectF& row, const QVector<Field>& fields, const Font& nameFont, const Font& bitsFont,
                      bool showBits, double minWidth) {
    // The bit counts are written below the row, outside its rectangle, so the caller has to leave
    // about 1.4 times the bit font's height there.
    const QVector<QRectF> rects = fieldRects(row, fields, minWidth);
    for (int i = 0; i < fields.size(); ++i) {
        box(rects[i], fields[i].fill);
        text(rects[i].adjusted(2, 1, -2, -1), fields[i].name, nameFont);
        if (showBits)
            text(QRectF(rects[i].left(), row.bottom() + 1, rects[i].width(), bitsFont.px * 1.4),
                 QString::number(fields[i].bits), bitsFont, Qt::black, Qt::AlignHCenter | Qt::AlignTop);
    }
}

void Canvas::octetTable(const QRectF& area, const QVector<QVector<Span>>& octets, const Font& f, bool bitHeader,
                        const QStringList& octetNames, double nameWidth) {
    // The name column takes its width from the area only when both names and a positive width are
    // given; the eight bit columns share the rest.
    const bool names = !octetNames.isEmpty() && nameWidth > 0;
    const double left = area.left() + (names ? nameWidth : 0);
    const double colW = (area.right() - left) / 8.0;
    const double headH = bitHeader ? std::max(f.px * 1.6, 1.0) : 0;
    const double rowH = octets.isEmpty() ? 0 : (area.height() - headH) / octets.size();
    auto colX = [&](int bit) { return left + (8 - bit) * colW; };   // left edge of bit's column
    if (bitHeader)
        for (int bit = 8; bit >= 1; --bit)
            text(QRectF(colX(bit), area.top(), colW, headH), QString::number(bit), f);
    for (int o = 0; o < octets.size(); ++o) {
        const double y = area.top() + headH + o * rowH;
        if (names && o < octetNames.size())
            text(QRectF(area.left(), y, nameWidth - 4, rowH), octetNames[o], f, Qt::black,
                 Qt::AlignRight | Qt::AlignVCenter | Qt::TextWordWrap);
        for (const Span& s : octets[o]) {
            // A span runs from its high bit at the left to its low bit at the right, both
            // included, so one column is added to the low bit's left edge. With columns of 10,
            // bits 6 to 3 start at 20 and are 50 + 10 - 20 = 40 wide.
            const QRectF cell(colX(s.hiBit), y, colX(s.loBit) + colW - colX(s.hiBit), rowH);
            box(cell, s.fill);
            text(cell.adjusted(2, 1, -2, -1), s.label, f);
        }
    }
}

// Returns the y of the table's bottom edge, so the caller can go on drawing below it.
double Canvas::table(const QPointF& topLeft, const Table& t) {
    double y = topLeft.y();
    // Draws one row at the shared y and then moves y down by the row's height, so rows must be
    // drawn from top to bottom.
    auto rowAt = [&](const QStringList& cells, double h, const Font& f, const QColor& fill, bool head) {
        double x = topLeft.x();
        // The list of widths decides the number of columns: a row with fewer cells gets empty
        // boxes, and surplus cells are not drawn.
        for (int c = 0; c < t.widths.size(); ++c) {
            const QRectF cell(x, y, t.widths[c], h);
            box(cell, fill, t.grid);
            const int align = head ? (Qt::AlignCenter | Qt::TextWordWrap)
                                   : (c < t.align.size() ? t.align[c] : (Qt::AlignLeft | Qt::AlignVCenter)) |
                                         Qt::TextWordWrap;
            if (c < cells.size()) text(cell.adjusted(4, 1, -4, -1), cells[c], f, t.textColor, align);
            x += t.widths[c];
        }
        y += h;
    };
    if (!t.header.isEmpty()) rowAt(t.header, t.headHeight, t.headFont, t.headFill, true);
    for (int i = 0; i < t.rows.size(); ++i) {
        const double h = i < t.rowHeights.size() ? t.rowHeights[i] : t.rowHeight;
        // Stripes fall on the second, fourth and further even rows, not counting the header. A
        // valid colour given for the row itself overrides both stripe and normal fill.
        QColor fill = (t.stripe.alpha() > 0 && i % 2 == 1) ? t.stripe : t.rowFill;
        if (i < t.rowFills.size() && t.rowFills[i].isValid()) fill = t.rowFills[i];
        rowAt(t.rows[i], h, t.font, fill, false);
    }
    return y;
}

void Canvas::noiseTexture(const QColor& base, double contrast, int cells, int seed) {
    // This ends any active painter. The pixel loop below treats a scan line as 32-bit values,
    // which fits the two formats render() creates.
    QImage& img = image();
    const int w = img.width(), h = img.height();
    cells = std::max(1, cells);
    // The lattice repeats every `cells` cells across the width and as many
    // whole cells down the height as fit, so the tile joins on all sides.
    const int cellsY = std::max(1, int(std::lround(double(cells) * h / w)));
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const double u = double(x) / w * cells, v = double(y) / h * cellsY;
            double sum = 0, amp = 0.5, norm = 0;
            for (int o = 0; o < 4; ++o) {
                const int k = 1 << o;
                const double fx = u * k, fy = v * k;
                const int xi = int(std::floor(fx)), yi = int(std::floor(fy));
                const double sx = smooth(fx - xi), sy = smooth(fy - yi);
                // Octave o has 1, 2, 4 or 8 times as many lattice cells, and its period grows
                // alike, so each octave closes at the image edges.
                const int px = cells * k, py = cellsY * k;
                const int x0 = wrap(xi, px), x1 = wrap(xi + 1, px), y0 = wrap(yi, py), y1 = wrap(yi + 1, py);
                const int s = seed + o * 131;
                const double a = hash2(x0, y0, s), b = hash2(x1, y0, s), c = hash2(x0, y1, s),
                             d = hash2(x1, y1, s);
                sum += amp * ((a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy);
                norm += amp;
                amp *= 0.5;
            }
            // The averaged noise lies in 0..1, so the brightness factor is 1 plus or minus half
            // the contrast: a contrast of 0.4 gives 0.8 to 1.2. All three channels share the
            // factor, which keeps the hue until a channel is clamped.
            const double k = 1.0 + contrast * (sum / norm - 0.5);
            line[x] = qRgb(clamp255(base.red() * k), clamp255(base.green() * k), clamp255(base.blue() * k));
        }
    }
}

void Canvas::rect(const QRectF& r, const QBrush& fill, const QPen& pen, double radius) {
    QPainter& p = painter();
    p.save();
    p.setPen(pen);
    p.setBrush(fill);
    if (radius > 0) p.drawRoundedRect(r, radius, radius);
    else p.drawRect(r);
    p.restore();
}

void Canvas::ellipse(const QPointF& centre, double rx, double ry, const QBrush& fill, const QPen& pen) {
    QPainter& p = painter();
    p.save();
    p.setPen(pen);
    p.setBrush(fill);
    p.drawEllipse(centre, rx, ry);
    p.restore();
}

void Canvas::polyline(const QVector<QPointF>& pts, const QPen& pen) {
    QPainter& p = painter();
    p.save();
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF(pts));
    p.restore();
}

void Canvas::polygon(const QVector<QPointF>& pts, const QBrush& fill, const QPen& pen) {
    QPainter& p = painter();
    p.save();
    p.setPen(pen);
    p.setBrush(fill);
    p.drawPolygon(QPolygonF(pts));
    p.restore();
}

double Canvas::advance(const QString& s, const Font& f) { return QFontMetricsF(font(f)).horizontalAdvance(s); }

// The point is on the baseline of the first line; further lines follow at multiples of the
// leading. Each line is anchored by its own width, so Middle centres every line separately.
void Canvas::label(const QPointF& at, const QString& s, const Font& f, const QColor& c, Anchor anchor,
                   double leading, double angle) {
    const QFont qf = font(f);
    const QFontMetricsF fm(qf);
    if (leading <= 0) leading = std::round(f.px * 1.2);
    QPainter& p = painter();
    p.save();
    // Moving the origin to the point before rotating turns the whole block around that point, and
    // the lines can then be placed from zero.
    p.translate(at);
    if (angle != 0) p.rotate(angle);
    p.setFont(qf);
    p.setPen(c);
    const QStringList lines = s.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const double w = fm.horizontalAdvance(lines[i]);
        const double x = anchor == Start ? 0 : anchor == Middle ? -w / 2 : -w;
        p.drawText(QPointF(x, i * leading), lines[i]);
    }
    p.restore();
}

// Dash lengths are given here in pixels, but Qt counts them in pen widths, hence the division: a
// dash of 6 with width 2 becomes 3. A width of 0 divides by 1 instead.
QPen pen(const QColor& c, double width, const QVector<qreal>& dash) {
    QPen p(c, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    if (!dash.isEmpty()) {
        QVector<qreal> d;
        for (qreal v : dash) d << v / (width > 0 ? width : 1);
        p.setDashPattern(d);
    }
    return p;
}

// ---- textures -----------------------------------------------------------------

NoiseField tileNoise(int size, int cells, int seed) {
    NoiseField f{size, QVector<double>(size * size)};
    for (int y = 0; y < size; ++y) {
        const double fy = double(y) * cells / size;
        // The right and lower neighbours wrap to cell 0, which is what makes the tile join. With
        // size 64 and 8 cells, pixel 63 lies at 7.875 and blends cell 7 towards cell 0, where
        // pixel 0 begins. Coordinates are never negative here, so cutting off the fraction equals
        // rounding down.
        const int y0 = int(fy) % cells, y1 = (y0 + 1) % cells;
        const double ty = smooth(fy - int(fy));
        for (int x = 0; x < size; ++x) {
            const double fx = double(x) * cells / size;
            const int x0 = int(fx) % cells, x1 = (x0 + 1) % cells;
            const double tx = smooth(fx - int(fx));
            const double a = hash2(x0, y0, seed), b = hash2(x1, y0, seed);
            const double c = hash2(x0, y1, seed), d = hash2(x1, y1, seed);
            const double top = a + (b - a) * tx, bottom = c + (d - c) * tx;
            f.v[y * size + x] = top + (bottom - top) * ty;
        }
    }
    return f;
}

NoiseField tileFractal(int size, int seed, const QVector<int>& cells, const QVector<double>& weights) {
    NoiseField sum{size, QVector<double>(size * size, 0.0)};
    // The shorter list sets the number of layers. The sum is not normalised: it stays in 0..1 when
    // the weights are non-negative and add up to at most 1. Each layer has its own seed, so layers
    // with equal cell counts still differ.
    for (int i = 0; i < cells.size() && i < weights.size(); ++i) {
        const NoiseField layer = tileNoise(size, cells[i], seed + i);
        for (int k = 0; k < sum.v.size(); ++k) sum.v[k] += weights[i] * layer.v[k];
    }
    return sum;
}

NoiseField tileMarble(int size, int seed, double veins) {
    NoiseField f = tileFractal(size, seed);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // The first term makes diagonal stripes and the noise bends them. A whole number of
            // veins shifts the phase by full turns from one edge to the opposite one, so the tile
            // still joins. Each pixel reads only its own noise value, so the field can be
            // overwritten in place.
            const double t = double(x + y) / size * veins * 2 * M_PI + f.v[y * size + x] * 8;
            f.v[y * size + x] = 0.5 + 0.5 * std::sin(t);
        }
    return f;
}

void shadedOval(Canvas& c, const Shading& s) {
    const double w = c.width(), h = c.height();
    QPainter& p = c.painter();
    // Centre and focus are fractions of the width and height, but the radius is a fraction of the
    // width alone, so the shading stays circular on an oval that is not.
    QRadialGradient g(QPointF(w * s.centre.x(), h * s.centre.y()), w * s.radius,
                      QPointF(w * s.focus.x(), h * s.focus.y()));
    for (const QGradientStop& stop : s.stops) g.setColorAt(stop.first, stop.second);
    p.setPen(QPen(s.rim, 1.5));
    p.setBrush(g);
    // The inset leaves room for the rim, which extends 0.75 pixels to either side of the outline.
    p.drawEllipse(QRectF(1.5, 1.5, w - 3, h - 3));
}

void paintField(Canvas& c, const NoiseField& f, const QColor& dark, const QColor& light) {
    QImage& img = c.image();
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            // The field repeats across and down when the image is larger than the tile. Its values
            // should lie in 0..1, since the colours below are not clamped.
            const double v = f.at(x % f.size, y % f.size);
            // Truncated, not rounded: the shades stay inside dark..light.
            line[x] = qRgb(int(dark.red() + (light.red() - dark.red()) * v),
                           int(dark.green() + (light.green() - dark.green()) * v),
                           int(dark.blue() + (light.blue() - dark.blue()) * v));
        }
    }
}

// ---- registry -----------------------------------------------------------------

namespace {
QVector<Picture>& registry() {
    // A static inside the function is built at its first use, so add() also works from the
    // initialisers of globals in other source files, whose order is not fixed.
    static QVector<Picture> all;
    return all;
}
} // namespace

// Returns the new number of pictures, which lets a global variable's initialiser make the call.
int add(const Picture& p) {
    registry().append(p);
    return registry().size();
}

const QVector<Picture>& pictures() { return registry(); }

QImage render(const Picture& pic) {
    const QString file = QString::fromUtf8(pic.file);
    // JPEG stores no transparency, so such pictures get an opaque white ground whatever their own
    // flag says.
    const bool jpeg = file.endsWith(".jpg", Qt::CaseInsensitive) || file.endsWith(".jpeg", Qt::CaseInsensitive);
    const bool opaque = pic.opaque || jpeg;
    QImage img(pic.width, pic.height, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    img.fill(opaque ? Qt::white : Qt::transparent);
    {
        // The inner block destroys the Canvas, and with it ends the painter, before the image is
        // returned.
        Canvas c(img);
        pic.draw(c);
    }
    return img;
}

} // namespace pk
