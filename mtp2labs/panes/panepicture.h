#pragma once
#include <QImage>

#include "screenfit.h"
#include <QWidget>

// A picture drawn at its own size in the middle of its control, never
// stretched: a wider pane only gives it more margin.
class PanePicture : public QWidget {
    Q_OBJECT
public:
    PanePicture(QWidget* page, const QString& resource);
    ~PanePicture() override;

    bool isNull() const;
    QSize pictureSize() const;
    // Where the picture lies inside the control.
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QImage m_image;
    lab::DevicePicture m_device;
};
