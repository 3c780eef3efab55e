// The pictures of isuplab's main window: the title photograph (a relay
// tower and a telephone line in open country), the framed stone texture of
// the inner pages, the computer terminal of the start button (on pure white,
// which the button treats as transparent), the grey ball of the other buttons
// and the small equipment-rack picture of the about page.
//
// Everything is procedural and seeded, so a run reproduces the same files.
#include "picturekit.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using pk::clamp255;
using pk::fbm;
using pk::hash2;
using pk::mix;

// Film grain and a soft vignette, so a drawn scene reads as a photograph.
void grain(QImage& img, double amount, double vignette, int seed) {
    const double cx = img.width() / 2.0, cy = img.height() / 2.0;
    const double rmax = std::hypot(cx, cy);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const double n = (hash2(x, y, seed) - 0.5) * amount;
            const double v = 1.0 - vignette * std::pow(std::hypot(x - cx, y - cy) / rmax, 2.2);
            line[x] = qRgb(clamp255(qRed(line[x]) * v + n), clamp255(qGreen(line[x]) * v + n),
                           clamp255(qBlue(line[x]) * v + n));
        }
    }
}

// ---- title photograph -------------------------------------------------------

void sky(QImage& img, int horizon) {
    const QColor top(62, 112, 182), mid(150, 188, 228), low(214, 228, 238);
    for (int y = 0; y < horizon; ++y) {
        const double t = double(y) / horizon;
        const QColor base = t < 0.55 ? mix(top, mid, t / 0.55) : mix(mid, low, (t - 0.55) / 0.45);
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            // Cumulus: thresholded fractal noise, denser high in the sky and
            // thin behind the title lines.
            double c = fbm(x / 170.0, y / 90.0, 6, 11);
            const double band = (y > 160 && y < 310) ? 0.55 : 1.0;
            c = std::clamp((c - 0.52) * 3.2, 0.0, 1.0) * band * (1.0 - 0.5 * t);
            const double shade = 0.86 + 0.14 * fbm(x / 40.0, y / 25.0, 3, 29);
            const QColor cloud(clamp255(250 * shade), clamp255(250 * shade), clamp255(252 * shade));
            line[x] = mix(base, cloud, c).rgb();
        }
    }
}

void hills(QImage& img, int horizon) {
    // Two ridges in the haze, the nearer one wooded (a ragged top edge).
    struct Layer { double baseY, amp, scale, rag; QColor color; int seed; };
    const Layer layers[] = {
        {horizon - 30.0, 46, 210, 0, QColor(156, 174, 198), 5},
        {horizon - 6.0, 30, 120, 5, QColor(104, 128, 120), 7},
    };
    for (const Layer& l : layers) {
        for (int x = 0; x < img.width(); ++x) {
            const double ridge = fbm(x / l.scale, 0.5, 4, l.seed);
            const int top = int(l.baseY - l.amp * ridge - l.rag * fbm(x / 3.0, 0.5, 2, l.seed + 1));
            for (int y = std::max(0, top); y < horizon + 2; ++y) {
                // Haze thickens toward the foot of each ridge.
                const double haze = 0.25 * double(y - top) / std::max(1.0, horizon + 2.0 - top);
                const double tex = 0.93 + 0.1 * fbm(x / 6.0, y / 4.0, 2, l.seed + 2);
                const QColor c = mix(l.color, QColor(200, 214, 226), haze);
                img.setPixel(x, y, qRgb(clamp255(c.red() * tex), clamp255(c.green() * tex), clamp255(c.blue() * tex)));
            }
        }
    }
}

// A dirt road from the viewer to the exchange on the horizon.
void road(QImage& img, int horizon) {
    for (int y = horizon; y < img.height(); ++y) {
        const double t = double(y - horizon) / (img.height() - horizon);
        const double cx = 494 - 110 * t * t, half = 4 + 120 * t * t + 20 * t;
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = std::max(0, int(cx - half - 2)); x < std::min(img.width(), int(cx + half + 2)); ++x) {
            const double edge = std::clamp(half - std::abs(x - cx), 0.0, 2.0) / 2.0;
            const double ruts = 1.0 - 0.08 * std::exp(-std::pow((std::abs(x - cx) - half * 0.45) / (1 + 6 * t), 2));
            const double n = 0.88 + 0.2 * fbm(x / (3 + 20 * t), y / (2 + 8 * t), 3, 77);
            const QColor dirt(clamp255(182 * n * ruts), clamp255(168 * n * ruts), clamp255(140 * n * ruts));
            line[x] = mix(QColor(line[x]), dirt, edge).rgb();
        }
    }
}

void field(QImage& img, int horizon) {
    const QColor farC(150, 160, 118), nearC(126, 146, 74);
    for (int y = horizon; y < img.height(); ++y) {
        const double t = double(y - horizon) / (img.height() - horizon);
        const QColor base = mix(farC, nearC, std::pow(t, 0.7));
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        // Furrows and patches shrink toward the horizon.
        const double scale = 6 + 60 * t;
        for (int x = 0; x < img.width(); ++x) {
            const double patch = fbm(x / (scale * 4), y / (scale * 0.9), 4, 41);
            const double stripe = 0.5 + 0.5 * std::sin((x - img.width() * 0.45) / (2 + 30 * t) * 0.9 +
                                                        (y - horizon) * 0.02);
            const double v = 0.84 + 0.22 * patch + 0.05 * stripe * t;
            line[x] = qRgb(clamp255(base.red() * v), clamp255(base.green() * v), clamp255(base.blue() * v));
        }
    }
}

// The telephone exchange: a brick block with rows of windows and an antenna
// on the roof, small on the horizon.
void exchange(QPainter& p, int horizon) {
    const QRect body(430, horizon - 52, 128, 54);
    p.fillRect(body, QColor(168, 150, 132));
    p.fillRect(QRect(body.left(), body.top(), body.width(), 5), QColor(120, 110, 100));
    p.fillRect(QRect(body.right() - 34, body.top() - 16, 30, 16), QColor(150, 136, 122));
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 12; ++col)
            p.fillRect(QRect(body.left() + 6 + col * 10, body.top() + 10 + row * 11, 6, 6),
                       (row + col) % 5 == 0 ? QColor(222, 226, 210) : QColor(92, 104, 118));
    p.setPen(QPen(QColor(70, 70, 76), 1.2));
    const int ax = body.right() - 20;
    p.drawLine(QPointF(ax, body.top() - 16), QPointF(ax, body.top() - 44));
    p.setBrush(QColor(236, 236, 232));
    p.drawEllipse(QRectF(ax - 9, body.top() - 40, 7, 9));
}

// One lattice relay tower with microwave dishes, red and white bands and a
// lit spike.
void tower(QPainter& p, double cx, double baseY, double topY, double baseHalf, double topHalf, double k = 1.0) {
    p.setRenderHint(QPainter::Antialiasing);
    auto half = [&](double y) { return topHalf + (baseHalf - topHalf) * (y - topY) / (baseY - topY); };
    const int segments = k < 1 ? 10 : 14;
    const QColor steel(78, 80, 88), red(196, 58, 44), white(236, 236, 232);
    // Bands of aviation marking behind the lattice.
    for (int s = 0; s < segments; ++s) {
        const double y0 = topY + (baseY - topY) * s / segments, y1 = topY + (baseY - topY) * (s + 1) / segments;
        QPolygonF band;
        band << QPointF(cx - half(y0), y0) << QPointF(cx + half(y0), y0) << QPointF(cx + half(y1), y1)
             << QPointF(cx - half(y1), y1);
        QColor c = s % 2 == 0 ? red : white;
        c.setAlpha(s < 6 ? 70 : 0);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawPolygon(band);
    }
    for (int s = 0; s < segments; ++s) {
        const double y0 = topY + (baseY - topY) * s / segments, y1 = topY + (baseY - topY) * (s + 1) / segments;
        const QColor c = s < 6 ? (s % 2 == 0 ? red : QColor(210, 210, 206)) : steel;
        p.setPen(QPen(c, 2.2 * k));
        p.drawLine(QPointF(cx - half(y0), y0), QPointF(cx - half(y1), y1));
        p.drawLine(QPointF(cx + half(y0), y0), QPointF(cx + half(y1), y1));
        p.setPen(QPen(c.darker(110), 1.1 * k));
        p.drawLine(QPointF(cx - half(y0), y0), QPointF(cx + half(y1), y1));
        p.drawLine(QPointF(cx + half(y0), y0), QPointF(cx - half(y1), y1));
        p.drawLine(QPointF(cx - half(y1), y1), QPointF(cx + half(y1), y1));
        // The far leg, seen through the lattice.
        p.setPen(QPen(QColor(110, 112, 120, 150), 1.0));
        p.drawLine(QPointF(cx, y0), QPointF(cx, y1));
    }
    // Platforms.
    p.setPen(QPen(QColor(60, 60, 66), 2 * k));
    for (double f : {0.1, 0.3, 0.5}) {
        const double y = topY + (baseY - topY) * f;
        p.drawLine(QPointF(cx - half(y) - 9 * k, y), QPointF(cx + half(y) + 9 * k, y));
    }
    // Dishes: a drum with a pale face, turned to either side.
    auto dish = [&](double x, double y, double r, bool right) {
        p.save();
        p.translate(x, y);
        if (!right) p.scale(-1, 1);
        p.setPen(QPen(QColor(90, 92, 100), 1));
        p.setBrush(QColor(150, 152, 160));
        p.drawRect(QRectF(-2, -r * 0.55, r * 0.45, r * 1.1));
        QRadialGradient g(QPointF(r * 0.5, -r * 0.3), r * 1.4);
        g.setColorAt(0, QColor(250, 250, 248));
        g.setColorAt(1, QColor(176, 180, 188));
        p.setBrush(g);
        p.drawEllipse(QRectF(r * 0.3, -r, r * 0.6, r * 2));
        p.restore();
    };
    const double hgt = baseY - topY;
    dish(cx + half(topY + 0.14 * hgt) + 2 * k, topY + 0.14 * hgt, 15 * k, true);
    dish(cx - half(topY + 0.16 * hgt) - 2 * k, topY + 0.16 * hgt, 13 * k, false);
    dish(cx + half(topY + 0.34 * hgt) + 2 * k, topY + 0.34 * hgt, 17 * k, true);
    dish(cx - half(topY + 0.37 * hgt) - 2 * k, topY + 0.37 * hgt, 11 * k, false);
    // Panel antennas around the top and the spike with its light.
    p.setPen(QPen(QColor(70, 70, 76), 1));
    p.setBrush(QColor(226, 226, 222));
    for (int i = -1; i <= 1; ++i) p.drawRect(QRectF(cx + (i * 9 - 3) * k, topY - 6 * k, 6 * k, 22 * k));
    p.setPen(QPen(QColor(60, 60, 66), 2 * k));
    p.drawLine(QPointF(cx, topY - 6 * k), QPointF(cx, topY - 34 * k));
    QRadialGradient glow(QPointF(cx, topY - 36 * k), 8 * k);
    glow.setColorAt(0, QColor(255, 80, 60, 255));
    glow.setColorAt(1, QColor(255, 80, 60, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(cx, topY - 36 * k), 8 * k, 8 * k);
}

// A line of telephone poles running off to the horizon, wires sagging.
void poleLine(QPainter& p, int horizon) {
    p.setRenderHint(QPainter::Antialiasing);
    struct Pole { QPointF foot; double h; };
    std::vector<Pole> poles;
    // Vanishing toward (600, horizon): each pole is closer and larger.
    for (int i = 0; i < 7; ++i) {
        const double t = std::pow(0.62, i);
        poles.push_back({QPointF(600 + (790 - 600) * t + 10 * (1 - t), horizon + (560 - horizon) * t), 8 + 250 * t});
    }
    for (size_t i = 0; i < poles.size(); ++i) {
        const Pole& pl = poles[i];
        const double w = std::max(1.0, pl.h / 45);
        p.setPen(QPen(QColor(84, 64, 46), w, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(pl.foot, pl.foot - QPointF(0, pl.h));
        p.setPen(QPen(QColor(70, 56, 40), std::max(1.0, w * 0.7)));
        const QPointF top = pl.foot - QPointF(0, pl.h * 0.93);
        p.drawLine(top - QPointF(pl.h * 0.14, 0), top + QPointF(pl.h * 0.14, 0));
    }
    p.setPen(QPen(QColor(40, 40, 44, 200), 1.0));
    p.setBrush(Qt::NoBrush);
    for (int wire = -1; wire <= 1; wire += 2)
        for (size_t i = 0; i + 1 < poles.size(); ++i) {
            const Pole &a = poles[i], &b = poles[i + 1];
            const QPointF pa = a.foot - QPointF(-wire * a.h * 0.12, a.h * 0.93);
            const QPointF pb = b.foot - QPointF(-wire * b.h * 0.12, b.h * 0.93);
            QPainterPath path(pa);
            const QPointF mid = (pa + pb) / 2 + QPointF(0, 4 + a.h * 0.08);
            path.quadTo(mid, pb);
            p.drawPath(path);
        }
}

void title(pk::Canvas& c) {
    const int horizon = 392;
    QImage& img = c.image();
    sky(img, horizon);
    hills(img, horizon);
    field(img, horizon);
    road(img, horizon);
    QPainter& p = c.painter();
    exchange(p, horizon);
    // A distant mast on the right and the main tower on the left.
    tower(p, 690, horizon - 18, 262, 7, 1.5, 0.45);
    tower(p, 96, horizon + 44, 58, 46, 9);
    poleLine(p, horizon);
    grain(c.image(), 10, 0.22, 3);
}

// ---- framed stone -------------------------------------------------------------

// Granite: a cloudy ground, crystals and a few darker veins. `base` is the
// darkest ground, `cloud` how far the clouds lighten it, `strength` scales
// crystals, veins and specks (1: the stone of the inner pages).
void granite(QImage& img, double base, double cloud, double strength) {
    const int W = img.width(), H = img.height();
    for (int y = 0; y < H; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < W; ++x) {
            const double ground = fbm(x / 140.0, y / 140.0, 5, 101);
            const double grainV = fbm(x / 5.0, y / 5.0, 2, 202);
            const double vein = std::abs(fbm(x / 220.0, y / 90.0, 5, 303) - 0.5);
            double v = base + cloud * ground + strength * 30 * (grainV - 0.5);
            if (vein < 0.018) v -= strength * 26 * (1 - vein / 0.018);
            const double speck = hash2(x, y, 404);
            if (speck > 0.985) v += strength * 40;
            else if (speck < 0.02) v -= strength * 45;
            line[x] = qRgb(clamp255(v * 1.03), clamp255(v * 1.0), clamp255(v * 0.95));
        }
    }
}

// The frame of a stone page: a bevelled rim, light from the upper left, and
// a groove.
void stoneFrame(QImage& img) {
    const int W = img.width(), H = img.height(), frame = 16;
    for (int y = 0; y < H; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < W; ++x) {
            const int d = std::min({x, y, W - 1 - x, H - 1 - y});
            double k = 1.0;
            if (d < frame) {
                const bool lit = (x < y ? x : y) == d && (x < W - 1 - x || y < H - 1 - y) &&
                                 !(d == W - 1 - x || d == H - 1 - y);
                k = lit ? 1.32 - 0.012 * d : 0.62 + 0.01 * d;
            } else if (d < frame + 3) {
                k = d == frame ? 0.55 : 0.8;
            }
            line[x] = qRgb(clamp255(qRed(line[x]) * k), clamp255(qGreen(line[x]) * k), clamp255(qBlue(line[x]) * k));
        }
    }
}

void stone(pk::Canvas& c) {
    QImage& img = c.image();
    granite(img, 108, 44, 1);
    stoneFrame(img);
    grain(img, 6, 0.12, 9);
}

// The results page: a pale, calm stone on which the dark captions read, and
// sunken dark windows where the lime values stand, as on a scoreboard: the
// surname (room for 15 wide letters, short of "Время начала :"), the group
// (5 letters, short of "Время окончания :"), and the two counts.
void results(pk::Canvas& c) {
    QImage& img = c.image();
    granite(img, 224, 16, 0.3);
    stoneFrame(img);
    grain(img, 4, 0.05, 9);
    QPainter& p = c.painter();
    p.setRenderHint(QPainter::Antialiasing);
    const QColor glass(24, 32, 36);
    for (const QRectF r : {QRectF(156, 124, 306, 40), QRectF(156, 166, 150, 40), QRectF(532, 228, 70, 92)}) {
        // Sunken: dark upper and left rim, light lower and right rim.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 170));
        p.drawRoundedRect(r.adjusted(-1, -1, 3, 3), 7, 7);
        p.setBrush(QColor(70, 66, 60));
        p.drawRoundedRect(r.adjusted(-3, -3, 1, 1), 7, 7);
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, glass.darker(130));
        g.setColorAt(1, glass);
        p.setBrush(g);
        p.drawRoundedRect(r, 6, 6);
    }
    c.end();
}

// ---- terminal ---------------------------------------------------------------

// Pure white is the transparent colour of the button: nothing but the
// background may be 255,255,255.
void terminal(pk::Canvas& c) {
    const int W = c.width(), H = c.height();
    c.fill(Qt::white);
    QPainter& p = c.painter();
    const QColor shell(214, 208, 192), shellDark(150, 144, 130), edge(96, 92, 84);

    // System unit on the left.
    QLinearGradient ug(0, 0, 60, 0);
    ug.setColorAt(0, shell.lighter(104));
    ug.setColorAt(1, shellDark);
    p.setPen(QPen(edge, 1.2));
    p.setBrush(ug);
    p.drawRoundedRect(QRectF(8, 30, 54, 118), 4, 4);
    p.setBrush(QColor(120, 116, 106));
    for (int i = 0; i < 2; ++i) p.drawRect(QRectF(15, 42 + i * 14, 40, 8));
    p.setBrush(QColor(60, 60, 60));
    p.drawRect(QRectF(30, 74, 18, 3));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 190, 60));
    p.drawEllipse(QRectF(17, 132, 5, 5));
    p.setBrush(QColor(230, 150, 40));
    p.drawEllipse(QRectF(26, 132, 5, 5));

    // Monitor, its screen where the caption sits.
    const QRectF body(72, 14, 128, 112);
    QLinearGradient mg(body.topLeft(), body.bottomRight());
    mg.setColorAt(0, shell.lighter(106));
    mg.setColorAt(1, shellDark);
    p.setPen(QPen(edge, 1.4));
    p.setBrush(mg);
    p.drawRoundedRect(body, 9, 9);
    const QRectF bezel = body.adjusted(9, 9, -9, -20);
    p.setBrush(QColor(70, 72, 70));
    p.setPen(QPen(QColor(60, 58, 54), 1));
    p.drawRoundedRect(bezel, 6, 6);
    const QRectF screen = bezel.adjusted(4, 4, -4, -4);
    QRadialGradient sg(screen.center() - QPointF(10, 8), screen.width() * 0.75);
    sg.setColorAt(0, QColor(214, 236, 220));
    sg.setColorAt(1, QColor(150, 188, 166));
    p.setBrush(sg);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(screen, 8, 8);
    // Scan lines, faint.
    p.setPen(QPen(QColor(120, 160, 136, 40), 1));
    for (double y = screen.top() + 2; y < screen.bottom(); y += 3) p.drawLine(QPointF(screen.left() + 3, y), QPointF(screen.right() - 3, y));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 180, 60));
    p.drawEllipse(QRectF(body.right() - 22, body.bottom() - 14, 5, 5));
    p.setBrush(QColor(120, 116, 106));
    p.drawRect(QRectF(body.left() + 14, body.bottom() - 13, 40, 3));

    // Stand.
    p.setPen(QPen(edge, 1.2));
    p.setBrush(shellDark);
    p.drawRect(QRectF(126, 126, 22, 10));
    p.setBrush(shell);
    p.drawRoundedRect(QRectF(104, 134, 66, 7), 3, 3);

    // Keyboard in front, seen from above and in front.
    QPolygonF kb;
    kb << QPointF(34, 150) << QPointF(190, 150) << QPointF(202, 180) << QPointF(22, 180);
    QLinearGradient kg(0, 150, 0, 180);
    kg.setColorAt(0, shell.lighter(104));
    kg.setColorAt(1, shellDark);
    p.setBrush(kg);
    p.setPen(QPen(edge, 1.2));
    p.drawPolygon(kb);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(132, 126, 114));
    for (int row = 0; row < 4; ++row) {
        const double y = 153 + row * 6.5;
        const double l = 38 - row * 3.0 + 3, r = 186 + row * 3.0 - 3;
        const int keys = 16;
        const double kw = (r - l) / keys;
        for (int k = 0; k < keys; ++k) {
            if (row == 3 && k > 3 && k < 12) continue;
            p.drawRect(QRectF(l + k * kw + 0.6, y, kw - 1.4, 4.6));
        }
        if (row == 3) p.drawRect(QRectF(l + 4 * kw + 0.6, y, kw * 8 - 1.4, 4.6));
    }
    // Cable from keyboard to the unit.
    p.setPen(QPen(QColor(80, 78, 72), 1.6));
    p.setBrush(Qt::NoBrush);
    QPainterPath cable(QPointF(40, 150));
    cable.cubicTo(QPointF(40, 142), QPointF(46, 150), QPointF(46, 148));
    p.drawPath(cable);
    QImage& img = c.image();

    // Anti-aliased rims that are nearly white would show as a pale fringe
    // once white turns transparent: they go to the background.
    for (int y = 0; y < H; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < W; ++x)
            if (std::min({qRed(line[x]), qGreen(line[x]), qBlue(line[x])}) >= 236) line[x] = qRgb(255, 255, 255);
    }
}

// ---- ball -------------------------------------------------------------------

void ball(pk::Canvas& c) {
    const double S = c.width();
    pk::shadedOval(c, {{0.36, 0.3}, {0.32, 0.26}, 0.72,
                       {{0.0, QColor(250, 250, 250)}, {0.25, QColor(214, 214, 216)},
                        {0.7, QColor(150, 150, 154)}, {1.0, QColor(86, 86, 92)}},
                       QColor(70, 70, 76)});
    QPainter& p = c.painter();
    // Light bounced from below.
    QRadialGradient r(QPointF(S * 0.6, S * 0.95), S * 0.4);
    r.setColorAt(0, QColor(200, 200, 204, 90));
    r.setColorAt(1, QColor(200, 200, 204, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(r);
    p.drawEllipse(QRectF(3, 3, S - 6, S - 6));
}

// ---- about picture ------------------------------------------------------------

// An equipment rack of the exchange: shelves of boards with their lamps and
// patch cords.
// Drawn at twice the size and scaled down, for fine lamps and cords.
void rack(pk::Canvas& c) {
    const int W = c.width() * 2, H = c.height() * 2;
    QImage img(W, H, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bg(0, 0, 0, H);
    bg.setColorAt(0, QColor(40, 48, 72));
    bg.setColorAt(1, QColor(18, 22, 36));
    p.fillRect(img.rect(), bg);
    const QRectF frame(14, 10, W - 28, H - 20);
    p.setPen(QPen(QColor(30, 30, 34), 2));
    p.setBrush(QColor(70, 74, 82));
    p.drawRect(frame);
    QRandomGenerator rng(7);
    const int shelves = 7;
    const double sh = (frame.height() - 16) / shelves;
    for (int s = 0; s < shelves; ++s) {
        const QRectF shelf(frame.left() + 8, frame.top() + 8 + s * sh, frame.width() - 16, sh - 4);
        p.setPen(QPen(QColor(40, 40, 46), 1));
        p.setBrush(QColor(182, 184, 176));
        p.drawRect(shelf);
        const int boards = 9;
        const double bw = shelf.width() / boards;
        for (int b = 0; b < boards; ++b) {
            const QRectF board(shelf.left() + b * bw + 1, shelf.top() + 2, bw - 2, shelf.height() - 4);
            p.setBrush(QColor(150, 154, 148));
            p.setPen(QPen(QColor(96, 98, 94), 1));
            p.drawRect(board);
            const int lamp = rng.bounded(10);
            p.setPen(Qt::NoPen);
            p.setBrush(lamp < 6 ? QColor(40, 210, 70) : lamp < 8 ? QColor(240, 170, 30) : QColor(220, 50, 40));
            p.drawEllipse(QPointF(board.center().x(), board.top() + 5), 2.2, 2.2);
        }
    }
    // Patch cords hanging across the shelves.
    const QColor cords[] = {QColor(230, 200, 40), QColor(40, 120, 220), QColor(220, 70, 50), QColor(240, 240, 236)};
    for (int c = 0; c < 6; ++c) {
        const double x0 = frame.left() + 16 + rng.bounded(int(frame.width() - 32));
        const double x1 = frame.left() + 16 + rng.bounded(int(frame.width() - 32));
        const double y0 = frame.top() + 20 + rng.bounded(int(frame.height() / 2));
        const double y1 = y0 + 30 + rng.bounded(60);
        QPainterPath path(QPointF(x0, y0));
        path.cubicTo(QPointF(x0, y0 + 40), QPointF(x1, y1 + 40), QPointF(x1, y1));
        p.setPen(QPen(cords[c % 4], 2.2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    p.end();
    c.image() = img.scaled(c.width(), c.height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

#define SET "isuplab/main/pictures"
PK_PICTURE_EX(SET, "title.jpg", 794, 590, title, 88, true);
PK_PICTURE_EX(SET, "stone.jpg", 794, 590, stone, 86, true);
PK_PICTURE_EX(SET, "results.jpg", 794, 590, results, 88, true);
PK_PICTURE_EX(SET, "terminal.png", 209, 185, terminal, -1, true);
PK_PICTURE(SET, "ball.png", 128, 128, ball);
PK_PICTURE_EX(SET, "about.png", 79, 116, rack, -1, true);
