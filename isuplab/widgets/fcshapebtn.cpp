#include "fcshapebtn.h"
#include "build.h"

#include <QPainter>
#include <QPainterPath>

FcShapeBtn::FcShapeBtn(QWidget* parent) : QAbstractButton(parent) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

void FcShapeBtn::setCaption(const QString& t) { setText(lab::caption(t)); update(); }

void FcShapeBtn::setGlyph(const QImage& normal, const QImage& active) {
    m_glyph = normal;
    m_glyphActive = active.isNull() ? normal : active;
    update();
}

QPainterPath FcShapeBtn::outline() const {
    QPainterPath path;
    QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -1.5, -1.5);
    switch (m_shape) {
    case Rect: path.addRect(r); break;
    case RoundRect: path.addRoundedRect(r, 10, 10); break;
    case Ellipse: path.addEllipse(r); break;
    case LeftArrow:
    case RightArrow: {
        const double head = std::min(r.width() / 3, r.height());
        const double shaftTop = r.top() + r.height() / 4, shaftBottom = r.bottom() - r.height() / 4;
        QPolygonF poly;
        poly << QPointF(r.left(), r.center().y()) << QPointF(r.left() + head, r.top())
             << QPointF(r.left() + head, shaftTop) << QPointF(r.right(), shaftTop)
             << QPointF(r.right(), shaftBottom) << QPointF(r.left() + head, shaftBottom)
             << QPointF(r.left() + head, r.bottom());
        if (m_shape == RightArrow) {
            QTransform mirror(-1, 0, 0, 1, r.left() + r.right(), 0);
            poly = mirror.map(poly);
        }
        path.addPolygon(poly);
        path.closeSubpath();
        break;
    }
    }
    return path;
}

bool FcShapeBtn::hitButton(const QPoint& pos) const { return outline().contains(pos); }

void FcShapeBtn::enterEvent(QEnterEvent*) { m_hover = true; update(); emit entered(); }
void FcShapeBtn::leaveEvent(QEvent*) { m_hover = false; update(); emit left(); }

void FcShapeBtn::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool down = isDown() || m_latched;
    const QPainterPath path = outline();
    p.fillPath(path, down ? m_color.darker(115) : m_color);
    if (!m_flat || m_hover || down) {
        p.setPen(QPen(down ? QColor(64, 64, 64) : QColor(255, 255, 255), 1.5));
        p.drawPath(path.translated(0.5, 0.5));
        p.setPen(QPen(down ? QColor(255, 255, 255) : QColor(64, 64, 64), 1));
        p.drawPath(path.translated(1, 1));
    }
    QRect r = rect().adjusted(2, 2, -2, -2);
    if (down) r.translate(1, 1);
    const QImage& g = (m_hover || down) ? m_glyphActive : m_glyph;
    if (!g.isNull()) {
        QFontMetrics fm(font());
        const int textH = fm.height() * int(text().count('\n') + 1);
        const int top = r.top() + (r.height() - g.height() - textH - 2) / 2;
        p.drawImage(r.left() + (r.width() - g.width()) / 2, top, g);
        r.setTop(top + g.height() + 2);
        r.setHeight(textH);
    }
    p.setFont(font());
    p.setPen(isEnabled() ? m_textColor : QColor(128, 128, 128));
    p.drawText(r, Qt::AlignCenter, text());
}
