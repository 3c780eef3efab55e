#include "fcimager.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>

FcImager::FcImager(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void FcImager::setPicture(const QImage& img, Mode mode) {
    m_path.clear();
    m_src = img;
    m_mode = mode;
    rebuild();
}

void FcImager::setPictureFile(const QString& path, Mode mode) {
    m_src = QImage();
    m_path = path;
    m_mode = mode;
    rebuild();
}

void FcImager::setAdjustment(int contrast, int lightness) {
    m_contrast = contrast;
    m_lightness = lightness;
    rebuild();
}

// Forgets what was derived from the picture; load() derives it again when
// the picture is needed.
void FcImager::rebuild() {
    m_shown = QImage();
    m_tile = QPixmap();
    m_stretched = lab::DevicePicture();
    if (m_path.isEmpty()) load();
    update();
}

void FcImager::load() const {
    if (!m_path.isEmpty()) {
        m_src = QImage(m_path);
        m_path.clear();
    }
    m_shown = m_src;
    if (m_contrast || m_lightness) {
        m_shown = m_src.convertToFormat(QImage::Format_RGB32);
        const double c = (100.0 + m_contrast) / 100.0;
        const double l = m_lightness * 2.55;
        uchar lut[256];
        for (int v = 0; v < 256; ++v) lut[v] = uchar(std::clamp(int((v - 128) * c + 128 + l), 0, 255));
        for (int y = 0; y < m_shown.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(m_shown.scanLine(y));
            for (int x = 0; x < m_shown.width(); ++x)
                line[x] = qRgb(lut[qRed(line[x])], lut[qGreen(line[x])], lut[qBlue(line[x])]);
        }
    }
    if (m_mode == Tile && !m_shown.isNull()) m_tile = QPixmap::fromImage(m_shown);
}

const QImage& FcImager::shownPicture() const {
    if (!m_path.isEmpty()) load();
    return m_shown;
}

void FcImager::alignToParent() {
    if (!parentWidget()) return;
    setGeometry(parentWidget()->rect());
    parentWidget()->installEventFilter(this);
    lower();
}

bool FcImager::eventFilter(QObject* o, QEvent* e) {
    if (o == parentWidget() && e->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return false;
}

void FcImager::paintEvent(QPaintEvent*) {
    if (shownPicture().isNull()) return;
    QPainter p(this);
    if (m_mode == Tile) {
        p.drawTiledPixmap(rect(), m_tile);
        return;
    }
    // Stretched once per size (and screen) rather than on every repaint.
    m_stretched.draw(p, rect(), m_shown);
}
