#pragma once
#include <QColor>
#include <QWidget>

// Transparent caption drawn with a 3-D effect: raised, lowered or outlined,
// optionally extruded towards the lower right by a number of pixels.
class FcLabel : public QWidget {
    Q_OBJECT
public:
    enum Style { Normal, Raised, Lowered, Outlined };

    explicit FcLabel(QWidget* parent = nullptr);

    void setCaption(const QString& text);   // accepts "\r\n" line breaks
    QString caption() const { return m_text; }
    void setColor(const QColor& c);
    QColor color() const { return m_color; }
    void setStyle3D(Style s);
    Style style3D() const { return m_style; }
    void setExtrusion(int depth, const QColor& nearColor = QColor());
    int extrusion() const { return m_depth; }
    void setWordWrap(bool on);
    void setAlignment(Qt::Alignment a);
    // A label with a click handler shows the hand cursor.
    void setClickable(bool on);
    // Text turned by 90 degrees reads from bottom to top, for captions
    // standing beside a tall part of a diagram; 0 is upright.
    void setAngle(int degrees);
    int angle() const { return m_angle; }
    // A label over a picture can be given a ground of its own; an invalid
    // colour (the default) leaves it transparent.
    void setFill(const QColor& c);
    // Sizes the label to its caption (the original's AutoSize).
    void adjustToText();
    // Whether something acts on the label's click: such a label is a tab
    // stop and Space or Enter click it.
    bool acts() const { return m_acts; }
    // The click, as the mouse or the keyboard gives it.
    Q_INVOKABLE void activate();

signals:
    void clicked();
    void entered();
    void left();

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;
    void connectNotify(const QMetaMethod& signal) override;

private:
    bool m_acts = false;
    QString m_text;
    QColor m_color{Qt::black};
    QColor m_near;
    Style m_style = Normal;
    int m_depth = 0;
    bool m_wrap = false;
    bool m_clickable = false;
    Qt::Alignment m_align = Qt::AlignLeft | Qt::AlignTop;
    int m_angle = 0;
    QColor m_fill;
    bool m_hovered = false;   // entered while enabled, not yet left
    QColor m_hoverColor;      // its colour once the pointer had entered
};

namespace lab {
// Draws a caption with the 3-D effect into rect; shared by the label and the
// captions of the image and shape buttons.
void draw3DText(class QPainter& p, const QRect& rect, int flags, const QString& text,
                const QColor& color, FcLabel::Style style, int depth = 0,
                const QColor& nearColor = QColor());
} // namespace lab
