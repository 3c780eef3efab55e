#pragma once
#include "screenfit.h"
#include <QImage>
#include <QPixmap>
#include <QWidget>

// Fills its parent with one picture, tiled or stretched, optionally with a
// contrast and lightness adjustment (both -100..100, 0 leaves the picture).
class FcImager : public QWidget {
    Q_OBJECT
public:
    enum Mode { Tile, Stretch };
    explicit FcImager(QWidget* parent = nullptr);

    void setPicture(const QImage& img, Mode mode = Tile);
    // A picture file (usually a resource), read when it is first shown, so
    // that pages nobody has opened yet cost nothing at start-up.
    void setPictureFile(const QString& path, Mode mode = Tile);
    void setAdjustment(int contrast, int lightness);
    // Keeps the filler covering the whole parent when the parent resizes.
    void alignToParent();
    const QImage& shownPicture() const;

protected:
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void rebuild();
    void load() const;
    mutable QString m_path;
    mutable QImage m_src, m_shown;
    mutable QPixmap m_tile;
    lab::DevicePicture m_stretched;
    Mode m_mode = Tile;
    int m_contrast = 0, m_lightness = 0;
};
