#pragma once
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

class QPainter;
class QPaintDevice;

// Both programs lay their windows out in fixed pixels. On a screen whose
// usable area, in the program's own (scaled) pixels, is smaller than the
// largest window - scale factor 2 on a 1280 x 1024 screen, laptops at 150 to
// 200 % - a window would run past the screen's edge with its buttons out of
// reach. The program then lowers its own scale until the window fits. Qt
// still draws text, lines and pictures at the screen's own resolution, so
// nothing is blurred by a bitmap stretch.
namespace lab {

// The scale (device pixels per program pixel) at which a window of `window`
// program pixels fits an area of `available` program pixels measured at
// `scale`: `scale` itself when it fits already, otherwise the largest
// hundredth that lets it fit (a whole hundredth leaves room for rounding).
qreal fittedScale(QSize available, qreal scale, QSize window);

// Lowers the program's scale so that a window of `window` pixels (frame
// included) fits the primary screen's available area. To be called once,
// after the application object exists and before the first window is
// created: Qt can change its scale only while no window exists.
void fitWindowsToScreen(QSize window);

// What a framed window needs beyond its client area for the window
// manager's border and caption; generous, because the frame is not known
// before the first window is mapped.
inline QSize withFrameAllowance(QSize client) { return client + QSize(16, 44); }

// Where a borderless window that covers the screen from its top-left corner
// goes: the top-left corner of the usable area, clear of a top panel.
QPoint screenOrigin();

// The device's pixels per program pixel, as set: Qt hands it over in steps
// of 1/65536, and 1.59 x 50 must still come out at 80 pixels, not 79.
qreal pixelRatio(const QPaintDevice* device);

// A picture shown over a rectangle of program pixels, scaled once from its
// source straight to the pixels of the device it is painted on. A picture
// scaled to program pixels first and then stretched by the device's ratio
// would be resampled twice and come out blurred (or blocky) at 150 %.
// At a ratio of 1 it draws exactly what a plain drawImage would.
class DevicePicture {
public:
    // The picture as it goes onto p's device over `target`: `picture` itself
    // when no scaling is needed, else a scaled copy with its pixel ratio set,
    // kept until the source, the target size or the ratio change.
    const QImage& forDevice(const QPainter& p, QSize target, const QImage& picture);
    void draw(QPainter& p, const QRect& target, const QImage& picture);

private:
    qint64 m_key = 0;
    QSize m_target;
    qreal m_ratio = 0;
    QImage m_scaled;
};

} // namespace lab
