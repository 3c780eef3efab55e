#pragma once
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>

class AnimationPlayer;

// A blank drawing surface for diagrams and animations.
//
// The surface owns a picture of its own size; every drawing operation paints
// into that picture and the widget only shows it, so a diagram survives being
// covered, scrolled or moved. Coordinates are pixels of the surface, origin
// top left; a point (x, y) at depth z is drawn at (x + z, y - z). What falls
// outside the surface is clipped.
//
// Pen, brush and font are one set per surface and are kept until set again,
// so a drawing routine sees what the previous one left behind.
class ChartSurface : public QWidget {
    Q_OBJECT
public:
    explicit ChartSurface(QWidget* parent = nullptr);
    ~ChartSurface() override;

    // The colour of the empty surface; setting it shows the empty surface.
    void setEmptyColor(const QColor& c);
    QColor emptyColor() const { return m_empty; }

    // The picture as it stands (its size follows the widget's).
    const QImage& image() const;

    // Plays scripts on this surface; stopped when the program hides or
    // closes the surface or its window.
    AnimationPlayer* player() const { return m_player; }

    // Drawing operations.
    void RepaintNow();
    void DrawBox(int left, int right, int top, int bottom, int nearZ, int farZ, bool shadeSides);
    void DrawText(int x, int y, const QString& text);
    void DrawTextAtDepth(int x, int y, int z, const QString& text);
    void DrawLine(int x0, int y0, int x1, int y1);
    void DrawLineAtDepth(int x0, int y0, int x1, int y1, int z);
    void DrawHorizLine(int left, int right, int y, int z);
    void DrawVertLine(int x, int top, int bottom, int z);
    void DrawEllipse(int x1, int y1, int x2, int y2);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    // Keeps the pixels of a rectangle (left..right x top..bottom, both
    // ends included) and puts them back: what a passing mark covered shows
    // again exactly as it was.
    void SaveUnder(int left, int top, int right, int bottom);
    void RestoreUnder();

    // Attributes.
    void setPenColor(const QColor& c) { m_pen = c; }
    void setPenWidth(int w) { m_penWidth = qMax(1, w); }
    void setBrushColor(const QColor& c) { m_brush = c; }
    void setFontColor(const QColor& c) { m_fontColor = c; }
    // Size in points at 96 dots per inch, as the font dialogs count it.
    void setFontSize(int points);
    // Character height in pixels.
    void setFontHeight(int pixels) { m_fontPixels = qAbs(pixels); }
    void setFontName(const QString& name) { m_fontName = name; }
    void setFontBold(bool bold) { m_fontBold = bold; }

    QColor penColor() const { return m_pen; }
    int penWidth() const { return m_penWidth; }
    QColor brushColor() const { return m_brush; }
    QColor fontColor() const { return m_fontColor; }
    // The font that DrawText uses now.
    QFont textFont() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    QImage& canvas() const;
    void line(QPoint from, QPoint to);

    mutable QImage m_image;
    QColor m_empty{0xEE, 0xEE, 0xEE};
    QColor m_pen{Qt::black};
    int m_penWidth = 1;
    QColor m_brush{Qt::white};
    QColor m_fontColor{Qt::black};
    QString m_fontName = QStringLiteral("Arial");
    int m_fontPixels = 11;
    bool m_fontBold = false;
    QPoint m_penPos;
    QImage m_under;
    QPoint m_underAt;
    AnimationPlayer* m_player;
};
