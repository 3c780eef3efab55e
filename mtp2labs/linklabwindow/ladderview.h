#pragma once
#include "ladderhistory.h"
#include "textstamp.h"

#include <QFont>
#include <QImage>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class QScrollBar;

// The time-sequence diagram of a run: point A's time line on the left,
// B's on the right, time running down. A unit is a line from its sender's
// line at the moment it leaves to the receiver's line at the moment it has
// wholly arrived, so its slope shows the propagation delay; runs of repeated
// units are bands. The diagram follows the run's clock while its scroll bar
// is at the end; scrolled back, it stays where the student put it.
//
// Only what lies in sight is drawn, from the history's rows in that time
// span, so a run of an hour scrolls as lightly as one of a second. The
// picture is kept between frames: while it follows the clock, a frame moves
// it up by the pixels the clock went on and draws again only what a frame
// can change: the lines it moved in, the band between the clock's last
// place and its new one (units on the line are drawn whole and cut there),
// rows from the earliest moment the history says it altered, and labels
// that move (of runs still growing or labelled over their newest part). So
// the diagram costs little more than a copy of its pixels.
class LadderView : public QWidget {
    Q_OBJECT
public:
    explicit LadderView(const LadderHistory* history, QWidget* parent = nullptr);

    // Nanoseconds of simulated time per pixel down the diagram.
    void setScale(double nsPerPixel);
    double scale() const { return m_nsPerPx; }
    // The run's clock moved (or the history grew): follows it if following.
    void setNow(std::int64_t now);
    std::int64_t now() const { return m_now; }
    // Back to the start of a fresh run.
    void reset();

    // Geometry, in the widget's pixels.
    int xOfA() const;
    int xOfB() const;
    int yOf(std::int64_t t) const;
    std::int64_t topTime() const { return m_top; }
    bool following() const { return m_follow; }
    QScrollBar* scrollBar() const { return m_bar; }

    // The row drawn nearest to p (within a few pixels), if any.
    std::optional<std::size_t> rowAt(QPoint p) const;
    // The chosen row (clicked or stepped to with the arrow keys).
    std::optional<std::size_t> selected() const { return m_selected; }
    void select(std::optional<std::size_t> row);

signals:
    void rowChosen(std::size_t row);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void wheelEvent(QWheelEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;

private:
    int chartHeight() const;
    void updateBar();
    // The top where the clock is followed; returns the last top there is.
    std::int64_t followClock();
    void scrolled(int value);
    // Both ends of a unit's line (the first or the last unit of a row),
    // whole, and cut at the run's clock while it is still on the line.
    QLineF wholeLine(std::int64_t sent, std::int64_t arrived, LadderRow::Dir dir) const;
    QLineF lineOf(std::int64_t sent, std::int64_t arrived, LadderRow::Dir dir) const;
    // The top of the view in whole pixels of the scale: every moment has
    // its pixel line whatever the top, so a picture moved up by whole
    // pixels matches one drawn afresh.
    std::int64_t topPx() const;
    std::int64_t timeAt(int y) const;
    // The whole picture drawn afresh on the next paint.
    void invalidate();
    // Brings the picture up to the clock and the top, and (unless called by
    // the paint itself) the window's copy of it.
    void refresh(bool inPaint = false);
    // The lines y0 to y1 of the picture drawn afresh, right of x0.
    void render(class QPainter& p, int y0, int y1, int x0 = 0);
    void drawHeader(class QPainter& p);
    void drawTimeAxis(class QPainter& p, int y0, int y1, bool labels);
    void drawRow(class QPainter& p, const LadderRow& r, bool chosen, bool open, int y0, int y1, int& lastLabelY);
    // Where a row's label is written (its text's baseline centre, less a
    // line), once it is written.
    std::optional<QPointF> labelAnchor(const LadderRow& r, bool open) const;
    // The lines (in pixels of the scale) of the labels of runs that may
    // still grow: the open runs and the last row of each direction.
    std::vector<std::pair<std::int64_t, std::int64_t>> growingLabels() const;
    // Whether a run is labelled over its newest part (it is still going and
    // began out of sight), and which runs are.
    bool atNewest(const LadderRow& r, bool open) const;
    struct NewestLabelled {
        LadderRow::Dir dir;
        std::int64_t firstSent, firstArrived;
        bool operator==(const NewestLabelled&) const = default;
    };
    std::vector<NewestLabelled> labelledAtNewest() const;

    const LadderHistory* m_history;
    QScrollBar* m_bar;
    int m_barWidth = 0;
    const QFont m_headerFont, m_font, m_boldFont;
    TextStamp m_stamp, m_boldStamp;
    double m_nsPerPx = 100'000;   // 0.1 ms
    std::int64_t m_now = 0;
    std::int64_t m_top = 0;
    bool m_follow = true;
    bool m_settingBar = false;
    int m_framesSinceBar = 0;
    std::optional<std::size_t> m_selected;

    // The picture as last drawn, for the top and the clock it was drawn at.
    QImage m_cache;
    QSize m_cacheSize;   // of the widget, in device pixels, the picture was made for
    int m_slide = 0;     // lines the chart has slid down the picture
    bool m_cacheValid = false;
    std::int64_t m_cacheTopPx = 0;
    std::int64_t m_cacheNow = 0;
    std::uint64_t m_cacheRevision = 0;
    // Labels in the picture, by direction, as the lines (in pixels of the
    // scale) they are anchored at: a part drawn afresh leaves out a label
    // too near the one above it as the whole picture would.
    std::vector<std::int64_t> m_labels[2];
    std::vector<std::pair<std::int64_t, std::int64_t>> m_growing;
    std::vector<NewestLabelled> m_atNewest;
};
