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
    verticalScrollBar()->setSingleStep(8);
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

void TheoryPane::finishBuild() {
    // Pictures lie over the text blocks and show the blocks through their
    // margins; the texts leave room for them.
    for (const Anchored& a : m_anchored)
        if (qobject_cast<PanePicture*>(a.control)) a.control->raise();
    followWidth();
    paneResized();
}

void TheoryPane::followWidth() {
    const int width = pageWidth();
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
    page()->resize(pageWidth(), bottom);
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
    for (const Anchored& a : m_anchored) {
        if (auto* t = qobject_cast<PaneText*>(a.control)) t->relayout();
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

void TheoryPane::resizeEvent(QResizeEvent* e) {
    QScrollArea::resizeEvent(e);
    followWidth();
    paneResized();
}
