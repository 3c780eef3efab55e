#pragma once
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
    void setAdjustment(int contrast, int lightness);
    // Keeps the filler covering the whole parent when the parent resizes.
    void alignToParent();
    const QImage& shownPicture() const { return m_shown; }

protected:
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void rebuild();
    QImage m_src, m_shown;
    QPixmap m_tile;
    Mode m_mode = Tile;
    int m_contrast = 0, m_lightness = 0;
};
