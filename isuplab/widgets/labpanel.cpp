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
} // namespace lab

LabPanel::LabPanel(QWidget* parent) : QFrame(parent) {
    setAutoFillBackground(true);
}

void LabPanel::setColor(const QColor& c) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, c);
    setPalette(pal);
}

void LabPanel::setBevels(Bevel outer, Bevel inner, int bevelWidth, bool singleBorder) {
    m_outer = outer;
    m_inner = inner;
    m_width = bevelWidth;
    m_single = singleBorder;
    update();
}

void LabPanel::setCaption(const QString& text) {
    m_caption = lab::caption(text);
    update();
}

int LabPanel::frameWidthPx() const {
    return (m_single ? 1 : 0) + (m_outer != None ? m_width : 0) + (m_inner != None ? m_width : 0);
}

void LabPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QRect r = rect().adjusted(0, 0, -1, -1);
    if (m_single) {
        p.setPen(Qt::black);
        p.drawRect(r);
        r.adjust(1, 1, -1, -1);
    }
    if (m_outer != None) lab::drawBevel(p, r, m_outer == Raised, m_width);
    if (m_inner != None) lab::drawBevel(p, r, m_inner == Raised, m_width);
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
