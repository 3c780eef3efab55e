#pragma once
#include "ladderhistory.h"

#include <QWidget>
#include <cstdint>
#include <optional>

class QScrollBar;

// The time-sequence diagram of a run: point A's time line on the left,
// B's on the right, time running down. A unit is a line from its sender's
// line at the moment it leaves to the receiver's line at the moment it has
// wholly arrived, so its slope shows the propagation delay; runs of repeated
// units are bands. The diagram follows the run's clock while its scroll bar
// is at the end; scrolled back, it stays where the student put it.
//
// Only what lies in sight is drawn, from the history's rows in that time
// span, so a run of an hour scrolls as lightly as one of a second.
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

private:
    int chartHeight() const;
    void updateBar();
    void scrolled(int value);
    // Both ends of a unit's line (the first or the last unit of a row),
    // cut at the run's clock while it is still on the line.
    QLineF lineOf(std::int64_t sent, std::int64_t arrived, LadderRow::Dir dir) const;
    void drawTimeAxis(class QPainter& p);
    void drawRow(class QPainter& p, const LadderRow& r, bool chosen, int& lastLabelY);

    const LadderHistory* m_history;
    QScrollBar* m_bar;
    double m_nsPerPx = 100'000;   // 0.1 ms
    std::int64_t m_now = 0;
    std::int64_t m_top = 0;
    bool m_follow = true;
    bool m_settingBar = false;
    std::optional<std::size_t> m_selected;
};
