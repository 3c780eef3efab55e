#include "panekit.h"

#include "canvas/chartsurface.h"
#include "formkit.h"
#include "mtpfonts.h"
#include "panepicture.h"
#include "panetext.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>

#include <algorithm>
#include <climits>
#include <cmath>

int panePixels(int points) { return mtp::pointsToPixels(points); }

namespace {
// The panes were laid out against 16-pixel scroll bars; the page width, and
// with it the switch to large print, depends on it.
class ScrollBarStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override {
        if (m == PM_ScrollBarExtent) return 16;
        return QProxyStyle::pixelMetric(m, o, w);
    }
};

QString readText(const char* resource) {
    QFile f(QString::fromLatin1(resource));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}
} // namespace

TheoryPane::TheoryPane(QWidget* menu, const char* name, QSize designSize, const QColor& colour)
    : QScrollArea(menu), m_colour(colour), m_designPageWidth(designSize.width() - kChromeWidth) {
    setObjectName(QString::fromLatin1(name));
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    static ScrollBarStyle* barStyle = new ScrollBarStyle;
    verticalScrollBar()->setStyle(barStyle);
    horizontalScrollBar()->setStyle(barStyle);
    verticalScrollBar()->setSingleStep(8);
    connect(verticalScrollBar(), &QAbstractSlider::actionTriggered, this, &TheoryPane::stopAtGroups);
    setWidgetResizable(false);
    auto* page = new QWidget;
    page->setObjectName(QString::fromLatin1(name) + QLatin1String("Page"));
    page->setAutoFillBackground(true);
    lab::setColorRole(page, QPalette::Window, colour);
    page->resize(m_designPageWidth, 1);
    setWidget(page);
    setGeometry(QRect(QPoint(6, 48), designSize));
    hide();
}

void TheoryPane::place(QWidget* w, const char* name, QRect r, Anchor anchor) {
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(r);
    m_anchored.push_back({w, r, anchor, false});
}

PaneText* TheoryPane::text(const char* name, QRect r, int points, const char* resource) {
    auto* t = new PaneText(page(), readText(resource));
    lab::setColorRole(t, QPalette::Window, m_colour);
    lab::setColorRole(t, QPalette::WindowText, Qt::black);
    place(t, name, r, LeftTopRight);
    t->setPoints(points);
    return t;
}

QLabel* TheoryPane::heading(const char* name, QRect r, const QString& caption, const QFont& font,
                            const QColor& colour, Anchor anchor) {
    auto* l = new QLabel(caption, page());
    l->setFont(font);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lab::setColorRole(l, QPalette::WindowText, colour);
    place(l, name, r, anchor);
    return l;
}

QLabel* TheoryPane::textLine(const char* name, QRect r, const QString& caption, int points) {
    auto* l = new QLabel(caption, page());
    l->setFont(lab::font("MS Sans Serif", panePixels(points)));
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setAutoFillBackground(true);
    l->setCursor(Qt::ArrowCursor);
    lab::setColorRole(l, QPalette::Window, m_colour);
    lab::setColorRole(l, QPalette::WindowText, Qt::black);
    // Sized to its text, as the original's auto-sized one-line texts.
    r.setWidth(qMax(r.width(), QFontMetrics(l->font()).horizontalAdvance(caption) + 2));
    place(l, name, r, LeftTopRight);
    m_anchored.back().fitsText = true;
    return l;
}

QLineEdit* TheoryPane::overlay(const char* name, QRect r, const QString& caption, int points) {
    auto* e = new QLineEdit(caption, page());
    e->setReadOnly(true);
    e->setFrame(false);
    e->setFocusPolicy(Qt::NoFocus);
    e->setCursor(Qt::ArrowCursor);
    e->setFont(lab::font("Arial", panePixels(points), true));
    e->setCursorPosition(0);
    lab::setColorRole(e, QPalette::Base, m_colour);
    lab::setColorRole(e, QPalette::Text, QColor(0x80, 0x00, 0x00));
    place(e, name, r, TopOnly);
    return e;
}

PanePicture* TheoryPane::picture(const char* name, QRect r, const char* resource, Anchor anchor) {
    auto* p = new PanePicture(page(), QString::fromLatin1(resource));
    place(p, name, r, anchor);
    return p;
}

ChartSurface* TheoryPane::chart(const char* name, QRect r, const QColor& empty) {
    auto* c = new ChartSurface(page());
    c->setEmptyColor(empty);
    place(c, name, r, TopOnly);
    return c;
}

QPushButton* TheoryPane::button(const char* name, QRect r, const QString& caption,
                                const QFont& font) {
    auto* b = new QPushButton(caption, page());
    QFont f = font;
    f.setBold(true);
    b->setFont(f);
    b->setCursor(Qt::PointingHandCursor);
    lab::setColorRole(b, QPalette::ButtonText, Qt::blue);
    place(b, name, r, TopOnly);
    return b;
}

int TheoryPane::pageWidth() const { return width() - kChromeWidth; }

void TheoryPane::chartGroup(ChartSurface* chart, std::initializer_list<QAbstractButton*> buttons) {
    m_groups.push_back({chart, buttons});
    for (QAbstractButton* b : buttons)
        connect(b, &QAbstractButton::clicked, this, [this, chart] { bringIntoView(chart); });
    // A chart and its buttons keep their size and the proportion of their
    // centres: the page stays as wide as they need to lie wholly on it (at
    // most as wide as designed), and a narrower pane scrolls sideways.
    std::vector<QWidget*> controls(buttons.begin(), buttons.end());
    controls.push_back(chart);
    for (QWidget* w : controls) {
        const QRect d = w->geometry();
        const double centre = (d.left() + d.width() / 2.0) / m_designPageWidth;
        const double half = d.width() / 2.0;
        const int need = int(std::ceil(std::max(half / centre, half / (1.0 - centre))));
        m_minPageWidth = std::max(m_minPageWidth, std::min(need, m_designPageWidth));
    }
}

QRect TheoryPane::groupRect(std::size_t group) const {
    const Group& g = m_groups[group];
    const int view = viewport()->height();
    QRect r = g.chart->geometry();
    for (const QAbstractButton* b : g.buttons) r = r.united(b->geometry());
    if (r.height() > view) r = g.chart->geometry();
    if (r.height() > view) r.setHeight(view);
    return r;
}

std::vector<TheoryPane::Stops> TheoryPane::groupStops() const {
    std::vector<Stops> stops;
    const int view = viewport()->height();
    for (std::size_t i = 0; i < m_groups.size(); ++i) {
        const QRect r = groupRect(i);
        stops.push_back({r.bottom() + 1 - view, r.top()});
    }
    return stops;
}

void TheoryPane::bringIntoView(const ChartSurface* chart) {
    for (std::size_t i = 0; i < m_groups.size(); ++i) {
        if (m_groups[i].chart != chart) continue;
        const Stops s = groupStops()[i];
        QScrollBar* bar = verticalScrollBar();
        // Below the group's lowest position: up to it; above its highest:
        // down to it; between them the group is in view already.
        if (bar->value() > s.fromBelow) bar->setValue(s.fromBelow);
        else if (bar->value() < s.fromAbove) bar->setValue(s.fromAbove);
    }
}

// A wheel notch or a page step that would pass over the place where a
// chart group is wholly in view stops there first; the next one goes on.
void TheoryPane::stopAtGroups(int action) {
    QScrollBar* bar = verticalScrollBar();
    // Home and End go all the way; a dragged slider goes where it is put.
    if (action == QAbstractSlider::SliderNoAction || action == QAbstractSlider::SliderToMinimum ||
        action == QAbstractSlider::SliderToMaximum || bar->isSliderDown())
        return;
    const int from = bar->value(), to = bar->sliderPosition();
    int stop = to;
    for (const Stops& s : groupStops()) {
        if (to > from && s.fromAbove > from && s.fromAbove < stop) stop = s.fromAbove;
        if (to < from && s.fromBelow < from && s.fromBelow > stop) stop = s.fromBelow;
    }
    if (stop != to) bar->setSliderPosition(stop);
}

void TheoryPane::finishBuild() {
    // Pictures lie over the text blocks and show the blocks through their
    // margins; the texts leave room for them.
    for (const Anchored& a : m_anchored)
        if (qobject_cast<PanePicture*>(a.control)) a.control->raise();
    followWidth();
    paneResized();
}

void TheoryPane::followWidth() {
    const int width = qMax(pageWidth(), m_minPageWidth);
    setHorizontalScrollBarPolicy(width > pageWidth() ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    page()->resize(width, page()->height());
    for (const Anchored& a : m_anchored) {
        QRect g = a.control->geometry();
        const QRect& d = a.design;
        switch (a.anchor) {
        case LeftTopRight:
        case TopOnly: {
            // Both sides follow the page, or the centre keeps its proportion
            // of the page's width.
            const bool sides = a.anchor == LeftTopRight;
            int x, w;
            lab::anchoredSpan(x, w, d.left(), d.width(), m_designPageWidth, width, sides, sides);
            if (sides) {
                g.setLeft(x);
                g.setWidth(qMax(0, w));
            } else {
                g.moveLeft(x);
            }
            break;
        }
        case LeftTop:
            break;
        }
        a.control->setGeometry(g);
    }
}

void TheoryPane::fitPageHeight() {
    int bottom = 0;
    for (const Anchored& a : m_anchored) bottom = qMax(bottom, a.control->geometry().bottom() + 1);
    page()->resize(page()->width(), bottom);
}

void TheoryPane::switchLayout(const QWidget* firstText, int threshold) {
    verticalScrollBar()->setValue(0);
    const int large = firstText->width() >= threshold ? 1 : 0;
    for (const Row& row : m_rows) {
        QRect g = row.control->geometry();
        g.moveTop(row.top[large]);
        if (row.height[large] > 0) g.setHeight(row.height[large]);
        row.control->setGeometry(g);
        if (row.points[large] > 0) {
            if (auto* t = qobject_cast<PaneText*>(row.control)) {
                t->setPoints(row.points[large]);
            } else {
                QFont f = row.control->font();
                f.setPixelSize(panePixels(row.points[large]));
                row.control->setFont(f);
            }
        }
    }
    // Gaps follow their headings only once every control is in place.
    makeRoomForTexts();
    for (const Anchored& a : m_anchored) {
        if (a.fitsText) {
            // A one-line text sizes itself to its text, never narrower than
            // its anchors make it.
            auto* l = static_cast<QLabel*>(a.control);
            const int need = QFontMetrics(l->font()).horizontalAdvance(l->text()) + 2;
            if (l->width() < need) l->resize(need, l->height());
        }
    }
    fitPageHeight();
}

// The layout tables give each block the height its text takes at the width
// the pane switches at in the original's fonts. Ours wrap differently, and
// just above the switch the large print needs more lines than the table
// allows; so each block, top to bottom, takes the height its text needs at
// the current width, and whatever lies below it moves down by as much.
void TheoryPane::makeRoomForTexts() {
    std::vector<PaneText*> texts;
    for (const Anchored& a : m_anchored)
        if (auto* t = qobject_cast<PaneText*>(a.control)) texts.push_back(t);
    std::stable_sort(texts.begin(), texts.end(), [](const PaneText* a, const PaneText* b) { return a->y() < b->y(); });
    for (PaneText* t : texts) {
        t->relayout();
        const QStringList own = t->gapNames();
        auto ownHeading = [&own](const QWidget* w) { return own.contains(w->objectName()); };
        // The first control below the block's top that shares columns with
        // it; the text must end above it (above the drawing of a picture,
        // whose blank margin may lie over the block).
        int below = INT_MAX, belowInk = INT_MAX;
        for (const Anchored& a : m_anchored) {
            const QWidget* w = a.control;
            if (w == t || ownHeading(w) || w->y() <= t->y()) continue;
            if (w->x() >= t->x() + t->width() || w->x() + w->width() <= t->x()) continue;
            int ink = w->y();
            if (auto* p = qobject_cast<const PanePicture*>(w)) ink += p->pictureRect().top();
            if (ink < belowInk) {
                belowInk = ink;
                below = w->y();
            }
        }
        const int end = t->y() + t->textBottom();
        const int shift = belowInk != INT_MAX && end > belowInk ? end - belowInk : 0;
        if (shift > 0) {
            for (const Anchored& a : m_anchored) {
                QWidget* w = a.control;
                if (w != t && !ownHeading(w) && w->y() >= below) w->move(w->x(), w->y() + shift);
            }
        }
        const int height = qMax(t->height() + shift, end - t->y());
        if (height != t->height()) t->resize(t->width(), height);
    }
}

void TheoryPane::resizeEvent(QResizeEvent* e) {
    QScrollArea::resizeEvent(e);
    followWidth();
    paneResized();
}
