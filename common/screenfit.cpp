#include "screenfit.h"

#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QScreen>
#include <QtGui/private/qhighdpiscaling_p.h>

#include <algorithm>
#include <cmath>

namespace lab {

qreal fittedScale(QSize available, qreal scale, QSize window) {
    if (available.isEmpty() || window.isEmpty() || scale <= 0) return scale;
    if (available.width() >= window.width() && available.height() >= window.height()) return scale;
    const qreal fit = scale * std::min(qreal(available.width()) / window.width(),
                                       qreal(available.height()) / window.height());
    // Never below 1 (or the screen's own scale, where that is lower): Qt
    // cannot draw widgets at a scale under 1. Each child comes out clipped
    // short, the more the further it lies from the window's corner, so at
    // 0.99 the last figure of a count and the right of a button are gone.
    // A screen too small even at 1 shows the window from its top-left
    // corner, and loses what runs past its edge: on an 800 x 600 screen two
    // pixels of the border.
    return std::max(std::floor(fit * 100) / 100, std::min(scale, qreal(1)));
}

void fitWindowsToScreen(QSize window) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const qreal scale = screen->devicePixelRatio();
    const qreal fitted = fittedScale(screen->availableGeometry().size(), scale, window);
    if (fitted >= scale) return;
    // The factor Qt applies to every screen on top of each screen's own;
    // the user's QT_SCALE_FACTOR, or 1.
    const qreal global = QHighDpiScaling::factor(static_cast<const QScreen*>(nullptr));
    QHighDpiScaling::setGlobalFactor(global * fitted / scale);
}

QPoint screenOrigin() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().topLeft() : QPoint(0, 0);
}

qreal pixelRatio(const QPaintDevice* device) {
    return device ? std::round(device->devicePixelRatioF() * 1000) / 1000 : 1.0;
}

const QImage& DevicePicture::forDevice(const QPainter& p, QSize target, const QImage& picture) {
    const qreal ratio = pixelRatio(p.device());
    const QSize device = (QSizeF(target) * ratio).toSize();
    if (picture.isNull() || target.isEmpty() || picture.size() == device) return picture;
    if (m_key != picture.cacheKey() || m_target != target || m_ratio != ratio) {
        m_key = picture.cacheKey();
        m_target = target;
        m_ratio = ratio;
        m_scaled = picture.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_scaled.setDevicePixelRatio(ratio);
    }
    return m_scaled;
}

void DevicePicture::draw(QPainter& p, const QRect& target, const QImage& picture) {
    const QImage& img = forDevice(p, target.size(), picture);
    if (img.isNull()) return;
    if (img.size() == target.size() && img.devicePixelRatio() == 1.0) p.drawImage(target.topLeft(), img);
    else p.drawImage(target, img);
}

} // namespace lab
