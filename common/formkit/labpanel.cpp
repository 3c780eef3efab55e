#include "labpanel.h"
#include "build.h"

#include <QPainter>

namespace lab {
void drawBevel(QPainter& p, QRect& r, bool raised, int width) {
    const QColor light(255, 255, 255), shade(128, 128, 128);
    for (int i = 0; i < width; ++i) {
        p.setPen(raised ? light : shade);
        p.drawLine(r.left(), r.top(), r.right() - 1, r.top());
        p.drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
        p.setPen(raised ? shade : light);
        p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        p.drawLine(r.right(), r.top(), r.right(), r.bottom());
        r.adjust(1, 1, -1, -1);
    }
}

int PanelFrame::thickness() const {
    return (single ? 1 : 0) + (outer != Edge::None ? width : 0) + (inner != Edge::None ? width : 0);
}

void PanelFrame::draw(QPainter& p, QRect r) const {
    if (single) {
        p.setPen(Qt::black);
        p.drawRect(r);
        r.adjust(1, 1, -1, -1);
    }
    if (outer != Edge::None) drawBevel(p, r, outer == Edge::Raised, width);
    r.adjust(gap, gap, -gap, -gap);
    if (inner != Edge::None) drawBevel(p, r, inner == Edge::Raised, width);
}
} // namespace lab

LabPanel::LabPanel(QWidget* parent) : QFrame(parent) {
    setAutoFillBackground(true);
}

void LabPanel::setColor(const QColor& c) { lab::setColorRole(this, QPalette::Window, c); }

void LabPanel::setBevels(Bevel outer, Bevel inner, int bevelWidth, bool singleBorder) {
    m_frame = {lab::Edge(outer), lab::Edge(inner), bevelWidth, 0, singleBorder};
    update();
}

void LabPanel::setCaption(const QString& text) {
    m_caption = lab::caption(text);
    update();
}

int LabPanel::frameWidthPx() const { return m_frame.thickness(); }

void LabPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    m_frame.draw(p, rect().adjusted(0, 0, -1, -1));
    if (!m_caption.isEmpty()) {
        p.setFont(font());
        p.setPen(m_captionColor);
        p.drawText(rect(), Qt::AlignCenter, m_caption);
    }
}

LabBevel::LabBevel(QWidget* parent, Look look) : QWidget(parent), m_look(look) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LabBevel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The platform's box bevel: two nested one-pixel frames, shade and light.
    QRect r = rect().adjusted(0, 0, -1, -1);
    const QColor light(255, 255, 255), shade(128, 128, 128);
    const bool lowered = m_look == Lowered;
    p.setPen(lowered ? shade : light);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(lowered ? light : shade);
    p.drawRect(r.adjusted(1, 1, 0, 0));
}
