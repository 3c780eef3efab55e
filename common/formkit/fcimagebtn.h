#pragma once
#include "screenfit.h"
#include "fclabel.h"

#include <QAbstractButton>
#include <QImage>

// A button drawn as a picture. Only the picture's opaque pixels take clicks;
// elsewhere the click falls through to whatever lies beneath. The caption is
// drawn centred over the picture in 3-D text.
class FcImageBtn : public QAbstractButton {
    Q_OBJECT
public:
    explicit FcImageBtn(QWidget* parent = nullptr);

    // whiteTransparent: pure white in the picture counts as transparent.
    void setPicture(const QImage& up, const QImage& down = QImage(), bool whiteTransparent = false);
    void setCaption(const QString& text);     // accepts "\r\n" line breaks
    QString caption() const { return text(); }
    void setCaptionColor(const QColor& c);
    QColor captionColor() const { return m_color; }
    void setCaptionStyle(FcLabel::Style s);
    // The clickable outline: the opaque pixels of the picture as drawn at
    // the button's size.
    bool isOpaqueAt(const QPoint& p) const;
    // Whether the mouse is over the picture's outline now.
    bool isHovered() const { return m_hover; }

signals:
    // The mouse enters or leaves the picture's outline (not its rectangle).
    void entered();
    void left();

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    bool hitButton(const QPoint& pos) const override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void changeEvent(QEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    const QImage& scaledPicture(bool down) const;
    void setHover(bool on);
    QImage m_up, m_down;
    mutable QImage m_upScaled, m_downScaled;
    mutable QSize m_scaledFor;  // the size the scaled pictures were made for
    lab::DevicePicture m_device;  // the picture shown, at the screen's pixels
    QColor m_color{0, 0, 0x80};
    FcLabel::Style m_style = FcLabel::Raised;
    bool m_hover = false;
};
