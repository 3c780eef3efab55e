#include "chartsurface.h"

#include "animationplayer.h"
#include "mtpfonts.h"
#include "screenfit.h"

#include <QFontMetricsF>
#include <QtMath>
#include <cmath>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

namespace {

// Sides of a shaded box: the right face is darker than the front by 128 in
// each channel, the top face by 64, never below 0.
QColor darker(const QColor& c, int by) {
    return QColor(qMax(0, c.red() - by), qMax(0, c.green() - by), qMax(0, c.blue() - by));
}

// The chart's face: by the original family name, as everywhere in the
// program. Hinted only vertically, the glyphs keep their design widths, so
// four blanks are exactly as wide as two digits and overwrite them.
QFont chartFace(const QString& name, int pixels, bool bold) {
    lab::registerLabFonts();
    QFont f = lab::font(name, qMax(1, pixels), bold);
    f.setHintingPreference(QFont::PreferVerticalHinting);
    return f;
}

} // namespace

ChartSurface::ChartSurface(QWidget* parent) : QWidget(parent), m_player(new AnimationPlayer(this)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

ChartSurface::~ChartSurface() = default;

void ChartSurface::setEmptyColor(const QColor& c) {
    m_empty = c;
    RepaintNow();
}

QImage& ChartSurface::canvas() const {
    // The picture has the pixels of the screen it is shown on, so that at
    // 150 or 200 % its lines and letters are drawn sharp rather than
    // stretched; the drawing operations still count the surface's pixels.
    const qreal ratio = lab::pixelRatio(this);
    const QSize want = (QSizeF(size().expandedTo(QSize(1, 1))) * ratio).toSize();
    if (m_image.size() != want || m_image.devicePixelRatio() != ratio) {
        // A new size keeps what was drawn; new parts are empty.
        QImage grown(want, QImage::Format_RGB32);
        grown.setDevicePixelRatio(ratio);
        grown.fill(m_empty);
        QPainter(&grown).drawImage(0, 0, m_image);
        m_image = grown;
    }
    return m_image;
}

const QImage& ChartSurface::image() const { return canvas(); }

void ChartSurface::setFontSize(int points) { m_fontPixels = mtp::pointsToPixels(points); }

QFont ChartSurface::textFont() const { return chartFace(m_fontName, m_fontPixels, m_fontBold); }

void ChartSurface::RepaintNow() {
    canvas().fill(m_empty);
    update();
}

void ChartSurface::DrawBox(int left, int right, int top, int bottom, int nearZ, int farZ,
                           bool shadeSides) {
    // Front face: pixels left..right-1 x top..bottom-1, moved to its depth.
    const QPoint tl(left + nearZ, top - nearZ);
    const QPoint br(right + nearZ - 1, bottom - nearZ - 1);
    const QPoint tr(br.x(), tl.y());
    const int d = farZ - nearZ;
    const QPoint back(d, -d);

    QPainter p(&canvas());
    p.setPen(QPen(m_pen, m_penWidth));
    p.setBrush(m_brush);
    p.drawRect(QRect(tl, br - QPoint(1, 1)));
    if (d != 0) {
        const QColor front = m_brush;
        p.setBrush(shadeSides ? darker(front, 128) : front);
        p.drawPolygon(QPolygon({tr, tr + back, br + back, br}));
        const QColor topFace = shadeSides ? darker(front, 64) : front;
        p.setBrush(topFace);
        p.drawPolygon(QPolygon({tl, tl + back, tr + back, tr}));
        // Callers rely on this: the brush is left at the top face's colour.
        m_brush = topFace;
    }
    update();
}

void ChartSurface::DrawText(int x, int y, const QString& text) {
    if (text.isEmpty()) return;
    QPainter p(&canvas());
    p.setFont(textFont());
    const QFontMetricsF fm(p.font());
    // Opaque: the text's box is filled with the brush first, so writing
    // blanks over a label erases it.
    const int width = qCeil(fm.horizontalAdvance(text));
    const int height = qCeil(fm.ascent()) + qCeil(fm.descent());
    p.fillRect(QRect(x, y, width, height), m_brush);
    p.setPen(m_fontColor);
    p.drawText(QPoint(x, y + qCeil(fm.ascent())), text);
    update();
}

void ChartSurface::DrawTextAtDepth(int x, int y, int z, const QString& text) {
    DrawText(x + z, y - z, text);
}

void ChartSurface::DrawLine(int x0, int y0, int x1, int y1) {
    MoveTo(x0, y0);
    LineTo(x1, y1);
}

void ChartSurface::DrawLineAtDepth(int x0, int y0, int x1, int y1, int z) {
    DrawLine(x0 + z, y0 - z, x1 + z, y1 - z);
}

void ChartSurface::DrawHorizLine(int left, int right, int y, int z) {
    DrawLineAtDepth(left, y, right, y, z);
}

void ChartSurface::DrawVertLine(int x, int top, int bottom, int z) {
    DrawLineAtDepth(x, top, x, bottom, z);
}

void ChartSurface::MoveTo(int x, int y) { m_penPos = QPoint(x, y); }

void ChartSurface::LineTo(int x, int y) {
    line(m_penPos, QPoint(x, y));
    m_penPos = QPoint(x, y);
    update();
}

// A line stops one pixel short of its end, so that lines drawn end to end
// meet without painting the joint twice.
void ChartSurface::line(QPoint from, QPoint to) {
    QImage& img = canvas();
    if (m_penWidth == 1 && img.devicePixelRatio() != 1.0) {
        // On a finer screen: through the centres of the surface's pixels
        // the line would have set, one surface pixel wide.
        QPainter p(&img);
        p.setPen(QPen(m_pen, 1, Qt::SolidLine, Qt::SquareCap));
        const QPointF half(0.5, 0.5);
        const QPointF end = QPointF(to) - QPointF(from);
        const qreal length = std::hypot(end.x(), end.y());
        if (length > 0) p.drawLine(QPointF(from) + half, QPointF(from) + half + end * ((length - 1) / length));
        return;
    }
    if (m_penWidth > 1) {
        QPainter p(&img);
        p.setPen(QPen(m_pen, m_penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(from, to);
        return;
    }
    const QRgb rgb = m_pen.rgb();
    const int dx = qAbs(to.x() - from.x()), sx = from.x() < to.x() ? 1 : -1;
    const int dy = -qAbs(to.y() - from.y()), sy = from.y() < to.y() ? 1 : -1;
    int err = dx + dy, x = from.x(), y = from.y();
    while (x != to.x() || y != to.y()) {
        if (img.rect().contains(x, y)) img.setPixel(x, y, rgb);
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x += sx; }
        if (e2 <= dx) { err += dx; y += sy; }
    }
}

void ChartSurface::DrawEllipse(int x1, int y1, int x2, int y2) {
    // The box is x1..x2-1 x y1..y2-1; a box of one or two pixels a side is
    // a dot in the pen's colour.
    const QRect box = QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)).normalized();
    QPainter p(&canvas());
    if (box.width() <= 2 && box.height() <= 2) {
        p.fillRect(box, m_pen);
    } else {
        p.setPen(QPen(m_pen, m_penWidth));
        p.setBrush(m_brush);
        p.drawEllipse(box.adjusted(0, 0, -1, -1));
    }
    update();
}

void ChartSurface::SaveUnder(int left, int top, int right, int bottom) {
    QImage& img = canvas();
    const qreal ratio = img.devicePixelRatio();
    const QRect r = QRect(QPoint(left, top), QPoint(right, bottom)).normalized();
    m_under = img.copy(QRectF(QPointF(r.topLeft()) * ratio, QSizeF(r.size()) * ratio).toAlignedRect());
    m_under.setDevicePixelRatio(ratio);
    m_underAt = r.topLeft();
}

void ChartSurface::RestoreUnder() {
    if (m_under.isNull()) return;
    QPainter p(&canvas());
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(m_underAt, m_under);
    update();
}

void ChartSurface::paintEvent(QPaintEvent*) {
    QPainter(this).drawImage(0, 0, canvas());
}

void ChartSurface::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
}

void ChartSurface::hideEvent(QHideEvent* e) {
    // A window hidden or closed by the program has nobody to show its
    // animation to; one the user only minimises goes on playing.
    if (!e->spontaneous()) m_player->stop();
    QWidget::hideEvent(e);
}
