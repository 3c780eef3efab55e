#include "panepicture.h"

#include <QPainter>

PanePicture::PanePicture(QWidget* page, const QString& resource) : QWidget(page) { m_image.load(resource); }

PanePicture::~PanePicture() = default;

bool PanePicture::isNull() const { return m_image.isNull(); }

QSize PanePicture::pictureSize() const { return m_image.size(); }

QRect PanePicture::pictureRect() const {
    const QSize s = pictureSize();
    return QRect(QPoint((width() - s.width()) / 2, (height() - s.height()) / 2), s);
}

void PanePicture::paintEvent(QPaintEvent*) {
    if (isNull()) return;
    QPainter painter(this);
    m_device.draw(painter, pictureRect(), m_image);
}
