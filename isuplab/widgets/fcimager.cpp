#include "fcimager.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>

FcImager::FcImager(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void FcImager::setPicture(const QImage& img, Mode mode) {
    m_src = img;
    m_mode = mode;
    rebuild();
}

void FcImager::setAdjustment(int contrast, int lightness) {
    m_contrast = contrast;
    m_lightness = lightness;
    rebuild();
}

void FcImager::rebuild() {
    m_shown = m_src.convertToFormat(QImage::Format_RGB32);
    if (m_contrast || m_lightness) {
        const double c = (100.0 + m_contrast) / 100.0;
        const double l = m_lightness * 2.55;
        auto adj = [&](int v) { return std::clamp(int((v - 128) * c + 128 + l), 0, 255); };
        for (int y = 0; y < m_shown.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(m_shown.scanLine(y));
            for (int x = 0; x < m_shown.width(); ++x)
                line[x] = qRgb(adj(qRed(line[x])), adj(qGreen(line[x])), adj(qBlue(line[x])));
        }
    }
    m_tile = QPixmap::fromImage(m_shown);
    update();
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
    if (m_shown.isNull()) return;
    QPainter p(this);
    if (m_mode == Tile)
        p.drawTiledPixmap(rect(), m_tile);
    else
        p.drawImage(rect(), m_shown);
}
