#include "fcshapebtn.h"
#include "access.h"

#include <QKeyEvent>
#include "build.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

FcShapeBtn::FcShapeBtn(QWidget* parent) : QAbstractButton(parent) {
    setCursor(Qt::PointingHandCursor);
    // A tab stop that a mouse click does not focus: clicking "Принять"
    // leaves the focus in the answer box, Tab reaches the button.
    setFocusPolicy(Qt::TabFocus);
}

void FcShapeBtn::setCaption(const QString& t) {
    setText(lab::caption(t));
    lab::nameFromCaption(this, t);
    update();
}

// Space presses the button as on every push button; Enter and Return do
// too, as the platform's buttons took them.
void FcShapeBtn::keyPressEvent(QKeyEvent* e) {
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && lab::isActivationKey(e)) {
        e->accept();
        if (isEnabled()) click();
        return;
    }
    QAbstractButton::keyPressEvent(e);
}

void FcShapeBtn::setGlyph(const QImage& normal, const QImage& active) {
    m_glyph = normal;
    m_glyphActive = active.isNull() ? normal : active;
    update();
}

void FcShapeBtn::setDisabledCursor(Qt::CursorShape c) {
    m_disabledCursor = c;
    placeShield();
}

void FcShapeBtn::placeShield() {
    const bool wanted = !isEnabled() && m_disabledCursor != Qt::ArrowCursor && parentWidget();
    if (!wanted) {
        if (m_shield) m_shield->hide();
        return;
    }
    if (!m_shield) {
        // A sibling, so it stays enabled while the button is not; it takes
        // the mouse over the button and does nothing with it.
        m_shield = new QWidget(parentWidget());
        m_shield->setObjectName(objectName() + QStringLiteral("Shield"));
    }
    m_shield->setCursor(m_disabledCursor);
    m_shield->setGeometry(geometry());
    m_shield->setVisible(!isHidden());
    m_shield->raise();
}

void FcShapeBtn::changeEvent(QEvent* e) {
    if (e->type() == QEvent::EnabledChange) placeShield();
    QAbstractButton::changeEvent(e);
}
void FcShapeBtn::moveEvent(QMoveEvent*) { if (m_shield) m_shield->setGeometry(geometry()); }
void FcShapeBtn::resizeEvent(QResizeEvent*) { if (m_shield) m_shield->setGeometry(geometry()); }

QPainterPath FcShapeBtn::outline() const {
    QPainterPath path;
    QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -1.5, -1.5);
    switch (m_shape) {
    case Rect: path.addRect(r); break;
    case RoundRect: path.addRoundedRect(r, 10, 10); break;
    case Ellipse: path.addEllipse(r); break;
    case LeftArrow:
    case RightArrow: {
        // Head a third of the length (at most as long as the button is
        // high), shaft half the height.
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
    if (lab::looksEnabled(this)) {
        lab::draw3DText(p, r, Qt::AlignCenter, text(), m_textColor, m_textStyle);
    } else {
        // Disabled: the caption embossed in grey, as the platform draws it.
        lab::draw3DText(p, r.translated(1, 1), Qt::AlignCenter, text(), QColor(255, 255, 255),
                        FcLabel::Normal);
        lab::draw3DText(p, r, Qt::AlignCenter, text(), QColor(128, 128, 128), FcLabel::Normal);
    }
    if (lab::showsFocus(this)) lab::drawFocusFrame(p, rect());
}
