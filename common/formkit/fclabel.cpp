#include "fclabel.h"
#include "access.h"
#include "build.h"
#include "captionlayout.h"

#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <optional>


namespace lab {

void draw3DText(QPainter& p, const QRect& rect, int flags, const QString& text,
                const QColor& color, FcLabel::Style style, int depth,
                const QColor& nearColor) {
    // Captions that drawText would treat in ways the layout does not follow
    // (mnemonics, right-to-left, justification) are drawn by drawText.
    const bool own = !(flags & (Qt::TextShowMnemonic | Qt::TextHideMnemonic | Qt::AlignJustify |
                                Qt::TextJustificationForced | Qt::TextExpandTabs)) &&
                     p.layoutDirection() == Qt::LeftToRight && !text.contains(QChar(0x9c)) &&
                     !text.isRightToLeft();
    std::optional<CaptionLayout> layout;
    if (own) layout.emplace(p.font(), QSizeF(rect.size()), flags, text);
    auto drawAt = [&](const QRect& r) {
        if (layout) layout->draw(p, QPointF(r.topLeft()));
        else p.drawText(r, flags, text);
    };
    p.save();
    // The extrusion runs from the far shade (dark) to the near colour, one
    // copy of the text per pixel of depth, drawn back to front.
    if (depth > 0) {
        const QColor farC = color.darker(250);
        const QColor nearC = nearColor.isValid() ? nearColor : color.darker(160);
        for (int i = depth; i >= 1; --i) {
            const double t = depth == 1 ? 1.0 : double(depth - i) / (depth - 1);
            QColor c = QColor::fromRgbF(farC.redF() + (nearC.redF() - farC.redF()) * t,
                                        farC.greenF() + (nearC.greenF() - farC.greenF()) * t,
                                        farC.blueF() + (nearC.blueF() - farC.blueF()) * t);
            p.setPen(c);
            drawAt(rect.translated(i, i));
        }
    }
    switch (style) {
    case FcLabel::Raised:
        p.setPen(QColor(255, 255, 255));
        drawAt(rect.translated(-1, -1));
        p.setPen(QColor(64, 64, 64));
        drawAt(rect.translated(1, 1));
        break;
    case FcLabel::Lowered:
        p.setPen(QColor(64, 64, 64));
        drawAt(rect.translated(-1, -1));
        p.setPen(QColor(255, 255, 255));
        drawAt(rect.translated(1, 1));
        break;
    case FcLabel::Outlined: {
        // Outline: the text in black one pixel around in every direction.
        p.setPen(Qt::black);
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (dx || dy) drawAt(rect.translated(dx, dy));
        break;
    }
    case FcLabel::Normal:
        break;
    }
    p.setPen(color);
    drawAt(rect);
    p.restore();
}

} // namespace lab

FcLabel::FcLabel(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    lab::installAccessibility();
}

void FcLabel::setCaption(const QString& text) {
    m_text = lab::caption(text);
    lab::nameFromCaption(this, text);
    update();
}

// A label that something acts on is a control: reachable with Tab (a mouse
// click still leaves the focus where it is), pressed with Space or Enter.
void FcLabel::connectNotify(const QMetaMethod& signal) {
    if (signal == QMetaMethod::fromSignal(&FcLabel::clicked) && !m_acts) {
        m_acts = true;
        setProperty("labActs", true);
        setFocusPolicy(Qt::TabFocus);
    }
    QWidget::connectNotify(signal);
}

void FcLabel::activate() {
    if (isEnabled()) emit clicked();
}

void FcLabel::keyPressEvent(QKeyEvent* e) {
    if (m_acts && lab::isActivationKey(e)) {
        e->accept();
        activate();
        return;
    }
    QWidget::keyPressEvent(e);
}

void FcLabel::focusInEvent(QFocusEvent* e) { update(); QWidget::focusInEvent(e); }
void FcLabel::focusOutEvent(QFocusEvent* e) { update(); QWidget::focusOutEvent(e); }
void FcLabel::setColor(const QColor& c) { m_color = c; update(); }
void FcLabel::setStyle3D(Style s) { m_style = s; update(); }
void FcLabel::setExtrusion(int depth, const QColor& nearColor) {
    m_depth = depth;
    m_near = nearColor;
    update();
}
void FcLabel::setWordWrap(bool on) { m_wrap = on; update(); }
void FcLabel::setAlignment(Qt::Alignment a) { m_align = a; update(); }
void FcLabel::setAngle(int degrees) { m_angle = degrees == 90 ? 90 : 0; update(); }
void FcLabel::setClickable(bool on) {
    m_clickable = on;
    setCursor(on ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void FcLabel::setFill(const QColor& c) { m_fill = c; update(); }

void FcLabel::adjustToText() {
    QFontMetrics fm(font());
    QRect r = fm.boundingRect(QRect(0, 0, 10000, 10000), int(m_align), m_text);
    resize(r.width() + m_depth + 2, r.height() + m_depth + 2);
}

void FcLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (m_fill.isValid()) p.fillRect(rect(), m_fill);
    if (lab::showsFocus(this)) lab::drawFocusFrame(p, rect());
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font());
    const int flags = int(m_align) | (m_wrap ? Qt::TextWordWrap : 0);
    QRect area = rect();
    if (m_angle == 90) {
        // Turned a quarter anticlockwise: the label's height is the line length.
        p.translate(0, height());
        p.rotate(-90);
        area = QRect(0, 0, height(), width());
    }
    const QRect box = area.adjusted(1, 1, -1 - m_depth, -1 - m_depth);
    const QColor color = lab::looksEnabled(this) ? m_color : QColor(128, 128, 128);
    const QFontMetrics fm(font());
    // A one-line caption is drawn as it is; only a caption of several lines
    // is measured (laid out) to see whether it fits.
    if (!m_text.contains(QLatin1Char('\n')) ||
        fm.boundingRect(QRect(box.x(), box.y(), box.width(), 100000), flags, m_text).height() <= box.height()) {
        lab::draw3DText(p, box, flags, m_text, color, m_style, m_depth, m_near);
        return;
    }
    // The caption is taller than the label (our faces run taller than the
    // ones the layout was made with). Blank lines, which only space the text
    // out, give up height first, so that every written line stays in view.
    const QStringList paras = m_text.split(QLatin1Char('\n'));
    const int lineFlags = (flags & ~Qt::AlignVertical_Mask) | Qt::AlignTop;
    QVector<int> heights;
    int total = 0, blanks = 0;
    for (const QString& para : paras) {
        const bool blank = para.trimmed().isEmpty();
        const int h = blank ? fm.lineSpacing()
                            : fm.boundingRect(QRect(0, 0, box.width(), 100000), lineFlags, para).height();
        heights.push_back(h);
        total += h;
        blanks += blank;
    }
    const int blankHeight =
        blanks ? std::max(0, fm.lineSpacing() - (total - box.height() + blanks - 1) / blanks) : 0;
    int y = box.y();
    for (int i = 0; i < paras.size(); ++i) {
        if (paras[i].trimmed().isEmpty()) { y += blankHeight; continue; }
        lab::draw3DText(p, QRect(box.x(), y, box.width(), heights[i]), lineFlags, paras[i], color,
                        m_style, m_depth, m_near);
        y += heights[i];
    }
}

void FcLabel::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit clicked();
}
// A disabled label (a finished question's) no longer reacts to the
// pointer, so a mark put on it stays. The pointer that entered while it was
// enabled is let go on leaving, unless something has recoloured the label
// meanwhile (the mark of the right answer): the mark stays then too.
void FcLabel::enterEvent(QEnterEvent*) {
    if (!isEnabled()) return;
    emit entered();
    m_hovered = true;
    m_hoverColor = m_color;
}
void FcLabel::leaveEvent(QEvent*) {
    if (!m_hovered) return;
    m_hovered = false;
    if (m_color == m_hoverColor) emit left();
}
