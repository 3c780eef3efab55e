#include "fcimagebtn.h"
#include "access.h"

#include <QKeyEvent>
#include "build.h"

#include <QHash>
#include <QMouseEvent>
#include <QPainter>

namespace {
QImage whiteToAlpha(const QImage& src) {
    QImage img = src.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if ((line[x] & 0xFFFFFF) == 0xFFFFFF) line[x] = 0;
    }
    return img;
}
} // namespace

FcImageBtn::FcImageBtn(QWidget* parent) : QAbstractButton(parent) {
    // A tab stop that a mouse click does not focus: clicking "Принять"
    // leaves the focus in the answer box, Tab reaches the button.
    setFocusPolicy(Qt::TabFocus);
    setMouseTracking(true);
}

void FcImageBtn::setPicture(const QImage& up, const QImage& down, bool whiteTransparent) {
    auto prepare = [whiteTransparent](const QImage& pic) {
        return whiteTransparent ? whiteToAlpha(pic) : pic.convertToFormat(QImage::Format_ARGB32);
    };
    m_up = prepare(up);
    m_down = down.isNull() ? m_up : prepare(down);
    m_scaledFor = QSize();
    update();
}

void FcImageBtn::setCaption(const QString& t) {
    setText(lab::caption(t));
    lab::nameFromCaption(this, t);
    update();
}

// Space presses the button as on every push button; Enter and Return do
// too, as the platform's buttons took them.
void FcImageBtn::keyPressEvent(QKeyEvent* e) {
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && lab::isActivationKey(e)) {
        e->accept();
        if (isEnabled()) click();
        return;
    }
    QAbstractButton::keyPressEvent(e);
}
void FcImageBtn::setCaptionColor(const QColor& c) { m_color = c; update(); }
void FcImageBtn::setCaptionStyle(FcLabel::Style s) { m_style = s; update(); }

namespace {
// One picture serves many buttons (the grey ball of every page), often at one
// size: it is scaled once per size and the result shared.
QImage scaledOnce(const QImage& pic, QSize size) {
    if (pic.isNull() || size.isEmpty()) return QImage();
    static QHash<QPair<qint64, QPair<int, int>>, QImage> made;
    const auto key = qMakePair(pic.cacheKey(), qMakePair(size.width(), size.height()));
    auto it = made.constFind(key);
    if (it == made.constEnd()) {
        if (made.size() > 64) made.clear();   // only a few pictures and sizes are in use
        it = made.insert(key, pic.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    return *it;
}
} // namespace

// Scaled when first painted or hit: most buttons sit on pages that are not
// shown at start-up, and smooth scaling them all would delay the first paint.
const QImage& FcImageBtn::scaledPicture(bool down) const {
    if (m_scaledFor != size()) {
        m_scaledFor = size();
        auto scale = [this](const QImage& pic) { return scaledOnce(pic, size()); };
        m_upScaled = scale(m_up);
        m_downScaled = m_down.cacheKey() == m_up.cacheKey() ? m_upScaled : scale(m_down);
    }
    return down ? m_downScaled : m_upScaled;
}

bool FcImageBtn::isOpaqueAt(const QPoint& p) const {
    const QImage& pic = scaledPicture(false);
    if (pic.isNull()) return rect().contains(p);
    if (!pic.rect().contains(p)) return false;
    return qAlpha(pic.pixel(p)) >= 128;
}

bool FcImageBtn::hitButton(const QPoint& pos) const { return isOpaqueAt(pos); }

void FcImageBtn::mousePressEvent(QMouseEvent* e) {
    if (!isOpaqueAt(e->position().toPoint())) { e->ignore(); return; }
    QAbstractButton::mousePressEvent(e);
}

// The button is its picture: hover and the hand cursor follow the outline,
// not the rectangle around it.
void FcImageBtn::setHover(bool on) {
    if (on == m_hover) return;
    m_hover = on;
    setCursor(on ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (on) emit entered(); else emit left();
}

void FcImageBtn::mouseMoveEvent(QMouseEvent* e) {
    setHover(isEnabled() && isOpaqueAt(e->position().toPoint()));
    QAbstractButton::mouseMoveEvent(e);
}

void FcImageBtn::enterEvent(QEnterEvent* e) { setHover(isEnabled() && isOpaqueAt(e->position().toPoint())); }
void FcImageBtn::leaveEvent(QEvent*) { setHover(false); }

void FcImageBtn::changeEvent(QEvent* e) {
    if (e->type() == QEvent::EnabledChange && !isEnabled()) setHover(false);
    QAbstractButton::changeEvent(e);
}

void FcImageBtn::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const bool down = isDown();
    // The click outline is the picture at the window's pixels; what is shown
    // is scaled from the source straight to the screen's.
    const QImage& pic = devicePixelRatioF() == 1.0 ? scaledPicture(down)
                        : m_device.forDevice(p, size(), down ? m_down : m_up);
    if (!pic.isNull()) {
        if (lab::looksEnabled(this)) {
            p.drawImage(rect(), pic);
        } else {
            // Disabled: the picture washed out to grey, as the platform draws it.
            QImage g = pic.convertToFormat(QImage::Format_ARGB32);
            for (int y = 0; y < g.height(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(g.scanLine(y));
                for (int x = 0; x < g.width(); ++x) {
                    int v = 96 + qGray(line[x]) / 2;
                    line[x] = qRgba(v, v, v, qAlpha(line[x]));
                }
            }
            p.drawImage(rect(), g);
        }
    }
    p.setFont(font());
    QRect r = rect();
    if (down) r.translate(1, 1);
    lab::draw3DText(p, r, Qt::AlignCenter, text(),
                    lab::looksEnabled(this) ? m_color : QColor(110, 110, 110),
                    lab::looksEnabled(this) ? m_style : FcLabel::Normal);
    if (lab::showsFocus(this)) lab::drawFocusFrame(p, rect());
}
