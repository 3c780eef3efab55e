#pragma once
#include <QColor>
#include <QFrame>
#include <QString>

namespace lab {
// One 3-D edge of `width` pixels around r (shrinking r), light top-left for
// raised, shade top-left for lowered.
void drawBevel(class QPainter& p, QRect& r, bool raised, int width);

enum class Edge { None, Raised, Lowered };

// The frame of the platform's panels and button groups, from the outside
// in: an optional single dark line, the outer bevel, `gap` pixels of the
// face, the inner bevel; each bevel `width` pixels.
struct PanelFrame {
    Edge outer = Edge::None, inner = Edge::None;
    int width = 1;
    int gap = 0;
    bool single = false;
    // Pixels the single line and the bevels take on each side.
    int thickness() const;
    void draw(class QPainter& p, QRect r) const;
};
} // namespace lab

// The platform's panel: a filled rectangle with an outer and an inner 3-D
// bevel of a given width, an optional single dark border, and a caption drawn
// centred over everything beneath its children.
class LabPanel : public QFrame {
    Q_OBJECT
public:
    enum Bevel { None, Raised, Lowered };
    explicit LabPanel(QWidget* parent = nullptr);

    void setColor(const QColor& c);
    void setBevels(Bevel outer, Bevel inner, int bevelWidth = 1, bool singleBorder = false);
    void setCaption(const QString& text);      // accepts "\r\n" line breaks
    QString caption() const { return m_caption; }
    void setCaptionColor(const QColor& c) { m_captionColor = c; update(); }
    QColor captionColor() const { return m_captionColor; }
    // Width of the frame drawn by the bevels and border, so children can keep
    // clear of it.
    int frameWidthPx() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString m_caption;
    QColor m_captionColor{Qt::black};
    lab::PanelFrame m_frame{lab::Edge::Raised, lab::Edge::None, 1, 0, false};
};

// The platform's bevel: a 3-D frame or line that is only drawn, never clicked.
class LabBevel : public QWidget {
    Q_OBJECT
public:
    enum Look { Lowered, Raised };
    explicit LabBevel(QWidget* parent = nullptr, Look look = Lowered);
    void setLook(Look l) { m_look = l; update(); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Look m_look;
};

