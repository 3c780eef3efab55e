#pragma once
#include <QImage>
#include <QSize>
#include <QWidget>

// The platform's picture control: shows one picture at its own place and
// size; a picture with a click handler shows the hand cursor and reports
// clicks.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    void setPicture(const QImage& img) { m_img = img; update(); }
    const QImage& picture() const { return m_img; }
    void setClickable(bool on);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    QImage m_img;
    bool m_clickable = false;
};

namespace lab {
// A picture from the resources, scaled to `size` when one is given and the
// picture's own size differs (the pictures are drawn at the size they are
// shown, so normally it does not). A missing resource gives a null image.
QImage loadPicture(const QString& resource, QSize size = QSize());
} // namespace lab
