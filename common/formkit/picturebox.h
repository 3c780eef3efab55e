#pragma once
#include <QImage>

#include "screenfit.h"
#include <QSize>
#include <QWidget>

// The platform's picture control: shows one picture at its own place and
// size; a picture with a click handler shows the hand cursor and reports
// clicks.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    void setPicture(const QImage& img) { m_img = img; m_file.clear(); update(); }
    // A picture from the resources, drawn at `size`; read when it is first
    // shown (or asked for), so that pages nobody opens cost nothing.
    void setPictureFile(const QString& resource, QSize size);
    const QImage& picture() const;
    void setClickable(bool on);
    // Whether something acts on the picture's click: such a picture is a
    // tab stop and Space or Enter click it.
    bool acts() const { return m_acts; }
    Q_INVOKABLE void activate();

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;
    void connectNotify(const QMetaMethod& signal) override;

private:
    bool m_acts = false;
    mutable QImage m_img;
    lab::DevicePicture m_device;
    mutable QString m_file;
    QSize m_fileSize;
    bool m_clickable = false;
};

namespace lab {
// A picture file read as the format its name ends in (.png, .jpg), without
// asking every image plugin whether it recognises the data: that search
// loads plugins (SVG among them) that no picture of ours needs, and costs
// the start-up time and memory. Other names are read as Qt guesses them.
QImage readPicture(const QString& file);
// A picture from the resources, scaled to `size` when one is given and the
// picture's own size differs (the pictures are drawn at the size they are
// shown, so normally it does not). A missing resource gives a null image.
QImage loadPicture(const QString& resource, QSize size = QSize());
} // namespace lab
