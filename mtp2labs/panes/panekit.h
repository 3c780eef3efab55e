#pragma once
#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QScrollArea>
#include <QString>
#include <initializer_list>
#include <vector>

#include "canvas/chartsurface.h"
#include "panepicture.h"
#include "panetext.h"


// A theory pane: a long page that scrolls vertically inside the menu window
// and switches between a normal and a large-print layout when it is resized.
// The page keeps the width of the visible area; its controls follow that
// width by their anchors, exactly as they were placed at the design size.
class TheoryPane : public QScrollArea {
    Q_OBJECT
public:
    // Frame (2 px each side) and scroll bar (16 px) take this much of the
    // pane's width: the page of a 517-pixel pane is 497 pixels wide.
    static constexpr int kChromeWidth = 20;

    TheoryPane(QWidget* menu, const char* name, QSize designSize, const QColor& colour);

    QWidget* page() const { return widget(); }
    // Width of the page in view: the pane less its frame and scroll bar.
    int pageWidth() const;
    QColor colour() const { return m_colour; }

    // Top, height and font size (points) of a control in the normal [0] and
    // the large [1] layout; 0 for a height or a size leaves it as it is.
    struct Row {
        QWidget* control;
        int top[2];
        int height[2] = {0, 0};
        int points[2] = {0, 0};
    };
    // The pane's layout table, in the order the resize handler applies it.
    const std::vector<Row>& layoutTable() const { return m_rows; }
    // Where the page of a chart group is wholly in view: the scroll
    // positions that show it with the least movement from above and from
    // below (one position if the group is as high as the view). A group
    // higher than the view is reduced to its chart, a chart higher than
    // the view to its top.
    struct Stops { int fromAbove, fromBelow; };
    std::vector<Stops> groupStops() const;
    // Scrolls so that a group is wholly in view, moving as little as it can.
    void bringIntoView(const ChartSurface* chart);

protected:
    enum Anchor { LeftTopRight, LeftTop, TopOnly };

    // The control kinds of the panes, each with its common settings.
    PaneText* text(const char* name, QRect r, int points, const char* resource);
    QLabel* heading(const char* name, QRect r, const QString& caption, const QFont& font,
                    const QColor& colour, Anchor anchor = LeftTopRight);
    QLabel* textLine(const char* name, QRect r, const QString& caption, int points);
    QLineEdit* overlay(const char* name, QRect r, const QString& caption, int points);
    PanePicture* picture(const char* name, QRect r, const char* resource,
                         Anchor anchor = LeftTopRight);
    ChartSurface* chart(const char* name, QRect r, const QColor& empty);
    QPushButton* button(const char* name, QRect r, const QString& caption, const QFont& font);

    void setLayoutTable(std::vector<Row> rows) { m_rows = std::move(rows); }
    // A chart and the buttons that play on it: a button brings the group
    // wholly into view, and scrolling stops once on the way where it is.
    void chartGroup(ChartSurface* chart, std::initializer_list<QAbstractButton*> buttons);
    // Called once by each pane when its controls and table are built.
    void finishBuild();

    // The body of every resize handler: back to the top, then the large
    // layout when the first text block is at least `threshold` wide.
    void switchLayout(const QWidget* firstText, int threshold);

    // The pane's own resize handler (ScrollBoxSUResize, ...).
    virtual void paneResized() = 0;

    void resizeEvent(QResizeEvent* e) override;

private:
    struct Anchored {
        QWidget* control;
        QRect design;
        Anchor anchor;
        bool fitsText;
    };
    void place(QWidget* w, const char* name, QRect r, Anchor anchor);
    void followWidth();
    void fitPageHeight();
    void makeRoomForTexts();
    QRect groupRect(std::size_t group) const;
    void stopAtGroups(int action);

    QColor m_colour;
    int m_designPageWidth;
    std::vector<Anchored> m_anchored;
    std::vector<Row> m_rows;
    struct Group {
        ChartSurface* chart;
        std::vector<QAbstractButton*> buttons;
    };
    std::vector<Group> m_groups;
    // The page is never narrower than this; a narrower pane scrolls it
    // sideways.
    int m_minPageWidth = 0;
};

// Points to pixels on the 96-dpi screen the panes were laid out for.
int panePixels(int points);
