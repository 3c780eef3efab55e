#pragma once
#include "fclabel.h"

#include <QAbstractButton>
#include <QImage>

// A flat or raised button in a drawn shape (rectangle, rounded rectangle,
// ellipse, arrows), optionally with a small picture above its caption.
class FcShapeBtn : public QAbstractButton {
    Q_OBJECT
public:
    enum Shape { Rect, RoundRect, Ellipse, LeftArrow, RightArrow };
    explicit FcShapeBtn(QWidget* parent = nullptr);

    void setShape(Shape s) { m_shape = s; update(); }
    Shape shape() const { return m_shape; }
    void setColor(const QColor& c) { m_color = c; update(); }
    QColor color() const { return m_color; }
    void setCaption(const QString& text);
    QString caption() const { return text(); }
    void setCaptionColor(const QColor& c) { m_textColor = c; update(); }
    QColor captionColor() const { return m_textColor; }
    void setFlat(bool f) { m_flat = f; update(); }
    // Two-state picture: the first is shown normally, the second while the
    // mouse is over the button or the button is down.
    void setGlyph(const QImage& normal, const QImage& active = QImage());
    // A latched "down" look, kept by radio groups.
    void setLatched(bool on) { m_latched = on; update(); }
    bool latched() const { return m_latched; }
    bool isHovered() const { return m_hover; }

signals:
    void entered();
    void left();

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    bool hitButton(const QPoint& pos) const override;

private:
    class QPainterPath outline() const;
    Shape m_shape = RoundRect;
    QColor m_color{0xC0, 0xC0, 0xC0};
    QColor m_textColor{Qt::black};
    QImage m_glyph, m_glyphActive;
    bool m_flat = false, m_latched = false, m_hover = false;
};
