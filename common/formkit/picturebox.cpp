#include "picturebox.h"
#include "access.h"

#include <QImageReader>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) { lab::installAccessibility(); }

// A picture that something acts on is an answer or a link: reachable with
// Tab, pressed with Space or Enter, framed while it has the focus.
void PictureBox::connectNotify(const QMetaMethod& signal) {
    if (signal == QMetaMethod::fromSignal(&PictureBox::clicked) && !m_acts) {
        m_acts = true;
        setProperty("labActs", true);
        setFocusPolicy(Qt::TabFocus);
    }
    QWidget::connectNotify(signal);
}

void PictureBox::activate() {
    if (isEnabled()) emit clicked();
}

void PictureBox::keyPressEvent(QKeyEvent* e) {
    if (m_acts && lab::isActivationKey(e)) {
        e->accept();
        activate();
        return;
    }
    QWidget::keyPressEvent(e);
}

void PictureBox::focusInEvent(QFocusEvent* e) { update(); QWidget::focusInEvent(e); }
void PictureBox::focusOutEvent(QFocusEvent* e) { update(); QWidget::focusOutEvent(e); }

void PictureBox::setClickable(bool on) {
    m_clickable = on;
    setCursor(on ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void PictureBox::setPictureFile(const QString& resource, QSize size) {
    m_img = QImage();
    m_file = resource;
    m_fileSize = size;
    update();
}

const QImage& PictureBox::picture() const {
    if (!m_file.isEmpty()) {
        m_img = lab::loadPicture(m_file, m_fileSize);
        if (m_fileSize.isValid() && !m_img.isNull() && m_img.size() != m_fileSize)
            m_img = m_img.scaled(m_fileSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_file.clear();
    }
    return m_img;
}

void PictureBox::paintEvent(QPaintEvent*) {
    if (picture().isNull()) return;
    QPainter p(this);
    m_device.draw(p, QRect(QPoint(0, 0), m_img.size()), m_img);
    if (lab::showsFocus(this)) lab::drawFocusFrame(p, rect());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* e) {
    if (m_clickable && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit clicked();
}

namespace lab {
QImage readPicture(const QString& file) {
    const int dot = file.lastIndexOf(QLatin1Char('.'));
    const QString suffix = dot < 0 ? QString() : file.mid(dot + 1).toLower();
    QByteArray format;
    if (suffix == QLatin1String("png")) format = "png";
    else if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg")) format = "jpg";
    if (format.isEmpty()) return QImage(file);
    QImageReader reader(file, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QImage loadPicture(const QString& resource, QSize size) {
    QImage img = readPicture(resource);
    if (size.isValid() && !img.isNull() && img.size() != size)
        img = img.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return img;
}
} // namespace lab
