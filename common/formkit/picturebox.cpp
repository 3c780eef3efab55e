#include "picturebox.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

void PictureBox::setClickable(bool on) {
    m_clickable = on;
    setCursor(on ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void PictureBox::paintEvent(QPaintEvent*) {
    if (m_img.isNull()) return;
    QPainter p(this);
    p.drawImage(0, 0, m_img);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* e) {
    if (m_clickable && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit clicked();
}

namespace lab {
QImage loadPicture(const QString& resource, QSize size) {
    if (!resource.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) return QImage(resource);
    QSvgRenderer svg(resource);
    if (!svg.isValid()) return QImage();
    if (!size.isValid()) size = svg.defaultSize();
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    svg.render(&p);
    return img;
}
} // namespace lab
