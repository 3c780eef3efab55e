#include "panepicture.h"

#include <QPainter>
#include <QSvgRenderer>

PanePicture::PanePicture(QWidget* page, const QString& resource) : QWidget(page) {
    if (resource.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
        m_svg = std::make_unique<QSvgRenderer>(resource);
    else
        m_image.load(resource);
}

PanePicture::~PanePicture() = default;

bool PanePicture::isNull() const { return m_svg ? !m_svg->isValid() : m_image.isNull(); }

QSize PanePicture::pictureSize() const {
    if (m_svg) return m_svg->isValid() ? m_svg->defaultSize() : QSize();
    return m_image.size();
}

QRect PanePicture::pictureRect() const {
    const QSize s = pictureSize();
    return QRect(QPoint((width() - s.width()) / 2, (height() - s.height()) / 2), s);
}

void PanePicture::paintEvent(QPaintEvent*) {
    if (isNull()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (m_svg)
        m_svg->render(&painter, QRectF(pictureRect()));
    else
        painter.drawImage(pictureRect().topLeft(), m_image);
}
