// The pictures of the mtp2labs shell windows: the splash, the background of
// the work-choice and test windows, the ovals beside the registration, the
// toolbar pictures (40x40, so they stay crisp when shown at 20x20), the
// button glyphs and the illustrations of the about and result windows.
#include "picturekit.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <random>

namespace {

using pk::Canvas;

// The random pictures draw from one seeded stream, in the order they were
// first drawn in: each starts where the one before it left off, so every
// picture comes out the same whether it is drawn alone or with the others.
// A draw takes two numbers of the engine (53 bits of a double).
enum class Before : unsigned long long {
    Background = 0,
    Ovals1 = 532ull * 346 + 9 * 5 * 4,   // the background's grain and words
    Ovals2 = Ovals1 + 5 * 4,             // five ovals, four draws each
    About = Ovals2 + 5 * 4,
};

std::mt19937 stream(Before draws) {
    std::mt19937 rng(20020907);
    rng.discard(2 * static_cast<unsigned long long>(draws));
    return rng;
}

double uniform(std::mt19937& rng, double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); }

// Fine grain over a flat colour: the look of a printed texture.
void grain(std::mt19937& rng, QImage& img, int amount) {
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const int d = int(uniform(rng, -amount, amount));
            const QRgb c = line[x];
            line[x] = qRgba(qBound(0, qRed(c) + d, 255), qBound(0, qGreen(c) + d, 255),
                            qBound(0, qBlue(c) + d, 255), qAlpha(c));
        }
    }
}

// Text pressed into the surface: a light edge below right, a dark one above left.
void engrave(QPainter& p, QPointF at, double angle, const QFont& f, const QString& text, int strength) {
    p.save();
    p.translate(at);
    p.rotate(angle);
    p.setFont(f);
    p.setPen(QColor(255, 255, 255, strength));
    p.drawText(QPointF(1, 1), text);
    p.setPen(QColor(0, 0, 0, strength + 30));
    p.drawText(QPointF(-1, -1), text);
    p.setPen(QColor(0, 40, 20, strength));
    p.drawText(QPointF(0, 0), text);
    p.restore();
}

// Dark green background with engraved abbreviations of the field, shared
// by the work-choice window and the test window.
void background(Canvas& c) {
    std::mt19937 rng = stream(Before::Background);
    QImage& img = c.image();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(QPointF(266, 150), 420);
    g.setColorAt(0, QColor(0x1E, 0x5A, 0x3C));
    g.setColorAt(1, QColor(0x0B, 0x2E, 0x1E));
    p.fillRect(img.rect(), g);
    p.end();
    grain(rng, img, 9);
    p.begin(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const char* words[] = {"ОКС №7", "MTP", "ISUP", "SCCP", "TCAP", "MSU", "LSSU", "FISU", "ЗНСЕ",
                           "ЗпСЕ", "ЗСЕ", "SS7", "STP", "ПС", "ТПС", "Q.703", "Q.704", "ИКМ", "ЦСИО",
                           "ISDN", "ПЦП", "BSN", "FSN", "SIO", "SIF", "CK", "LI", "ОПН", "ППН"};
    const int n = int(sizeof words / sizeof *words);
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 5; ++col) {
            const QString w = QString::fromUtf8(words[(row * 5 + col * 3) % n]);
            const QPointF at(col * 112 + uniform(rng, -10, 30) - (row % 2) * 40, row * 42 + uniform(rng, 10, 30));
            engrave(p, at, uniform(rng, -14, 14), pk::font({pk::Font::Heavy, double(int(uniform(rng, 15, 26))), true}), w, 24);
        }
    }
    // A thin signalling link running through, a hint of the subject.
    QPen link(QColor(255, 255, 255, 22), 2, Qt::DashLine);
    p.setPen(link);
    p.drawLine(QPointF(0, 330), QPointF(532, 300));
}

// Overlapping translucent ovals in warm and cool colours.
void ovals(Canvas& c, std::mt19937 rng, std::initializer_list<QColor> colours) {
    QImage& img = c.image();
    const int w = img.width(), h = img.height();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    int i = 0;
    for (const QColor& c : colours) {
        const double rw = uniform(rng, w * 0.35, w * 0.62), rh = uniform(rng, h * 0.22, h * 0.42);
        const double cx = uniform(rng, rw / 2 + 3, w - rw / 2 - 3), cy = 12 + rh / 2 + (h - 24 - rh) * i / 5.0;
        p.save();
        p.translate(cx, cy);
        p.rotate(uniform(rng, -35, 35));
        QRadialGradient rg(QPointF(-rw / 6, -rh / 6), rw / 1.6);
        QColor light = c.lighter(160);
        light.setAlpha(200);
        QColor deep = c;
        deep.setAlpha(150);
        rg.setColorAt(0, light);
        rg.setColorAt(1, deep);
        p.setBrush(rg);
        p.setPen(QPen(c.darker(150), 1.5));
        p.drawEllipse(QPointF(0, 0), rw / 2, rh / 2);
        p.restore();
        ++i;
    }
}

// The splash: the cycle's title, a large extruded "ОКС №7" and the year.
void splash(Canvas& c) {
    QImage& img = c.image();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 219);
    sky.setColorAt(0, QColor(0x10, 0x24, 0x5C));
    sky.setColorAt(1, QColor(0x04, 0x0A, 0x24));
    p.fillRect(img.rect(), sky);
    // Concentric waves from a signalling point in the corner.
    for (int r = 30; r < 420; r += 22) {
        p.setPen(QPen(QColor(0x60, 0x9C, 0xFF, 60 - r / 9), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(340, 200), r, r * 0.8);
    }
    // A chain of signal units along the bottom.
    for (int i = 0; i < 9; ++i) {
        QRectF u(14 + i * 40, 184, 30, 12);
        p.setPen(QPen(QColor(0xFF, 0xC0, 0x60), 1));
        p.setBrush(QColor(0xFF, 0x80, 0x40, 120 + (i % 3) * 40));
        p.drawRect(u);
    }
    p.setFont(pk::font({pk::Font::Serif, 22, true, true}));
    p.setPen(QColor(0xFF, 0xE8, 0xB0));
    p.drawText(QRectF(0, 10, 377, 34), Qt::AlignCenter, QStringLiteral("Цикл лабораторных работ"));
    p.setPen(QPen(QColor(0xFF, 0xC0, 0x60, 160), 1));
    p.drawLine(QPointF(70, 46), QPointF(307, 46));

    // The big extruded title: layers stepping back and down.
    QFont big = pk::font({pk::Font::Heavy, 70, true});
    QPainterPath path;
    const QString title = QStringLiteral("ОКС №7");
    path.addText(0, 0, big, title);
    const QRectF b = path.boundingRect();
    const QPointF origin((377 - b.width()) / 2 - b.left() - 6, 140);
    for (int d = 9; d >= 1; --d) {
        p.save();
        p.translate(origin + QPointF(d, d * 0.8));
        const int shade = 0x50 + (9 - d) * 8;
        p.fillPath(path, QColor(shade, shade / 3, 0x08));
        p.restore();
    }
    p.save();
    p.translate(origin);
    QLinearGradient face(0, b.top(), 0, b.bottom());
    face.setColorAt(0, QColor(0xFF, 0xE0, 0x70));
    face.setColorAt(0.55, QColor(0xFF, 0x90, 0x30));
    face.setColorAt(1, QColor(0xD0, 0x50, 0x10));
    p.fillPath(path, face);
    p.setPen(QPen(QColor(0x70, 0x28, 0x00), 1.2));
    p.drawPath(path);
    p.restore();

    p.setFont(pk::font({pk::Font::Sans, 20, true}));
    p.setPen(QColor(0xB0, 0xD0, 0xFF));
    p.drawText(QRectF(0, 150, 377, 28), Qt::AlignCenter, QStringLiteral("2002"));
    p.setPen(QPen(QColor(0x60, 0x9C, 0xFF), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1, 1, 375, 217));
}

// Toolbar pictures, 40x40 so they stay crisp when shown at 20x20.
void toolTheory(Canvas& c) {
    QImage& img = c.image();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x30, 0x20, 0x60), 1.6));
    // An open book: two pages bent to the spine.
    QPainterPath left, right;
    left.moveTo(20, 10); left.cubicTo(14, 6, 7, 7, 3, 9); left.lineTo(3, 32);
    left.cubicTo(8, 30, 14, 30, 20, 34); left.closeSubpath();
    right.moveTo(20, 10); right.cubicTo(26, 6, 33, 7, 37, 9); right.lineTo(37, 32);
    right.cubicTo(32, 30, 26, 30, 20, 34); right.closeSubpath();
    p.setBrush(QColor(0xFF, 0xFF, 0xF0));
    p.drawPath(left);
    p.drawPath(right);
    p.setPen(QPen(QColor(0x40, 0x60, 0xC0), 1.2));
    for (int i = 0; i < 5; ++i) {
        p.drawLine(QPointF(6, 14 + i * 3.6), QPointF(17, 15 + i * 3.6));
        p.drawLine(QPointF(23, 15 + i * 3.6), QPointF(34, 14 + i * 3.6));
    }
    p.setPen(QPen(QColor(0xC0, 0x20, 0x20), 2));
    p.drawLine(QPointF(20, 10), QPointF(20, 34));
}

void toolTest(Canvas& c) {
    QImage& img = c.image();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x50, 0x30, 0x10), 1.5));
    p.setBrush(QColor(0xC8, 0x8C, 0x4C));
    p.drawRoundedRect(QRectF(6, 4, 28, 34), 3, 3);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 9, 22, 26));
    p.setBrush(QColor(0x90, 0x90, 0x90));
    p.drawRoundedRect(QRectF(14, 2, 12, 6), 2, 2);
    for (int i = 0; i < 3; ++i) {
        const double y = 14 + i * 7;
        p.setPen(QPen(QColor(0x10, 0x90, 0x20), 2.2));
        p.drawPolyline(QPolygonF({QPointF(11, y), QPointF(13, y + 2.5), QPointF(17, y - 2)}));
        p.setPen(QPen(QColor(0x40, 0x40, 0x80), 1.4));
        p.drawLine(QPointF(19, y + 0.5), QPointF(28, y + 0.5));
    }
}

void toolGrade(Canvas& c) {
    QImage& img = c.image();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Ribbon tails, then a gold medal with the top grade on it.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xD0, 0x20, 0x30));
    p.drawPolygon(QPolygonF({QPointF(12, 24), QPointF(7, 38), QPointF(13, 35), QPointF(17, 39), QPointF(20, 26)}));
    p.setBrush(QColor(0x20, 0x40, 0xC0));
    p.drawPolygon(QPolygonF({QPointF(28, 24), QPointF(33, 38), QPointF(27, 35), QPointF(23, 39), QPointF(20, 26)}));
    QRadialGradient gold(QPointF(16, 11), 18);
    gold.setColorAt(0, QColor(0xFF, 0xF4, 0xA0));
    gold.setColorAt(1, QColor(0xD0, 0x90, 0x10));
    p.setBrush(gold);
    p.setPen(QPen(QColor(0x80, 0x50, 0x00), 1.4));
    p.drawEllipse(QPointF(20, 17), 14, 14);
    p.setFont(pk::font({pk::Font::Heavy, 19, true}));
    p.setPen(QColor(0x80, 0x10, 0x10));
    p.drawText(QRectF(6, 3, 28, 28), Qt::AlignCenter, QStringLiteral("5"));
}

void toolAbout(Canvas& c) {
    QImage& img = c.image();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient blue(QPointF(15, 12), 24);
    blue.setColorAt(0, QColor(0x90, 0xC0, 0xFF));
    blue.setColorAt(1, QColor(0x10, 0x40, 0xB0));
    p.setBrush(blue);
    p.setPen(QPen(QColor(0x08, 0x20, 0x60), 1.4));
    p.drawEllipse(QPointF(20, 20), 17, 17);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(20, 11.5), 2.8, 2.8);
    p.drawRoundedRect(QRectF(17.3, 17, 5.4, 15), 1.5, 1.5);
}

void toolExit(Canvas& c) {
    QImage& img = c.image();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A door standing open, and an arrow leaving through it.
    p.setPen(QPen(QColor(0x40, 0x28, 0x10), 1.5));
    p.setBrush(QColor(0x70, 0x70, 0x70));
    p.drawRect(QRectF(5, 4, 20, 33));
    p.setBrush(QColor(0xB0, 0x70, 0x30));
    p.drawPolygon(QPolygonF({QPointF(5, 4), QPointF(16, 8), QPointF(16, 39), QPointF(5, 37)}));
    p.setBrush(QColor(0xFF, 0xD0, 0x40));
    p.drawEllipse(QPointF(13.5, 22), 1.4, 1.4);
    p.setPen(QPen(QColor(0x10, 0x90, 0x20), 3.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(20, 21), QPointF(35, 21));
    p.drawPolyline(QPolygonF({QPointF(29, 15), QPointF(35, 21), QPointF(29, 27)}));
}

// The link lab: two points' time lines and units crossing between them.
void toolLink(Canvas& c) {
    QImage& img = c.image();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6, 4), QPointF(6, 37));
    p.drawLine(QPointF(34, 4), QPointF(34, 37));
    auto unit = [&p](QPointF from, QPointF to, const QColor& colour) {
        p.setPen(QPen(colour, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(from, to);
        const QPointF back = from.x() < to.x() ? QPointF(-6, -1) : QPointF(6, -1);
        p.drawPolyline(QPolygonF({to + back + QPointF(0, -3), to, to + back + QPointF(0, 4)}));
    };
    unit(QPointF(7, 8), QPointF(33, 17), QColor(0x10, 0x80, 0x20));
    unit(QPointF(33, 21), QPointF(7, 30), QColor(0x10, 0x40, 0xB0));
}

// Button glyphs, 16x16: the check mark of the OK button, the arrow of "Далее".
void ok(Canvas& c) {
    QImage& ok = c.image();
    QPainter p(&ok);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x00, 0x80, 0x00), 2.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(2.5, 8.5), QPointF(6.5, 12.5), QPointF(13.5, 3.5)}));
}

void next(Canvas& c) {
    QImage& next = c.image();
    QPainter p(&next);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x00, 0x50, 0x00), 1));
    p.setBrush(QColor(0x20, 0xA0, 0x30));
    p.drawPolygon(QPolygonF({QPointF(1.5, 5.5), QPointF(8.5, 5.5), QPointF(8.5, 1.5), QPointF(14.5, 8),
                             QPointF(8.5, 14.5), QPointF(8.5, 10.5), QPointF(1.5, 10.5)}));
}

// Clip art for the about window: a snowman in a wooden frame.
void about(Canvas& c) {
    std::mt19937 rng = stream(Before::About);
    QImage& img = c.image();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Frame.
    QLinearGradient wood(0, 0, 177, 241);
    wood.setColorAt(0, QColor(0xA8, 0x6A, 0x30));
    wood.setColorAt(0.5, QColor(0xD8, 0x9E, 0x58));
    wood.setColorAt(1, QColor(0x80, 0x48, 0x18));
    p.fillRect(img.rect(), wood);
    p.setPen(QPen(QColor(0x50, 0x28, 0x08), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1, 1, 175, 239));
    p.drawRect(QRectF(11, 11, 155, 219));
    const QRectF scene(12, 12, 153, 217);
    QLinearGradient sky(0, scene.top(), 0, scene.bottom());
    sky.setColorAt(0, QColor(0x2A, 0x4C, 0x9A));
    sky.setColorAt(0.7, QColor(0x9C, 0xC4, 0xF0));
    p.fillRect(scene, sky);
    p.setClipRect(scene);
    // Snowy ground.
    QPainterPath ground;
    ground.moveTo(scene.left(), 190);
    ground.cubicTo(60, 176, 120, 200, scene.right(), 184);
    ground.lineTo(scene.right(), scene.bottom());
    ground.lineTo(scene.left(), scene.bottom());
    p.fillPath(ground, QColor(0xF4, 0xF8, 0xFF));
    // Moon.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xF6, 0xC0));
    p.drawEllipse(QPointF(140, 36), 11, 11);
    // The snowman: three balls shaded from the moon side.
    auto ball = [&](QPointF c, double r) {
        QRadialGradient g(c + QPointF(r * 0.35, -r * 0.35), r * 1.3);
        g.setColorAt(0, Qt::white);
        g.setColorAt(1, QColor(0xB8, 0xC8, 0xE8));
        p.setBrush(g);
        p.setPen(QPen(QColor(0x80, 0x90, 0xB0), 1));
        p.drawEllipse(c, r, r);
    };
    ball(QPointF(86, 178), 34);
    ball(QPointF(86, 128), 25);
    ball(QPointF(86, 88), 18);
    // Bucket hat.
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
    p.setBrush(QColor(0x50, 0x60, 0x70));
    p.drawPolygon(QPolygonF({QPointF(72, 75), QPointF(100, 75), QPointF(96, 56), QPointF(76, 56)}));
    p.drawRect(QRectF(68, 73, 36, 4));
    // Face: coal eyes, carrot nose, smile.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x20, 0x20, 0x20));
    p.drawEllipse(QPointF(80, 84), 2.2, 2.2);
    p.drawEllipse(QPointF(92, 84), 2.2, 2.2);
    for (int i = 0; i < 5; ++i) p.drawEllipse(QPointF(78 + i * 4, 96 + (i == 0 || i == 4 ? -1.5 : 0.5)), 1.3, 1.3);
    p.setBrush(QColor(0xF0, 0x78, 0x10));
    p.drawPolygon(QPolygonF({QPointF(86, 88), QPointF(86, 93), QPointF(104, 92)}));
    // Scarf.
    p.setBrush(QColor(0xD0, 0x20, 0x20));
    p.drawRoundedRect(QRectF(70, 102, 33, 7), 3, 3);
    p.drawRoundedRect(QRectF(92, 104, 7, 20), 3, 3);
    // Buttons and twig arms.
    p.setBrush(QColor(0x20, 0x20, 0x20));
    for (int i = 0; i < 3; ++i) p.drawEllipse(QPointF(86, 118 + i * 10), 2.2, 2.2);
    p.setPen(QPen(QColor(0x5A, 0x34, 0x10), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(63, 122), QPointF(36, 104));
    p.drawLine(QPointF(44, 109), QPointF(40, 98));
    p.drawLine(QPointF(109, 122), QPointF(136, 102));
    p.drawLine(QPointF(128, 108), QPointF(138, 110));
    // Snowflakes.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (int i = 0; i < 60; ++i)
        p.drawEllipse(QPointF(uniform(rng, scene.left(), scene.right()), uniform(rng, scene.top(), 200)), uniform(rng, 0.7, 1.8),
                      uniform(rng, 0.7, 1.8));
}

// The humorous illustration of the result window: a learned owl on a pile
// of signalling textbooks, reading out the verdict.
void result(Canvas& canvas) {
    QImage& img = canvas.image();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient wall(0, 0, 0, 347);
    wall.setColorAt(0, QColor(0xFF, 0xF6, 0xE0));
    wall.setColorAt(1, QColor(0xF0, 0xD8, 0xB0));
    p.fillRect(img.rect(), wall);
    // A school board behind.
    p.setPen(QPen(QColor(0x70, 0x48, 0x20), 5));
    p.setBrush(QColor(0x24, 0x50, 0x38));
    p.drawRect(QRectF(18, 22, 245, 92));
    p.setFont(pk::font({pk::Font::Serif, 17, false, true}));
    p.setPen(QColor(0xF0, 0xF0, 0xE0));
    p.drawText(QRectF(28, 30, 225, 26), Qt::AlignLeft, QStringLiteral("FSN = BSN + 1 ?"));
    p.drawText(QRectF(28, 56, 225, 26), Qt::AlignLeft, QStringLiteral("F  CK  SIF  SIO  LI"));
    p.drawText(QRectF(28, 82, 225, 26), Qt::AlignLeft, QStringLiteral("ПЦП ≠ основной метод"));

    // Books.
    struct Book { const char* title; QColor colour; double width; double shift; };
    const Book books[] = {{"Q.703", QColor(0x90, 0x20, 0x20), 170, 0},
                          {"ОКС №7", QColor(0x20, 0x40, 0x90), 156, 8},
                          {"MTP-2", QColor(0x20, 0x70, 0x30), 162, -4}};
    double y = 322;
    for (const Book& b : books) {
        const QRectF r(140 - b.width / 2 + b.shift, y - 20, b.width, 20);
        p.setPen(QPen(b.colour.darker(160), 1.4));
        p.setBrush(b.colour);
        p.drawRoundedRect(r, 3, 3);
        p.setPen(QPen(QColor(0xF0, 0xD0, 0x60), 1));
        p.drawLine(r.topLeft() + QPointF(10, 4), r.bottomLeft() + QPointF(10, -4));
        p.setFont(pk::font({pk::Font::Heavy, 12, true}));
        p.drawText(r, Qt::AlignCenter, QString::fromUtf8(b.title));
        y -= 21;
    }
    // The owl.
    const QPointF c(140, 214);
    p.setPen(QPen(QColor(0x50, 0x30, 0x10), 2));
    QRadialGradient body(c + QPointF(-10, -20), 70);
    body.setColorAt(0, QColor(0xC8, 0x96, 0x5A));
    body.setColorAt(1, QColor(0x80, 0x54, 0x24));
    p.setBrush(body);
    p.drawEllipse(c, 46, 54);
    p.setBrush(QColor(0xF0, 0xDC, 0xB4));
    p.drawEllipse(c + QPointF(0, 18), 28, 30);
    // Breast feathers.
    p.setPen(QPen(QColor(0xB0, 0x88, 0x50), 1.4));
    for (int r = 0; r < 3; ++r)
        for (int k = -1; k <= 1; ++k)
            p.drawArc(QRectF(c.x() + k * 14 - 6 + (r % 2) * 7, c.y() + 6 + r * 11, 12, 8), 200 * 16, 140 * 16);
    // Ear tufts and the head.
    p.setPen(QPen(QColor(0x50, 0x30, 0x10), 2));
    p.setBrush(QColor(0x80, 0x54, 0x24));
    p.drawPolygon(QPolygonF({QPointF(104, 160), QPointF(98, 128), QPointF(122, 152)}));
    p.drawPolygon(QPolygonF({QPointF(176, 160), QPointF(182, 128), QPointF(158, 152)}));
    // Mortarboard.
    p.setBrush(QColor(0x20, 0x20, 0x28));
    p.drawPolygon(QPolygonF({QPointF(100, 142), QPointF(140, 128), QPointF(180, 142), QPointF(140, 156)}));
    p.drawRect(QRectF(122, 146, 36, 8));
    p.setPen(QPen(QColor(0xF0, 0xC0, 0x20), 2));
    p.drawLine(QPointF(140, 142), QPointF(172, 152));
    p.drawLine(QPointF(172, 152), QPointF(174, 168));
    // Eyes with round glasses; one eyebrow raised.
    for (int s : {-1, 1}) {
        const QPointF e = c + QPointF(s * 18, -22);
        p.setPen(QPen(QColor(0x50, 0x30, 0x10), 1.5));
        p.setBrush(Qt::white);
        p.drawEllipse(e, 14, 14);
        p.setBrush(QColor(0xF0, 0xA0, 0x10));
        p.drawEllipse(e + QPointF(s * -2, 1), 8, 8);
        p.setBrush(Qt::black);
        p.drawEllipse(e + QPointF(s * -3, 2), 4, 4);
        p.setPen(QPen(QColor(0x20, 0x20, 0x20), 2.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(e, 16, 16);
    }
    p.drawLine(c + QPointF(-2, -24), c + QPointF(2, -24));
    p.setPen(QPen(QColor(0x30, 0x18, 0x00), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(6, -46), c + QPointF(30, -52));
    p.drawLine(c + QPointF(-30, -42), c + QPointF(-8, -40));
    // Beak.
    p.setPen(QPen(QColor(0x60, 0x40, 0x00), 1));
    p.setBrush(QColor(0xF0, 0xB0, 0x20));
    p.drawPolygon(QPolygonF({c + QPointF(-6, -10), c + QPointF(6, -10), c + QPointF(0, 2)}));
    // A wing holding up a grade card.
    p.setPen(QPen(QColor(0x50, 0x30, 0x10), 2));
    p.setBrush(QColor(0x90, 0x60, 0x2C));
    p.drawEllipse(QRectF(174, 186, 26, 44));
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.5));
    p.save();
    p.translate(214, 172);
    p.rotate(12);
    p.drawRect(QRectF(-20, -26, 40, 48));
    p.setFont(pk::font({pk::Font::Serif, 38, true}));
    p.setPen(QColor(0xC0, 0x10, 0x10));
    p.drawText(QRectF(-20, -26, 40, 48), Qt::AlignCenter, QStringLiteral("?"));
    p.restore();
    // Speech bubble.
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(12, 122, 112, 44), 14, 14);
    QPainterPath tail;
    tail.moveTo(92, 162);
    tail.lineTo(110, 184);
    tail.lineTo(76, 164);
    tail.closeSubpath();
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.5));
    p.setBrush(Qt::white);
    p.drawPath(bubble.united(tail));
    p.setFont(pk::font({pk::Font::Sans, 13, true, true}));
    p.setPen(QColor(0x20, 0x20, 0x60));
    p.drawText(QRectF(14, 124, 108, 40), Qt::AlignCenter, QStringLiteral("Ну-с, коллега,\nпосмотрим..."));
}


void ovals1(Canvas& c) {
    ovals(c, stream(Before::Ovals1), {QColor(0xFF, 0x60, 0x20), QColor(0xFF, 0xD0, 0x20), QColor(0x20, 0xA0, 0xFF),
                                      QColor(0xE0, 0x30, 0x90), QColor(0x40, 0xD0, 0x60)});
}

void ovals2(Canvas& c) {
    ovals(c, stream(Before::Ovals2), {QColor(0x20, 0xC0, 0xC0), QColor(0xFF, 0x80, 0x40), QColor(0x90, 0x50, 0xE0),
                                      QColor(0xFF, 0xE0, 0x40), QColor(0xFF, 0x40, 0x60)});
}

} // namespace

#define SET "mtp2labs/shell/pictures"
PK_PICTURE_EX(SET, "background.jpg", 532, 346, background, 90, true);
PK_PICTURE(SET, "ovals1.png", 153, 193, ovals1);
PK_PICTURE(SET, "ovals2.png", 193, 193, ovals2);
PK_PICTURE(SET, "splash.png", 377, 219, splash);
PK_PICTURE(SET, "tool0.png", 40, 40, toolTheory);
PK_PICTURE(SET, "tool1.png", 40, 40, toolTest);
PK_PICTURE(SET, "tool2.png", 40, 40, toolGrade);
PK_PICTURE(SET, "tool3.png", 40, 40, toolAbout);
PK_PICTURE(SET, "tool4.png", 40, 40, toolExit);
PK_PICTURE(SET, "tool5.png", 40, 40, toolLink);
PK_PICTURE(SET, "ok.png", 16, 16, ok);
PK_PICTURE(SET, "next.png", 16, 16, next);
PK_PICTURE(SET, "about.png", 177, 241, about);
PK_PICTURE(SET, "result.png", 281, 347, result);
