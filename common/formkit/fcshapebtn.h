#pragma once
#include "fclabel.h"

#include <QAbstractButton>
#include <QImage>
#include <QPointer>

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
    void setCaptionStyle(FcLabel::Style s) { m_textStyle = s; update(); }
    void setFlat(bool f) { m_flat = f; update(); }
    // Two-state picture: the first is shown normally, the second while the
    // mouse is over the button or the button is down.
    void setGlyph(const QImage& normal, const QImage& active = QImage());
    // A latched "down" look, kept by radio groups.
    void setLatched(bool on) { m_latched = on; update(); }
    bool latched() const { return m_latched; }
    bool isHovered() const { return m_hover; }
    // The cursor shown over the button while it is disabled. Qt itself drops
    // a disabled widget's cursor, so a thin shield of the button's outline
    // carries it (and swallows the clicks the disabled button ignores).
    void setDisabledCursor(Qt::CursorShape c);

signals:
    void entered();
    void left();

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    void changeEvent(QEvent*) override;
    void moveEvent(QMoveEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    bool hitButton(const QPoint& pos) const override;

private:
    class QPainterPath outline() const;
    void placeShield();
    Shape m_shape = RoundRect;
    QColor m_color{0xC0, 0xC0, 0xC0};
    QColor m_textColor{Qt::black};
    FcLabel::Style m_textStyle = FcLabel::Normal;
    QImage m_glyph, m_glyphActive;
    bool m_flat = false, m_latched = false, m_hover = false;
    Qt::CursorShape m_disabledCursor = Qt::ArrowCursor;
    QPointer<QWidget> m_shield;
};
