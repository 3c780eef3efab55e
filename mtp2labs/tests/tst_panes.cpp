// The four theory panes: places, both layouts, the switch between them,
// anchoring, and that every text block shows all of its text.
#include "mtpfonts.h"
#include "panes/panekit.h"
#include "panes/panes.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QWheelEvent>
#include <QtTest>

#include <cmath>

namespace {

int px(int points) { return mtp::pointsToPixels(points); }

struct PaneMaker {
    const char* name;
    QScrollArea* (*make)(QWidget*);
    const char* firstText;
    int threshold;
};
const PaneMaker kPanes[] = {
    {"ScrollBoxSU", createScrollBoxSU, "Memo1", 500},
    {"ScrollBoxFasir", createScrollBoxFasir, "Memo12", 500},
    {"ScrollBoxPCP", createScrollBoxPCP, "Memo15", 600},
    {"ScrollBoxBase", createScrollBoxBase, "Memo16", 600},
};
const PaneMaker& maker(const QString& name) {
    for (const PaneMaker& m : kPanes)
        if (name == QLatin1String(m.name)) return m;
    qFatal("no pane %s", qPrintable(name));
}

// A menu window stand-in holding one shown pane.
struct Host {
    QWidget menu;
    TheoryPane* pane;
    explicit Host(const QString& name) {
        menu.resize(1400, 1000);
        pane = static_cast<TheoryPane*>(maker(name).make(&menu));
        pane->show();
        menu.show();
        QVERIFY2(QTest::qWaitForWindowExposed(&menu), "menu not shown");
    }
    QWidget* child(const QString& name) const { return pane->page()->findChild<QWidget*>(name); }
    QWidget* firstText() const { return child(QLatin1String(maker(pane->objectName()).firstText)); }
    // Resizes the pane so that its first text block is `width` wide.
    void setFirstTextWidth(int width, int height = 305) {
        pane->resize(pane->width() + width - firstText()->width(), height);
        QCoreApplication::processEvents();
    }
};

int fontPixels(QWidget* w) {
    if (auto* t = qobject_cast<PaneText*>(w)) return px(t->points());
    return w->font().pixelSize();
}

// Windows are large enough for the large layout once maximised on an
// 800-pixel screen: the pane is then 786 pixels wide.
constexpr int kLargeReferenceWidth = 786;

} // namespace

class TestPanes : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { lab::registerLabFonts(); }

    void factoriesBuildHiddenNamedPanes();
    void layouts_data();
    void layouts();
    void threshold_data();
    void threshold();
    void resizeReturnsToTop_data();
    void resizeReturnsToTop();
    void anchors_data();
    void anchors();
    void controlKinds_data();
    void controlKinds();
    void textsShowWhole_data();
    void textsShowWhole();
    void picturesFitTheirPlaces();
    void statusIndicationsLineByLine();
    void chartGroupsComeWhollyIntoView_data();
    void chartGroupsComeWhollyIntoView();
    void narrowPaneScrollsSideways_data();
    void narrowPaneScrollsSideways();
    void levelTwoFactsAgreeWithQ703();
};

void TestPanes::factoriesBuildHiddenNamedPanes() {
    QWidget menu;
    for (const PaneMaker& m : kPanes) {
        QScrollArea* pane = m.make(&menu);
        QCOMPARE(pane->objectName(), QLatin1String(m.name));
        QCOMPARE(pane->parentWidget(), &menu);
        QVERIFY(pane->isHidden());
        QCOMPARE(pane->pos(), QPoint(6, 48));
        QCOMPARE(pane->verticalScrollBar()->value(), 0);
        // Frame and scroll bar leave the page 20 pixels narrower than the pane.
        QCOMPARE(static_cast<TheoryPane*>(pane)->page()->width(), pane->width() - 20);
    }
}

void TestPanes::layouts_data() {
    QTest::addColumn<QString>("pane");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("normal");   // at the design size
    QTest::addColumn<int>("largeTop");
    QTest::addColumn<int>("largeHeight");
    QTest::addColumn<int>("points");      // normal, large; 0: no font of its own
    QTest::addColumn<int>("largePoints");
    struct R { const char* pane; const char* name; QRect normal; int top, height, pt, ptLarge; };
    const R rows[] = {
        {"ScrollBoxSU", "Label1", {20, 0, 469, 23}, 0, 23, 11, 11},
        {"ScrollBoxSU", "Memo1", {8, 32, 485, 120}, 32, 193, 9, 12},
        {"ScrollBoxSU", "Image1", {8, 152, 485, 81}, 224, 81, 0, 0},
        {"ScrollBoxSU", "StaticText1", {16, 232, 310, 17}, 312, 24, 9, 12},
        {"ScrollBoxSU", "Image2", {8, 256, 485, 89}, 344, 89, 0, 0},
        {"ScrollBoxSU", "Memo2", {8, 344, 485, 40}, 432, 65, 9, 12},
        {"ScrollBoxSU", "Image3", {8, 384, 485, 86}, 496, 86, 0, 0},
        {"ScrollBoxSU", "Memo4", {8, 464, 485, 73}, 584, 113, 9, 12},
        {"ScrollBoxSU", "Memo5", {176, 528, 317, 113}, 680, 169, 9, 12},
        {"ScrollBoxSU", "Image4", {8, 536, 161, 65}, 704, 65, 0, 0},
        {"ScrollBoxSU", "Memo3", {8, 640, 485, 369}, 842, 571, 9, 12},
        {"ScrollBoxSU", "Image5", {8, 1008, 485, 99}, 1408, 99, 0, 0},
        {"ScrollBoxSU", "Memo6", {8, 1098, 485, 231}, 1514, 353, 9, 12},
        {"ScrollBoxSU", "Memo7", {8, 1328, 485, 153}, 1856, 227, 9, 12},
        {"ScrollBoxSU", "Image6", {8, 1480, 485, 97}, 2080, 97, 0, 0},
        {"ScrollBoxSU", "Memo9", {8, 1584, 477, 72}, 2202, 111, 9, 12},
        {"ScrollBoxSU", "Image7", {8, 1656, 485, 75}, 2302, 75, 0, 0},
        {"ScrollBoxSU", "Memo8", {8, 1736, 477, 71}, 2372, 107, 9, 12},
        {"ScrollBoxSU", "Image8", {8, 1800, 485, 329}, 2474, 329, 0, 0},
        {"ScrollBoxSU", "Memo10", {8, 2129, 485, 71}, 2801, 110, 9, 12},
        {"ScrollBoxSU", "Image9", {0, 2199, 493, 295}, 2911, 295, 0, 0},
        {"ScrollBoxSU", "Memo11", {8, 2509, 485, 250}, 3221, 450, 9, 12},

        {"ScrollBoxFasir", "Label2", {8, 0, 485, 22}, 0, 22, 14, 14},
        {"ScrollBoxFasir", "Memo12", {8, 32, 489, 233}, 32, 353, 8, 12},
        {"ScrollBoxFasir", "Label3", {8, 264, 485, 19}, 392, 19, 12, 12},
        {"ScrollBoxFasir", "Chart2", {8, 304, 481, 265}, 424, 265, 0, 0},
        {"ScrollBoxFasir", "BBMSU", {136, 574, 75, 25}, 702, 25, 8, 8},
        {"ScrollBoxFasir", "BBLSSU", {216, 574, 75, 25}, 702, 25, 8, 8},
        {"ScrollBoxFasir", "BBFISU", {296, 574, 75, 25}, 702, 25, 8, 8},
        {"ScrollBoxFasir", "Memo13", {8, 612, 489, 2164}, 740, 3275, 8, 12},
        {"ScrollBoxFasir", "Edit1", {43, 717, 415, 28}, 893, 28, 14, 14},
        {"ScrollBoxFasir", "Edit2", {110, 1087, 281, 28}, 1471, 28, 12, 12},
        {"ScrollBoxFasir", "Edit3", {113, 1460, 261, 28}, 2052, 28, 14, 14},
        {"ScrollBoxFasir", "Edit4", {57, 1492, 391, 21}, 2100, 21, 12, 12},
        {"ScrollBoxFasir", "Edit5", {46, 1678, 398, 21}, 2382, 21, 12, 12},
        {"ScrollBoxFasir", "Edit6", {80, 1798, 332, 22}, 2558, 22, 12, 12},
        {"ScrollBoxFasir", "Edit7", {30, 2078, 449, 27}, 2990, 27, 14, 14},
        {"ScrollBoxFasir", "Chart1", {13, 2731, 481, 266}, 4003, 266, 0, 0},
        {"ScrollBoxFasir", "BBFas", {170, 3004, 177, 21}, 4294, 21, 10, 10},

        {"ScrollBoxPCP", "Label4", {16, 0, 481, 49}, 0, 49, 16, 16},
        {"ScrollBoxPCP", "Memo15", {8, 56, 481, 454}, 56, 703, 8, 12},
        {"ScrollBoxPCP", "Edit8", {155, 172, 185, 21}, 236, 21, 12, 12},
        {"ScrollBoxPCP", "ChartPCP", {0, 499, 497, 223}, 747, 223, 0, 0},
        {"ScrollBoxPCP", "BBPCP", {176, 733, 139, 25}, 981, 25, 10, 10},

        {"ScrollBoxBase", "Label5", {8, 8, 486, 24}, 8, 24, 16, 16},
        {"ScrollBoxBase", "Memo16", {8, 40, 480, 671}, 40, 1016, 8, 12},
        {"ScrollBoxBase", "Edit9", {120, 160, 265, 30}, 232, 30, 14, 14},
        {"ScrollBoxBase", "ChartBase", {-3, 697, 497, 226}, 1049, 226, 0, 0},
        {"ScrollBoxBase", "BBBase", {165, 934, 169, 25}, 1286, 25, 10, 10},
    };
    for (const R& r : rows)
        QTest::addRow("%s/%s", r.pane, r.name)
            << QString::fromLatin1(r.pane) << QString::fromLatin1(r.name) << r.normal << r.top
            << r.height << r.pt << r.ptLarge;
}

void TestPanes::layouts() {
    QFETCH(QString, pane);
    QFETCH(QString, control);
    QFETCH(QRect, normal);
    QFETCH(int, largeTop);
    QFETCH(int, largeHeight);
    QFETCH(int, points);
    QFETCH(int, largePoints);
    Host host(pane);
    QWidget* w = host.child(control);
    QVERIFY(w);

    host.pane->resize(pane == QLatin1String("ScrollBoxPCP") ? 518 : 517, 305);
    QCoreApplication::processEvents();
    if (auto* line = qobject_cast<QLabel*>(w); line && line->autoFillBackground()) {
        // A one-line text widens to its text where our font is wider.
        const int need = QFontMetrics(line->font()).horizontalAdvance(line->text()) + 2;
        normal.setWidth(qMax(normal.width(), need));
    }
    QCOMPARE(w->geometry(), normal);
    if (points) QCOMPARE(fontPixels(w), px(points));

    // Right at the switch the large print may need more lines than the
    // table's heights allow; blocks then grow and what follows moves down,
    // never up.
    host.setFirstTextWidth(maker(pane).threshold);
    QVERIFY(w->y() >= largeTop);
    QVERIFY(w->height() >= largeHeight);
    if (largePoints) QCOMPARE(fontPixels(w), px(largePoints));
    // Where the text fits, the table's places hold.
    host.pane->resize(kLargeReferenceWidth, 305);
    QCoreApplication::processEvents();
    QCOMPARE(w->y(), largeTop);
    QCOMPARE(w->height(), largeHeight);

    // And back: the layout depends on the width alone.
    host.setFirstTextWidth(maker(pane).threshold - 1);
    QCOMPARE(w->y(), normal.y());
    QCOMPARE(w->height(), normal.height());
    if (points) QCOMPARE(fontPixels(w), px(points));
}

void TestPanes::threshold_data() {
    QTest::addColumn<QString>("pane");
    QTest::addColumn<int>("width");  // of the first text block
    QTest::addColumn<bool>("large");
    QTest::newRow("SU at 500") << "ScrollBoxSU" << 500 << true;
    QTest::newRow("SU at 499") << "ScrollBoxSU" << 499 << false;
    QTest::newRow("SU at 550") << "ScrollBoxSU" << 550 << true;
    QTest::newRow("Fasir at 500") << "ScrollBoxFasir" << 500 << true;
    QTest::newRow("Fasir at 499") << "ScrollBoxFasir" << 499 << false;
    QTest::newRow("Fasir at 599") << "ScrollBoxFasir" << 599 << true;
    QTest::newRow("PCP at 600") << "ScrollBoxPCP" << 600 << true;
    QTest::newRow("PCP at 599") << "ScrollBoxPCP" << 599 << false;
    QTest::newRow("PCP at 500") << "ScrollBoxPCP" << 500 << false;
    QTest::newRow("Base at 600") << "ScrollBoxBase" << 600 << true;
    QTest::newRow("Base at 599") << "ScrollBoxBase" << 599 << false;
    QTest::newRow("Base at 550") << "ScrollBoxBase" << 550 << false;
}

void TestPanes::threshold() {
    QFETCH(QString, pane);
    QFETCH(int, width);
    QFETCH(bool, large);
    Host host(pane);
    host.setFirstTextWidth(width);
    QCOMPARE(host.firstText()->width(), width);
    QCOMPARE(fontPixels(host.firstText()), px(large ? 12 : pane == QLatin1String("ScrollBoxSU") ? 9 : 8));
    // Every row of the table follows the same choice: its print, and its
    // place or, where the text above needs more lines, further down.
    const int l = large ? 1 : 0;
    for (const TheoryPane::Row& row : host.pane->layoutTable()) {
        QVERIFY2(row.control->y() >= row.top[l], qPrintable(row.control->objectName()));
        if (row.points[l]) QCOMPARE(fontPixels(row.control), px(row.points[l]));
    }
}

void TestPanes::resizeReturnsToTop_data() {
    QTest::addColumn<QString>("pane");
    QTest::addColumn<int>("widthChange");
    for (const PaneMaker& m : kPanes) {
        QTest::addRow("%s, taller only", m.name) << m.name << 0;
        QTest::addRow("%s, into the large layout", m.name) << m.name << 300;
        QTest::addRow("%s, narrower", m.name) << m.name << -40;
    }
}

void TestPanes::resizeReturnsToTop() {
    QFETCH(QString, pane);
    QFETCH(int, widthChange);
    Host host(pane);
    QScrollBar* bar = host.pane->verticalScrollBar();
    bar->setValue(bar->maximum() / 2);
    QVERIFY(bar->value() > 0);
    QVERIFY(host.pane->page()->y() < 0);
    host.pane->resize(host.pane->width() + widthChange, host.pane->height() + 40);
    QCoreApplication::processEvents();
    QCOMPARE(bar->value(), 0);
    QCOMPARE(host.pane->page()->y(), 0);
}

void TestPanes::anchors_data() {
    QTest::addColumn<QString>("pane");
    QTest::addColumn<int>("paneWidth");
    for (const PaneMaker& m : kPanes)
        for (int width : {700, 1100}) QTest::addRow("%s at %d", m.name, width) << m.name << width;
}

// Text blocks, pictures and headings follow the width; charts, buttons and
// overlaid headings keep their size and the proportion of their centres.
void TestPanes::anchors() {
    QFETCH(QString, pane);
    QFETCH(int, paneWidth);
    Host host(pane);
    host.pane->resize(pane == QLatin1String("ScrollBoxPCP") ? 518 : 517, 305);
    QCoreApplication::processEvents();
    const int designPage = host.pane->page()->width();
    QHash<QWidget*, QRect> design;
    for (QWidget* w : host.pane->page()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        design[w] = w->geometry();

    host.pane->resize(paneWidth, 305);
    QCoreApplication::processEvents();
    const int page = host.pane->page()->width();
    QCOMPARE(page, paneWidth - 20);
    const QStringList topOnly = {"Label4", "Label5"};
    for (auto it = design.cbegin(); it != design.cend(); ++it) {
        QWidget* w = it.key();
        const QRect d = it.value();
        const bool keepsSize = qobject_cast<ChartSurface*>(w) || qobject_cast<QPushButton*>(w) ||
                               qobject_cast<QLineEdit*>(w) || topOnly.contains(w->objectName());
        if (keepsSize) {
            QCOMPARE(w->size(), d.size());
            const double before = (d.left() + d.width() / 2.0) / designPage;
            const double after = (w->x() + w->width() / 2.0) / page;
            QVERIFY2(qAbs(before - after) * page <= 1.0, qPrintable(w->objectName()));
        } else if (w->objectName() == QLatin1String("Image4")) {
            QCOMPARE(w->x(), d.x());
            QCOMPARE(w->width(), d.width());
        } else {
            QCOMPARE(w->x(), d.x());
            QCOMPARE(w->width(), d.width() + page - designPage);
        }
    }
}

void TestPanes::controlKinds_data() {
    QTest::addColumn<QString>("pane");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QStringList>("charts");
    QTest::addColumn<QList<QColor>>("empty");
    QTest::newRow("SU") << "ScrollBoxSU" << QColor(0xFFB7B7) << QStringList{} << QList<QColor>{};
    QTest::newRow("Fasir") << "ScrollBoxFasir" << QColor(0xFFB7B7) << QStringList{"Chart2", "Chart1"}
                           << QList<QColor>{QColor(0xEBEBEB), QColor(0xEEEEEE)};
    QTest::newRow("PCP") << "ScrollBoxPCP" << QColor(0xFFB7B7) << QStringList{"ChartPCP"}
                         << QList<QColor>{QColor(0xEEEEEE)};
    QTest::newRow("Base") << "ScrollBoxBase" << QColor(0xFFB9B9) << QStringList{"ChartBase"}
                          << QList<QColor>{QColor(0xE8E8E8)};
}

void TestPanes::controlKinds() {
    QFETCH(QString, pane);
    QFETCH(QColor, colour);
    QFETCH(QStringList, charts);
    QFETCH(QList<QColor>, empty);
    Host host(pane);
    QWidget* page = host.pane->page();
    QCOMPARE(page->palette().color(QPalette::Window), colour);
    // Text blocks print on the page: their blank margin shows the page colour.
    const QImage shot = host.firstText()->grab().toImage();
    QCOMPARE(shot.pixelColor(shot.width() - 1, shot.height() - 1), colour);
    for (PaneText* t : page->findChildren<PaneText*>()) {
        QCOMPARE(t->palette().color(QPalette::Window), colour);
        QCOMPARE(t->cursor().shape(), Qt::ArrowCursor);
        QVERIFY2(!t->text().trimmed().isEmpty(), qPrintable(t->objectName()));
    }
    for (QLineEdit* e : page->findChildren<QLineEdit*>()) {
        QVERIFY(e->isReadOnly());
        QVERIFY(!e->hasFrame());
        QCOMPARE(e->palette().color(QPalette::Base), colour);
        QCOMPARE(e->palette().color(QPalette::Text), QColor(0x800000));
        QVERIFY(e->font().bold());
        QCOMPARE(e->cursor().shape(), Qt::ArrowCursor);
    }
    for (QPushButton* b : page->findChildren<QPushButton*>()) {
        QCOMPARE(b->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(b->font().bold());
        QCOMPARE(b->palette().color(QPalette::ButtonText), QColor(Qt::blue));
    }
    QCOMPARE(page->findChildren<ChartSurface*>().size(), charts.size());
    for (int i = 0; i < charts.size(); ++i) {
        auto* c = page->findChild<ChartSurface*>(charts[i]);
        QVERIFY(c);
        QCOMPARE(c->emptyColor(), empty[i]);
    }
}

void TestPanes::textsShowWhole_data() {
    QTest::addColumn<QString>("pane");
    QTest::addColumn<int>("paneWidth");       // 0: set by the first text block's width
    QTest::addColumn<int>("firstTextWidth");
    // The menu window's client area is 14 pixels wider than its pane.
    constexpr int kPaneIn800Window = 800 - 8 - 14;
    for (const PaneMaker& m : kPanes) {
        const int design = QLatin1String(m.name) == QLatin1String("ScrollBoxPCP") ? 518 : 517;
        QTest::addRow("%s normal", m.name) << m.name << design << 0;
        QTest::addRow("%s just below the switch", m.name) << m.name << 0 << m.threshold - 1;
        // Large print is tightest right above the switch.
        for (int over : {0, 1, 50, 150})
            QTest::addRow("%s switch + %d", m.name, over) << m.name << 0 << m.threshold + over;
        QTest::addRow("%s in an 800-pixel window", m.name) << m.name << kPaneIn800Window << 0;
        QTest::addRow("%s maximised", m.name) << m.name << kLargeReferenceWidth << 0;
        QTest::addRow("%s large and wide", m.name) << m.name << 1200 << 0;
    }
}

// Every line of every text block lies inside its block and clear of the
// controls over it: overlaid headings sit in their gaps, charts cover only
// blank lines, pictures cover no text.
void TestPanes::textsShowWhole() {
    QFETCH(QString, pane);
    QFETCH(int, paneWidth);
    QFETCH(int, firstTextWidth);
    Host host(pane);
    if (paneWidth) host.pane->resize(paneWidth, 305);
    else host.setFirstTextWidth(firstTextWidth);
    QCoreApplication::processEvents();
    QWidget* page = host.pane->page();
    // The page reaches below every control, so the last lines can be
    // scrolled to.
    for (QWidget* w : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        QVERIFY2(w->geometry().bottom() < page->height(), qPrintable(w->objectName()));
    const QObjectList stack = page->children();
    for (PaneText* t : page->findChildren<PaneText*>()) {
        const QList<QRect> lines = t->textLines();
        QVERIFY(!lines.isEmpty());
        QList<QPair<QString, QRect>> over;
        for (qsizetype i = stack.indexOf(t) + 1; i < stack.size(); ++i) {
            auto* w = qobject_cast<QWidget*>(stack[i]);
            if (!w || !w->isVisible()) continue;
            QRect r = w->geometry();
            if (auto* p = qobject_cast<PanePicture*>(w)) r = p->pictureRect().translated(w->pos());
            over << qMakePair(w->objectName(), r);
        }
        for (const QRect& line : lines) {
            const QRect onPage = line.translated(t->pos());
            QVERIFY2(t->rect().contains(line),
                     qPrintable(QStringLiteral("%1 cut off at y %2").arg(t->objectName()).arg(onPage.y())));
            for (const auto& [name, r] : over)
                QVERIFY2(!r.intersects(onPage),
                         qPrintable(QStringLiteral("%1 line at y %2 under %3")
                                        .arg(t->objectName()).arg(onPage.y()).arg(name)));
        }
    }
    for (QLabel* l : page->findChildren<QLabel*>()) {
        const QFontMetrics fm(l->font());
        const QRect need = fm.boundingRect(l->rect(), int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0),
                                           l->text());
        QVERIFY2(l->rect().contains(need), qPrintable(l->objectName()));
    }
    for (QLineEdit* e : page->findChildren<QLineEdit*>())
        QVERIFY2(QFontMetrics(e->font()).horizontalAdvance(e->text()) + 4 <= e->width(),
                 qPrintable(e->objectName()));
}

void TestPanes::picturesFitTheirPlaces() {
    Host host("ScrollBoxSU");
    for (int i = 1; i <= 9; ++i) {
        auto* p = host.pane->page()->findChild<PanePicture*>(QStringLiteral("Image%1").arg(i));
        QVERIFY(p);
        QVERIFY2(!p->isNull(), qPrintable(p->objectName()));
        QVERIFY2(p->rect().contains(p->pictureRect()), qPrintable(p->objectName()));
    }
}

void TestPanes::statusIndicationsLineByLine() {
    Host host("ScrollBoxSU");
    auto* memo = host.pane->page()->findChild<PaneText*>("Memo5");
    QVERIFY(memo);
    QStringList lines = memo->text().split(u'\n');
    while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    const QStringList expected = {
        "В этих битах могут быть переданы индикации:",
        "000 - нет фазирования - СИО (SIO)",
        "001 - нормальное фазирование - СИН (SIN)",
        "010 - аварийное фазирование - СИА (SIE)",
        "011 - не работает - СИНР (SIOS)",
        "100 - процессор отключен - СИПО (SIPO)",
        "101 - занято - СИЗ (SIB)",
    };
    QCOMPARE(lines, expected);
    // Each indication is a line of its own, also in the large layout.
    for (int width : {517, kLargeReferenceWidth}) {
        host.pane->resize(width, 305);
        QCoreApplication::processEvents();
        QCOMPARE(memo->textLines().size(), expected.size());
    }
}

void TestPanes::chartGroupsComeWhollyIntoView_data() {
    QTest::addColumn<QString>("pane");
    QTest::addColumn<QString>("chart");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<int>("paneHeight");
    for (int height : {305, 600}) {
        QTest::addRow("Chart2, pane %d high", height) << "ScrollBoxFasir" << "Chart2"
                                                     << QStringList{"BBMSU", "BBLSSU", "BBFISU"} << height;
        QTest::addRow("Chart1, pane %d high", height) << "ScrollBoxFasir" << "Chart1" << QStringList{"BBFas"}
                                                     << height;
        QTest::addRow("ChartPCP, pane %d high", height) << "ScrollBoxPCP" << "ChartPCP" << QStringList{"BBPCP"}
                                                       << height;
        QTest::addRow("ChartBase, pane %d high", height) << "ScrollBoxBase" << "ChartBase"
                                                        << QStringList{"BBBase"} << height;
    }
}

namespace {
// The chart and its buttons, in the page's coordinates.
QRect groupOf(const Host& host, const QString& chart, const QStringList& buttons) {
    QRect r = host.child(chart)->geometry();
    for (const QString& b : buttons) r = r.united(host.child(b)->geometry());
    return r;
}
bool wholly(const TheoryPane* pane, QRect r) {
    const int top = pane->verticalScrollBar()->value();
    return r.top() >= top && r.bottom() < top + pane->viewport()->height();
}
} // namespace

// A student can see a chart and its buttons whole. Pressed where its chart
// is partly out of view, above or below, an animation button scrolls the
// pane so that the group is wholly in view, and no further than it must.
// Turned notch by notch down the page and back up, the wheel stops once on
// the way where the group is wholly in view (24-pixel notches would skip
// over it), and never passes the page's end.
void TestPanes::chartGroupsComeWhollyIntoView() {
    QFETCH(QString, pane);
    QFETCH(QString, chart);
    QFETCH(QStringList, buttons);
    QFETCH(int, paneHeight);
    Host host(pane);
    host.pane->resize(517, paneHeight);
    QCoreApplication::processEvents();
    const QRect group = groupOf(host, chart, buttons);
    const int view = host.pane->viewport()->height();
    QScrollBar* bar = host.pane->verticalScrollBar();
    QVERIFY(group.height() <= view);
    for (int start : {group.top() - view + 30, group.top() + 10}) {
        for (const QString& name : buttons) {
            bar->setValue(start);
            auto* b = qobject_cast<QPushButton*>(host.child(name));
            QTest::mouseClick(b, Qt::LeftButton);
            QVERIFY2(wholly(host.pane, group), qPrintable(name));
            const int least = start < group.top() ? group.bottom() + 1 - view : group.top();
            QCOMPARE(bar->value(), qMin(least, bar->maximum()));
        }
    }
    // Already in view: the pane stays where it is.
    const int inView = qMin(group.bottom() + 2 - view, bar->maximum());
    bar->setValue(inView);
    QTest::mouseClick(qobject_cast<QPushButton*>(host.child(buttons.first())), Qt::LeftButton);
    QCOMPARE(bar->value(), inView);

    auto notch = [&](int dir) {
        const QPoint at = host.pane->viewport()->rect().center();
        QWheelEvent e(at, host.pane->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120 * dir), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(host.pane->viewport(), &e);
        return bar->value();
    };
    for (int dir : {1, -1}) {
        bar->setValue(dir > 0 ? 0 : bar->maximum());
        bool seen = wholly(host.pane, group);
        int last = bar->value();
        for (int i = 0; i < 1000; ++i) {
            const int now = notch(dir);
            QVERIFY(qAbs(now - last) <= 24);
            seen = seen || wholly(host.pane, group);
            if (now == last) break;
            last = now;
        }
        QVERIFY2(seen, dir > 0 ? "going down" : "going up");
        QCOMPARE(bar->value(), dir > 0 ? bar->maximum() : 0);
    }
    // The end of the page is one step away, whatever lies between.
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
    QCOMPARE(bar->value(), bar->maximum());
    bar->triggerAction(QAbstractSlider::SliderToMinimum);
    QCOMPARE(bar->value(), 0);
}

void TestPanes::narrowPaneScrollsSideways_data() {
    QTest::addColumn<QString>("pane");
    QTest::addColumn<QStringList>("charts");
    QTest::newRow("Fasir") << "ScrollBoxFasir" << QStringList{"Chart2", "Chart1"};
    QTest::newRow("PCP") << "ScrollBoxPCP" << QStringList{"ChartPCP"};
    QTest::newRow("Base") << "ScrollBoxBase" << QStringList{"ChartBase"};
}

// Narrower than its charts, a pane keeps its page as wide as designed and
// shows a horizontal scroll bar that reaches every chart's right edge; at
// the normal width and wider there is none.
void TestPanes::narrowPaneScrollsSideways() {
    QFETCH(QString, pane);
    QFETCH(QStringList, charts);
    Host host(pane);
    for (int width : {378, 450}) {
        host.pane->resize(width, 305);
        QCoreApplication::processEvents();
        QScrollBar* across = host.pane->horizontalScrollBar();
        QVERIFY(across->isVisible());
        for (const QString& name : charts) {
            const QRect c = host.child(name)->geometry();
            QVERIFY2(c.left() >= -3 && c.right() < host.pane->page()->width(), qPrintable(name));
            QVERIFY(c.right() + 1 <= across->maximum() + host.pane->viewport()->width());
        }
    }
    const int design = pane == QLatin1String("ScrollBoxPCP") ? 518 : 517;
    for (int width : {design, 800}) {
        host.pane->resize(width, 305);
        QCoreApplication::processEvents();
        QVERIFY(!host.pane->horizontalScrollBar()->isVisible());
        QCOMPARE(host.pane->page()->width(), width - 20);
    }
}

// What the pane of work 2 states about level 2, against Q.703: the timers'
// ranges (12.3), the proving periods as 2^16 and 2^12 octets at 64 kbit/s,
// the alignment error rate monitor's octet counting (10.3: one count per
// N = 16 octets), and which block sends which status indication.
void TestPanes::levelTwoFactsAgreeWithQ703() {
    Host host("ScrollBoxFasir");
    const QString text = static_cast<PaneText*>(host.child("Memo13"))->text();
    // Whole numbers as they are, others to a tenth, with a decimal comma.
    auto decimal = [](double v) {
        return v == std::floor(v) ? QString::number(int(v)) : QString::number(v, 'f', 1).replace('.', ',');
    };
    struct Timer { int n; double low, high; const char* unit; };
    for (Timer t : {Timer{1, 40, 50, "с"}, {2, 5, 50, "с"}, {3, 1, 2, "с"}, {5, 80, 120, "мс"}, {6, 3, 6, "с"},
                    {7, 0.5, 2, "с"}}) {
        const QString line = QStringLiteral("Т%1 – ").arg(t.n);
        const int at = text.indexOf(u'\n' + line);
        QVERIFY2(at >= 0, qPrintable(line));
        const QString range = decimal(t.low) + " – " + decimal(t.high) + ' ' + QString::fromUtf8(t.unit);
        QVERIFY2(text.mid(at, text.indexOf(u'\n', at + 1) - at).contains(range), qPrintable(line + range));
    }
    const double octetSeconds = 8.0 / 64000;
    QVERIFY(text.contains(QStringLiteral("%1 байтовых интервалов, то есть %2 с").arg(1 << 16).arg(decimal(65536 * octetSeconds))));
    QVERIFY(text.contains(QStringLiteral("%1 интервалов, то есть %2 с").arg(1 << 12).arg(decimal(4096 * octetSeconds))));
    // The alignment error rate monitor's paragraph tells its octet counting.
    const int aerm = text.indexOf("Монитор ошибок при вхождении в связь МОВС");
    QVERIFY(aerm >= 0);
    QVERIFY(text.mid(aerm, text.indexOf(u'\n', aerm) - aerm).contains("за каждые 16 принятых байт"));
    // SIO, SIN, SIE from initial alignment control; SIOS, SIPO from link
    // state control; no sentence gives all status units to one block.
    QVERIFY(text.contains("индикации СИО, СИН и СИА – блок управления вхождением в связь (УВС), "
                          "индикации СИНР и СИПО – блок управления состоянием звена (УСЗ)"));
    QVERIFY(!text.contains(QRegularExpression("СЕСЗ \\(LSSU\\) формирует")));
}

QTEST_MAIN(TestPanes)
#include "tst_panes.moc"
