#include "fclabel.h"
#include "build.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace lab {

void draw3DText(QPainter& p, const QRect& rect, int flags, const QString& text,
                const QColor& color, FcLabel::Style style, int depth,
                const QColor& nearColor) {
    p.save();
    // The extrusion runs from the far shade (dark) to the near colour, one
    // copy of the text per pixel of depth, drawn back to front.
    if (depth > 0) {
        const QColor farC = color.darker(250);
        const QColor nearC = nearColor.isValid() ? nearColor : color.darker(160);
        for (int i = depth; i >= 1; --i) {
            const double t = depth == 1 ? 1.0 : double(depth - i) / (depth - 1);
            QColor c = QColor::fromRgbF(farC.redF() + (nearC.redF() - farC.redF()) * t,
                                        farC.greenF() + (nearC.greenF() - farC.greenF()) * t,
                                        farC.blueF() + (nearC.blueF() - farC.blueF()) * t);
            p.setPen(c);
            p.drawText(rect.translated(i, i), flags, text);
        }
    }
    switch (style) {
    case FcLabel::Raised:
        p.setPen(QColor(255, 255, 255));
        p.drawText(rect.translated(-1, -1), flags, text);
        p.setPen(QColor(64, 64, 64));
        p.drawText(rect.translated(1, 1), flags, text);
        break;
    case FcLabel::Lowered:
        p.setPen(QColor(64, 64, 64));
        p.drawText(rect.translated(-1, -1), flags, text);
        p.setPen(QColor(255, 255, 255));
        p.drawText(rect.translated(1, 1), flags, text);
        break;
    case FcLabel::Outlined: {
        // Outline: the text in black one pixel around in every direction.
        p.setPen(Qt::black);
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (dx || dy) p.drawText(rect.translated(dx, dy), flags, text);
        break;
    }
    case FcLabel::Normal:
        break;
    }
    p.setPen(color);
    p.drawText(rect, flags, text);
    p.restore();
}

} // namespace lab

FcLabel::FcLabel(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
}

void FcLabel::setCaption(const QString& text) { m_text = lab::caption(text); update(); }
void FcLabel::setColor(const QColor& c) { m_color = c; update(); }
void FcLabel::setStyle3D(Style s) { m_style = s; update(); }
void FcLabel::setExtrusion(int depth, const QColor& nearColor) {
    m_depth = depth;
    m_near = nearColor;
    update();
}
void FcLabel::setWordWrap(bool on) { m_wrap = on; update(); }
void FcLabel::setAlignment(Qt::Alignment a) { m_align = a; update(); }
void FcLabel::setClickable(bool on) {
    m_clickable = on;
    setCursor(on ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void FcLabel::adjustToText() {
    QFontMetrics fm(font());
    QRect r = fm.boundingRect(QRect(0, 0, 10000, 10000), int(m_align), m_text);
    resize(r.width() + m_depth + 2, r.height() + m_depth + 2);
}

void FcLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font());
    int flags = int(m_align) | (m_wrap ? Qt::TextWordWrap : 0);
    lab::draw3DText(p, rect().adjusted(1, 1, -1 - m_depth, -1 - m_depth), flags, m_text,
                    isEnabled() ? m_color : QColor(128, 128, 128), m_style, m_depth, m_near);
}

void FcLabel::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit clicked();
}
void FcLabel::enterEvent(QEnterEvent*) { emit entered(); }
void FcLabel::leaveEvent(QEvent*) { emit left(); }
