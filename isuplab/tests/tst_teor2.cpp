// Theory section two as the student meets it: the pages and the ways between
// them, the call-flow animation, the texts switched in place, the scrolled
// structure of a message and the coding example with its way back.
#include "build.h"
#include "colors.h"
#include "fcbuttongroup.h"
#include "fcimagebtn.h"
#include "fclabel.h"
#include "fcshapebtn.h"
#include "labfonts.h"
#include "labpanel.h"
#include "picturebox.h"
#include "teor2window.h"
#include "testutil.h"

#include <QEnterEvent>
#include <QFile>
#include <QLabel>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTest>
#include <memory>

using namespace lab::col;

namespace {

// The page names of the window, in the order the student may meet them.
const QStringList OwnPages{"TabSheet1",  "TabSheet2",  "TabSheet3",  "TabSheet4",  "TabSheet5",
                           "TabSheet6",  "TabSheet7",  "TabSheet13", "TabSheet14", "TabSheet15",
                           "TabSheet16", "TabSheet30", "TabSheet31", "TabSheet17", "TabSheet09"};
// Kept apart from OwnPages so that pageSet can add them to the expected names. "TabSheet9" here
// and "TabSheet09" above are two different pages; the names must be compared whole, never by their
// number.
const QStringList ParameterPages{"TabSheet8", "TabSheet9", "TabSheet10", "TabSheet11", "TabSheet12"};

// Whether the student can reach the middle of w: shown, and not outside
// any of the frames that clip it.
bool reachable(QWidget* w) {
    // isVisible() is false too when an ancestor is hidden, so a control on a page that is not the
    // current one fails here before its position is looked at.
    if (!w->isVisible()) return false;
    QPoint at = w->rect().center();
    // Climbs from w to its window and tests the same point against each frame on the way. The
    // first round tests w against itself, which rejects a widget of zero size. Siblings lying on
    // top of w are not considered. A label scrolled so far up that its middle has a negative y in
    // the panel stops at the panel's round.
    for (QWidget* c = w; c && !c->isWindow(); c = c->parentWidget()) {
        if (!c->rect().contains(at)) return false;
        // Translated after the test, so that at the next round the point is already in the
        // coordinates of the parent then tested.
        at = c->mapToParent(at);
    }
    return true;
}

// Pages are told apart by object name, since a bare number cannot separate "TabSheet9" from
// "TabSheet09".
QString currentName(Tteor2* w) { return w->currentPage()->objectName(); }

// The visible ones among names.
QStringList visible(Tteor2* w, const QStringList& names) {
    // The result keeps the order of names, so callers can compare it with a plain list and need no
    // sorting. Each name must exist in the window, as the widget found is used at once.
    QStringList r;
    for (const QString& n : names)
        if (tu::find<QWidget>(w, qPrintable(n))->isVisible()) r << n;
    return r;
}

} // namespace

// Each test starts from a newly made window on its first page and reaches its state by a path, a
// list of control names that steps() clicks in turn. The _data functions hold the paths with the
// expected outcome, and the function of the same name without the suffix runs once per row. A path
// depends on what earlier clicks have made visible, so its order matters.
class TestTeor2 : public QObject {
    Q_OBJECT
    std::unique_ptr<Tteor2> w;

    // One step of the student: a control by name, clicked only where it can
    // be clicked, or "scroll:<position>" for the structure's scroll bar.
    void step(const QString& s) {
        // "scroll:" is seven characters long, so mid(7) leaves the number: "scroll:100" gives 100.
        // The value is set directly on the bar, without asking whether the bar can be reached.
        if (s.startsWith(QLatin1String("scroll:"))) {
            w->ScrollBar1->setValue(s.mid(7).toInt());
            return;
        }
        auto* c = tu::find<QWidget>(w.get(), qPrintable(s));
        // A failed QVERIFY2 returns from step() alone. That keeps a null c away from reachable(),
        // but the caller goes on, which is why steps() asks for the failure itself.
        QVERIFY2(c, qPrintable(s));
        QVERIFY2(reachable(c), qPrintable(s + " cannot be reached on " + currentName(w.get())));
        // Clicked only after both checks, so a path that relies on a hidden or scrolled-away
        // control fails with the control's and the page's name instead of passing by a click no
        // student could make.
        tu::click(c);
    }
    // An empty list is allowed and does nothing; the "at first" row of routingLabelTexts depends
    // on that.
    void steps(const QStringList& list) {
        for (const QString& s : list) {
            step(s);
            // Without this stop the remaining names would be clicked from the wrong page, and
            // their failures would bury the step that really went wrong.
            if (QTest::currentTestFailed()) return;
        }
    }
    // A list of the same name repeated: next(2) is two presses of the forward arrow and leads from
    // page 1 to page 3. The count is relative, so the result holds for a window still on its first
    // page.
    static QStringList next(int times) { return QStringList(times, "fcButtonGroup1fcImageBtn1"); }
    // Goes to page 3 and presses the animation button. play(n) leaves the first n message arrows
    // shown, so play(2) shows fcShapeBtn4 and fcShapeBtn5. Five is the limit, as the fifth press
    // hides the button and a sixth could not be reached.
    static QStringList play(int times) { return next(2) + QStringList(times, "fcImageBtn2"); }
    // segment is the number of the decoding sub-page, 22 to 29, and the buttons are numbered
    // twelve lower: example(22) presses fcImageBtn10 and example(29) presses fcImageBtn17. The
    // first click opens the coding example, without which the segment buttons are not visible.
    static QStringList example(int segment) {
        return {"fcButtonGroup3fcShapeBtn2", QStringLiteral("fcImageBtn%1").arg(segment - 12)};
    }

private slots:
    // Runs once, before any window exists. The fonts must be registered before the default one is
    // set, and both must be done before the windows are built, because textsFitTheirBoxes measures
    // with the fonts the widgets hold.
    void initTestCase() {
        lab::registerLabFonts();
        QApplication::setFont(lab::defaultFont());
    }
    // Qt Test calls this before every test function and again for every data row, so no row
    // inherits the page, animation state or scroll position of another. The window has to be shown
    // because most checks rest on isVisible(), which is false inside a hidden window.
    void init() {
        w = std::make_unique<Tteor2>();
        w->show();
    }
    // Called after a failed test as well, so the old window is gone before init() makes the next
    // one.
    void cleanup() { w.reset(); }

    // The window's pages, the shared parameter pages among them.
    void pageSet() {
        QStringList names;
        // Both lists are sorted before they are compared, so the order of the pages in
        // PageControl1 is free. A missing, an extra or a doubled page still fails, since the lists
        // are compared with their lengths: 15 own names and 5 parameter names.
        for (int i = 0; i < w->PageControl1->count(); ++i) names << w->PageControl1->widget(i)->objectName();
        QStringList expected = OwnPages;
        expected += ParameterPages;
        names.sort();
        expected.sort();
        QCOMPARE(names, expected);
    }

    // An empty heading stands for a page without a header bar; the rows made in the loop use it.
    void pagesAndHeaders_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("heading");
        QTest::newRow("1") << "TabSheet1" << "2.   Подсистема пользователей ISUP.";
        QTest::newRow("2") << "TabSheet2" << "2.2. Структура сообщений подсистемы ISUP.";
        QTest::newRow("3") << "TabSheet3" << "2.3. Установление и разрушение соединений по ОКС №7.";
        QTest::newRow("4") << "TabSheet4" << "Сообщения подсистемы ISUP.";
        QTest::newRow("5") << "TabSheet5" << "Этикетка маршрутизации.";
        QTest::newRow("6") << "TabSheet6" << "Параметры сообщений ISUP.";
        for (const char* p : {"TabSheet7", "TabSheet13", "TabSheet14", "TabSheet15", "TabSheet16", "TabSheet30",
                              "TabSheet31", "TabSheet17", "TabSheet09"})
            QTest::newRow(p) << p << QString();
    }
    void pagesAndHeaders() {
        QFETCH(QString, page);
        QFETCH(QString, heading);
        QWidget* p = w->page(page);
        QVERIFY(p);
        QCOMPARE(p->parentWidget(), w->PageControl1);
        // The bar is sought by the page's name with "Header" added, as in "TabSheet1Header", and
        // among direct children only, so a bar nested deeper in the page does not count.
        auto* bar = p->findChild<LabPanel*>(page + "Header", Qt::FindDirectChildrenOnly);
        // A missing bar is read as an empty caption. One comparison thus covers both kinds of row:
        // a page with a heading must have its bar, and a page without one passes when none is
        // found.
        QCOMPARE(bar ? bar->caption() : QString(), heading);
        if (bar) {
            QCOMPARE(bar->geometry(), QRect(0, 0, p->width(), 25));
            QCOMPARE(bar->font().pixelSize(), 21);
            // The header stays above everything on its page.
            QCOMPARE(p->childAt(QPoint(p->width() / 2, 12)), static_cast<QWidget*>(bar));
        }
        // Every picture is drawn at the size of its place, or not at all
        // while it has not been drawn yet.
        for (PictureBox* img : p->findChildren<PictureBox*>())
            if (!img->picture().isNull()) QCOMPARE(img->picture().size(), img->size());
    }

    // The label's name serves as the row name and as the base name of its text file, so a new long
    // text needs just its name added here.
    void texts_data() {
        QTest::addColumn<QString>("label");
        for (const char* l : {"Label1", "Label23", "Label5", "Label7", "Label24", "Label25", "Label8", "Label3",
                              "Label15", "Label29", "Label30", "Label31", "Label46", "Label47", "Label51", "Label52",
                              "Label22"})
            QTest::newRow(l) << l;
    }
    // Each long text shows its file as written (line breaks as the file has
    // them), and nothing while the file is not there.
    void texts() {
        QFETCH(QString, label);
        QFile f(":/theory/texts/teor2/" + label + ".txt");
        QString expected;
        // When the file cannot be opened, expected stays empty and the label must be empty too.
        if (f.open(QIODevice::ReadOnly)) {
            // The file is read as raw bytes, so Windows line ends arrive unchanged and are turned
            // into "\n" here. Newlines at the very end are then cut off: "a\r\nb\r\n" is expected
            // on the label as "a\nb".
            expected = QString::fromUtf8(f.readAll()).replace("\r\n", "\n");
            while (expected.endsWith('\n')) expected.chop(1);
        }
        QCOMPARE(tu::find<QLabel>(w.get(), qPrintable(label))->text(), expected);
    }

    // Every label of the window shows its whole text inside its box, at its
    // own font.
    void textsFitTheirBoxes() {
        // The misfits are gathered and reported together at the end, so one run names all of them
        // with the size needed and the size at hand.
        QStringList overflowing;
        // findChildren looks through the whole tree, so labels on pages that are not open are
        // measured as well.
        for (QLabel* l : w->findChildren<QLabel*>()) {
            if (l->text().isEmpty()) continue;
            const QRect box = l->contentsRect();
            // The label's own alignment and wrapping are handed to the measurement; without the
            // wrap flag a wrapped paragraph would be measured as one very wide line.
            const int flags = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
            // The width is the real one, so lines break where the label would break them, while
            // the height of 100000 leaves the text free to grow. The height that comes back is
            // therefore what the text needs, not what it was given.
            const QRect need = QFontMetrics(l->font()).boundingRect(QRect(0, 0, box.width(), 100000), flags, l->text());
            if (need.height() > box.height() || need.width() > box.width())
                overflowing << QStringLiteral("%1 needs %2x%3 in %4x%5")
                                   .arg(l->objectName())
                                   .arg(need.width())
                                   .arg(need.height())
                                   .arg(box.width())
                                   .arg(box.height());
        }
        for (FcLabel* l : w->findChildren<FcLabel*>()) {
            if (l->caption().isEmpty()) continue;
            // Drawn one pixel in from the left and top.
            QSize box = l->size();
            // Text turned by 90 degrees runs along the height, so the sides are swapped before the
            // margin is taken off: a label of 20x100 becomes 100x20 and offers 98x19 to its text.
            if (l->angle() == 90) box.transpose();
            box -= QSize(2, 1);
            // With flags of 0 nothing wraps, so a caption too long for its box shows up as too
            // much width.
            const QRect need = QFontMetrics(l->font()).boundingRect(QRect(0, 0, box.width(), 100000), 0, l->caption());
            if (need.height() > box.height() || need.width() > box.width())
                overflowing << QStringLiteral("%1 needs %2x%3 in %4x%5")
                                   .arg(l->objectName())
                                   .arg(need.width())
                                   .arg(need.height())
                                   .arg(box.width())
                                   .arg(box.height());
        }
        for (FcShapeBtn* b : w->findChildren<FcShapeBtn*>()) {
            // Centred between the edges drawn two pixels in at either side.
            const QSize box = b->size() - QSize(4, 0);
            const QRect need = QFontMetrics(b->font()).boundingRect(QRect(0, 0, box.width(), 100000), 0, b->caption());
            if (need.height() > box.height() || need.width() > box.width())
                overflowing << QStringLiteral("%1 needs %2x%3 in %4x%5")
                                   .arg(b->objectName())
                                   .arg(need.width())
                                   .arg(need.height())
                                   .arg(box.width())
                                   .arg(box.height());
        }
        QVERIFY2(overflowing.isEmpty(), qPrintable(overflowing.join(", ")));
    }

    void arrowsStepTheMainPages() {
        QCOMPARE(currentName(w.get()), "TabSheet1");
        // The back arrow on the first page must leave PageNo at 1 instead of counting down to 0.
        step("fcButtonGroup1fcImageBtn2");
        QCOMPARE(w->PageNo, 1);
        // Four presses where two are enough: 1, 2, 3, and the last two must change nothing, as
        // page 3 is the end of the main pages.
        steps(next(4));
        QCOMPARE(currentName(w.get()), "TabSheet3");
        QCOMPARE(w->PageNo, 3);
        // One press must lead straight to page 2. Had the surplus presses been counted, the window
        // would still be on page 3 here.
        step("fcButtonGroup1fcImageBtn2");
        QCOMPARE(currentName(w.get()), "TabSheet2");
    }

    // Every way into a detail page, from the main page or the example it is
    // met on. The frame's "Назад" then leads back to the last main page.
    void detailPageRoutes_data() {
        // mainPage is the main page open when the path leaves for a detail page: 1 when a button
        // of fcButtonGroup3 is clicked at once, 2 after next(1), 3 after play().
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("mainPage");
        // Taking the path as a QStringList parameter lets a row be written as a plain brace list,
        // which the stream operator of newRow would not accept.
        auto row = [](const char* what, QStringList path, const char* page, int main) {
            QTest::newRow(what) << path << page << main;
        };
        row("help", {"fcButtonGroup3fcShapeBtn4"}, "TabSheet09", 1);
        row("structure: message type", next(1) << "fcLabel2", "TabSheet4", 2);
        row("structure: routing label", next(1) << "fcLabel1", "TabSheet5", 2);
        // The scroll is part of the path because fcLabel3 has its middle below the panel's edge at
        // position 0, and step() would refuse to click it.
        row("structure: parameters, scrolled up", next(1) << "scroll:100" << "fcLabel3", "TabSheet6", 2);
        row("parameter table: see message table", next(1) << "scroll:100" << "fcLabel3" << "fcLabel4", "TabSheet4", 2);
        row("IAM", play(1) << "fcShapeBtn4", "TabSheet7", 3);
        row("ACM", play(2) << "fcShapeBtn5", "TabSheet13", 3);
        row("ANM", play(3) << "fcShapeBtn6", "TabSheet14", 3);
        row("REL", play(4) << "fcShapeBtn7", "TabSheet15", 3);
        row("RLC", play(5) << "fcShapeBtn8", "TabSheet16", 3);
        // Shared start of the IAM rows. Several rows may end on one page: Label9 and Label10 both
        // open TabSheet9, Label4 and Label13 both open TabSheet12.
        const QStringList iam = play(1) << "fcShapeBtn4";
        row("IAM: nature of connection", iam + QStringList{"Label4"}, "TabSheet12", 3);
        row("IAM: forward call indicators", iam + QStringList{"Label6"}, "TabSheet8", 3);
        row("IAM: calling party's category", iam + QStringList{"Label9"}, "TabSheet9", 3);
        row("IAM: transmission medium", iam + QStringList{"Label10"}, "TabSheet9", 3);
        row("IAM: called party number", iam + QStringList{"Label11"}, "TabSheet10", 3);
        row("IAM: calling party number", iam + QStringList{"Label12"}, "TabSheet11", 3);
        row("IAM: optional forward call", iam + QStringList{"Label13"}, "TabSheet12", 3);
        row("ACM: backward call indicators", play(2) << "fcShapeBtn5" << "Label48", "TabSheet30", 3);
        row("REL: cause indicators", play(4) << "fcShapeBtn7" << "Label50", "TabSheet31", 3);
        // The example is opened from the first page here, so the main page to return to is 1
        // however deep the path goes.
        row("example", {"fcButtonGroup3fcShapeBtn2"}, "TabSheet17", 1);
        row("example 23: routing label", example(23) << "Label32", "TabSheet5", 1);
        row("example 24: message table", example(24) << "Label33", "TabSheet4", 1);
        row("example 24: nature of connection", example(24) << "Label34", "TabSheet12", 1);
        row("example 25: forward call indicators", example(25) << "Label36", "TabSheet8", 1);
        row("example 26: calling party's category", example(26) << "Label37", "TabSheet9", 1);
        row("example 26: transmission medium", example(26) << "Label38", "TabSheet9", 1);
        row("example 27: called party number", example(27) << "Label39", "TabSheet10", 1);
        row("example 28: parameter table", example(28) << "Label41", "TabSheet6", 1);
        row("example 28: calling party number", example(28) << "Label40", "TabSheet11", 1);
        row("example 29: parameter table", example(29) << "Label42", "TabSheet6", 1);
        row("example 29: optional forward call", example(29) << "Label35", "TabSheet12", 1);
        row("example 29: end of parameters", example(29) << "Label43", "TabSheet6", 1);
    }
    void detailPageRoutes() {
        QFETCH(QStringList, path);
        QFETCH(QString, page);
        QFETCH(int, mainPage);
        steps(path);
        // A failure inside steps() does not end this function, so it is asked for here; otherwise
        // the checks below would report the wrong page on top of the real cause.
        if (QTest::currentTestFailed()) return;
        // By name: the page numbered 9 is never the help page "TabSheet09".
        QCOMPARE(currentName(w.get()), page);
        // The main arrows and the frame's "Назад" exclude each other: on a detail page the first
        // are hidden and the second is shown, and lines further down expect the reverse once the
        // main page is back.
        QVERIFY(!w->fcButtonGroup1->isVisible());
        QVERIFY(w->fcImageBtn1->isVisible());
        // PageNo keeps the main page while a detail page is open. It is what "Назад" goes by, so
        // opening a detail page must not change it.
        QCOMPARE(w->PageNo, mainPage);
        step("fcImageBtn1");
        QCOMPARE(currentName(w.get()), QStringLiteral("TabSheet%1").arg(mainPage));
        QVERIFY(w->fcButtonGroup1->isVisible());
        QVERIFY(!w->fcImageBtn1->isVisible());
        // Returning to a main page also ends the example: its return button is hidden and its flag
        // cleared, whichever way the path came.
        QVERIFY(!w->fcShapeBtn14->isVisible());
        QVERIFY(!w->FromExample);
    }

    void pageNumberNineIsNotTheHelpPage() {
        // Label22 must sit directly on the page found by the full name "TabSheet09", and the page
        // asked for by the number 9 must be another widget.
        QCOMPARE(w->page("TabSheet09")->findChild<QLabel*>("Label22")->parentWidget(), w->page("TabSheet09"));
        QVERIFY(w->page(9) != w->page("TabSheet09"));
    }

    // "0000 0001" shows after the message-type row, survives "Назад" and
    // hides only when a parameter row is followed.
    void messageTypeCode_data() {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<bool>("shown");
        // All five arrows are brought up first, because later rows go on to ACM, ANM and REL from
        // the same main page and need fcShapeBtn5 to fcShapeBtn7 visible.
        const QStringList iam = play(5) << "fcShapeBtn4";
        QTest::newRow("at first") << iam << false;
        QTest::newRow("message type row") << (iam + QStringList{"Label19"}) << true;
        QTest::newRow("row twice") << (iam + QStringList{"Label19", "Label19"}) << true;
        QTest::newRow("back to the main page and again to IAM")
            << (iam + QStringList{"Label19", "fcImageBtn1", "fcShapeBtn4"}) << true;
        QTest::newRow("ANM visited in between")
            << (iam + QStringList{"Label19", "fcImageBtn1", "fcShapeBtn6", "fcImageBtn1", "fcShapeBtn4"}) << true;
        QTest::newRow("ACM's row hides it")
            << (iam + QStringList{"Label19", "fcImageBtn1", "fcShapeBtn5", "Label48", "fcImageBtn1", "fcShapeBtn4"})
            << false;
        QTest::newRow("REL's row hides it")
            << (iam + QStringList{"Label19", "fcImageBtn1", "fcShapeBtn7", "Label50", "fcImageBtn1", "fcShapeBtn4"})
            << false;
    }
    void messageTypeCode() {
        QFETCH(QStringList, path);
        QFETCH(bool, shown);
        steps(path);
        // The page is checked first since Label20 can be visible only while its page is open; on
        // another page a row expecting false would pass for the wrong reason.
        QCOMPARE(currentName(w.get()), "TabSheet7");
        QCOMPARE(w->Label20->isVisible(), shown);
        // The text is the same whether the label is shown or not; the window switches its
        // visibility, not its content.
        QCOMPARE(w->Label20->text(), "0000 0001");
    }

    void messageTypeCodeHidesOnEveryParameterRow_data() {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("back");   // the parameter page's own "Назад"
        QTest::newRow("Label4") << "Label4" << "fcShapeBtn13";
        QTest::newRow("Label6") << "Label6" << "fcShapeBtn9";
        QTest::newRow("Label9") << "Label9" << "fcShapeBtn10";
        QTest::newRow("Label10") << "Label10" << "fcShapeBtn10";
        QTest::newRow("Label11") << "Label11" << "fcShapeBtn11";
        QTest::newRow("Label12") << "Label12" << "fcShapeBtn12";
        QTest::newRow("Label13") << "Label13" << "fcShapeBtn13";
    }
    void messageTypeCodeHidesOnEveryParameterRow() {
        QFETCH(QString, row);
        QFETCH(QString, back);
        // Label19 is clicked first to bring the code up, since a label hidden from the start would
        // prove nothing about the row.
        steps(play(1) << "fcShapeBtn4" << "Label19" << row);
        // isHidden() and not isVisible(): the parameter page is open now, so Label20 would be
        // invisible in any case. isHidden() asks whether the label itself has been hidden.
        QVERIFY(w->Label20->isHidden());
        step(back);
        QCOMPARE(currentName(w.get()), "TabSheet7");
        // Back on its own page, isVisible() tells the truth again and confirms that returning does
        // not bring the code up.
        QVERIFY(!w->Label20->isVisible());
    }

    // The five presses of "Начать"/"Далее" and what each leaves shown.
    void callFlowAnimation() {
        // In the order in which the presses reveal them; the comparison with arrows.mid(0, press)
        // below depends on it.
        const QStringList arrows{"fcShapeBtn4", "fcShapeBtn5", "fcShapeBtn6", "fcShapeBtn7", "fcShapeBtn8"};
        steps(next(2));
        QCOMPARE(visible(w.get(), arrows), QStringList());
        QCOMPARE(w->fcImageBtn2->caption(), "Начать");
        // The tag counts the animation: it is the number of the arrow the next press reveals, 4
        // for fcShapeBtn4.
        QCOMPARE(lab::tag(w->fcImageBtn2), 4);
        QVERIFY(!w->Image6->isVisible());
        QVERIFY(!w->fcImageBtn3->isVisible());
        // After press 3 the tag is 7, three arrows are shown and Image6 has appeared with the
        // third. After press 5 the tag is 9 and the button is hidden, though its caption remains
        // "Далее".
        for (int press = 1; press <= 5; ++press) {
            step("fcImageBtn2");
            QCOMPARE(visible(w.get(), arrows), arrows.mid(0, press));
            QCOMPARE(w->Image6->isVisible(), press >= 3);
            QCOMPARE(w->fcImageBtn2->isVisible(), press < 5);
            QCOMPARE(w->fcImageBtn2->caption(), "Далее");
            QCOMPARE(lab::tag(w->fcImageBtn2), 4 + press);
            QVERIFY(w->fcImageBtn3->isVisible());
        }
        // fcImageBtn3 puts everything back to the state before the first press, the tag included;
        // a tag left at 9 would have no arrow to show next.
        step("fcImageBtn3");
        QCOMPARE(visible(w.get(), arrows), QStringList());
        QVERIFY(!w->Image6->isVisible());
        QVERIFY(!w->fcImageBtn3->isVisible());
        QVERIFY(w->fcImageBtn2->isVisible());
        QCOMPARE(w->fcImageBtn2->caption(), "Начать");
        QCOMPARE(lab::tag(w->fcImageBtn2), 4);
        // And it plays again from the start.
        step("fcImageBtn2");
        QCOMPARE(visible(w.get(), arrows), QStringList{"fcShapeBtn4"});
    }

    void arrowClickedMidAnimation() {
        steps(play(2) << "fcShapeBtn5");
        QCOMPARE(currentName(w.get()), "TabSheet13");
        step("fcImageBtn1");
        QCOMPARE(currentName(w.get()), "TabSheet3");
        QCOMPARE(visible(w.get(), {"fcShapeBtn4", "fcShapeBtn5", "fcShapeBtn6", "fcShapeBtn7", "fcShapeBtn8"}),
                 (QStringList{"fcShapeBtn4", "fcShapeBtn5"}));
        // Opening a message page and coming back must not touch the count: two presses were made,
        // so the tag is 4 + 2 = 6 and the next press goes on with fcShapeBtn6 and Image6.
        QCOMPARE(lab::tag(w->fcImageBtn2), 6);
        QCOMPARE(w->fcImageBtn2->caption(), "Далее");
        step("fcImageBtn2");
        QVERIFY(w->fcShapeBtn6->isVisible());
        QVERIFY(w->Image6->isVisible());
    }

    // The message arrows and every arrow-shaped "Назад" turn their caption
    // red while the mouse is over them.
    void hoverTurnsArrowCaptionsRed() {
        QList<FcShapeBtn*> buttons{w->fcShapeBtn4, w->fcShapeBtn5, w->fcShapeBtn6, w->fcShapeBtn7,
                                   w->fcShapeBtn8, w->fcShapeBtn14, w->fcShapeBtn15, w->fcShapeBtn16};
        buttons << w->fcShapeBtn9 << w->fcShapeBtn10 << w->fcShapeBtn11 << w->fcShapeBtn12 << w->fcShapeBtn13;
        for (FcShapeBtn* b : buttons) {
            QCOMPARE(b->captionColor(), clBlack);
            QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
            // The event goes straight to the button, so arrows on pages that are not open can be
            // tested without moving the mouse. sendEvent returns after the event has been handled,
            // which allows the colour to be read on the next line and the event to live on the
            // stack.
            QApplication::sendEvent(b, &enter);
            QCOMPARE(b->captionColor(), clRed);
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(b, &leave);
            QCOMPARE(b->captionColor(), clBlack);
        }
    }

    void routingLabelTexts_data() {
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("shown");
        QTest::newRow("at first") << QStringList() << "Label7";
        QTest::newRow("OPC | DPC") << QStringList{"fcShapeBtn1"} << "Label24";
        QTest::newRow("CIC | SLS") << QStringList{"fcShapeBtn2"} << "Label25";
        QTest::newRow("back to the label") << QStringList{"fcShapeBtn2", "fcShapeBtn3"} << "Label7";
        QTest::newRow("OPC then CIC") << QStringList{"fcShapeBtn1", "fcShapeBtn2"} << "Label25";
        QTest::newRow("twice the same") << QStringList{"fcShapeBtn1", "fcShapeBtn1"} << "Label24";
    }
    void routingLabelTexts() {
        QFETCH(QStringList, buttons);
        QFETCH(QString, shown);
        steps(next(1) << "fcLabel1");
        steps(buttons);
        // Comparing with a list of one name checks two things at once: the expected text is shown
        // and the other two are hidden.
        QCOMPARE(visible(w.get(), {"Label7", "Label24", "Label25"}), QStringList{shown});
        // The text shown lasts for the window.
        steps({"fcImageBtn1", "fcLabel1"});
        QCOMPARE(visible(w.get(), {"Label7", "Label24", "Label25"}), QStringList{shown});
    }

    // The parameter pages' own "Назад" leads to the message they belong to,
    // while the frame's "Назад" on the same pages leads to the main page.
    void parameterPagesBack_data() {
        // Each path must end with the row that opens the parameter page, because the test clicks
        // that last entry a second time.
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QString>("back");
        QTest::addColumn<QString>("page");
        const QStringList iam = play(1) << "fcShapeBtn4";
        QTest::newRow("backward call indicators") << (play(2) << "fcShapeBtn5" << "Label48") << "fcShapeBtn15"
                                                  << "TabSheet13";
        QTest::newRow("cause indicators") << (play(4) << "fcShapeBtn7" << "Label50") << "fcShapeBtn16" << "TabSheet15";
        QTest::newRow("forward call indicators") << (iam + QStringList{"Label6"}) << "fcShapeBtn9" << "TabSheet7";
        QTest::newRow("category") << (iam + QStringList{"Label9"}) << "fcShapeBtn10" << "TabSheet7";
        QTest::newRow("called party") << (iam + QStringList{"Label11"}) << "fcShapeBtn11" << "TabSheet7";
        QTest::newRow("calling party") << (iam + QStringList{"Label12"}) << "fcShapeBtn12" << "TabSheet7";
        QTest::newRow("nature of connection") << (iam + QStringList{"Label4"}) << "fcShapeBtn13" << "TabSheet7";
    }
    void parameterPagesBack() {
        QFETCH(QStringList, path);
        QFETCH(QString, back);
        QFETCH(QString, page);
        steps(path);
        // Remembered from the first visit, so the second visit can be compared with it without
        // another column.
        const QString parameterPage = currentName(w.get());
        step(back);
        QCOMPARE(currentName(w.get()), page);
        // The page's own "Назад" moves between two detail pages, so the frame must stay in its
        // detail state with the main arrows hidden.
        QVERIFY(!w->fcButtonGroup1->isVisible());
        QVERIFY(w->fcImageBtn1->isVisible());
        // The last entry as a list of its own: a path ending in "fcShapeBtn4", "Label6" gives just
        // "Label6". The message page is open again, so this one click reopens the parameter page.
        steps(path.mid(path.size() - 1));
        QCOMPARE(currentName(w.get()), parameterPage);
        step("fcImageBtn1");
        QCOMPARE(currentName(w.get()), "TabSheet3");
    }

    // Ways through the coding example and back to it.
    void exampleRoutes_data() {
        // backShown is true on the shared tables and the routing-label page, which need
        // fcShapeBtn14 as their way back to the example. Parameter pages 8 to 12 have a "Назад" of
        // their own, which leads to TabSheet17 while the example is on, so it stays hidden there.
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("backShown");   // fcShapeBtn14
        QTest::newRow("parameter table, then its message-table link")
            << (example(28) << "Label41" << "fcLabel4") << "TabSheet4" << true;
        QTest::newRow("parameter table, link, back to the example")
            << (example(28) << "Label41" << "fcLabel4" << "fcShapeBtn14") << "TabSheet17" << false;
        QTest::newRow("routing label, then help") << (example(23) << "Label32" << "fcButtonGroup3fcShapeBtn4")
                                                  << "TabSheet09" << true;
        QTest::newRow("help, back to the example")
            << (example(23) << "Label32" << "fcButtonGroup3fcShapeBtn4" << "fcShapeBtn14") << "TabSheet17" << false;
        QTest::newRow("message table, back") << (example(24) << "Label33" << "fcShapeBtn14") << "TabSheet17" << false;
        QTest::newRow("routing label texts switched, back")
            << (example(23) << "Label32" << "fcShapeBtn1" << "fcShapeBtn14") << "TabSheet17" << false;
        QTest::newRow("table stepped, back")
            << (example(29) << "Label43" << "fcImageBtn6" << "fcShapeBtn14") << "TabSheet17" << false;
        QTest::newRow("page 12 from 24") << (example(24) << "Label34") << "TabSheet12" << false;
        QTest::newRow("page 12 from 24, its back")
            << (example(24) << "Label34" << "fcShapeBtn13") << "TabSheet17" << false;
        QTest::newRow("page 12 from 29, its back")
            << (example(29) << "Label35" << "fcShapeBtn13") << "TabSheet17" << false;
        QTest::newRow("page 9, its back") << (example(26) << "Label38" << "fcShapeBtn10") << "TabSheet17" << false;
        QTest::newRow("page 8, help, example again")
            << (example(25) << "Label36" << "fcButtonGroup3fcShapeBtn4" << "fcButtonGroup3fcShapeBtn2")
            << "TabSheet17" << false;
        // Reopening the example by its menu button, not by fcShapeBtn14, leaves that button shown
        // on TabSheet17. The row from page 8 above expects false because the button had not been
        // brought up on that path.
        QTest::newRow("example reopened from a table") << (example(28) << "Label41" << "fcButtonGroup3fcShapeBtn2")
                                                       << "TabSheet17" << true;
    }
    void exampleRoutes() {
        QFETCH(QStringList, path);
        QFETCH(QString, page);
        QFETCH(bool, backShown);
        steps(path);
        QCOMPARE(currentName(w.get()), page);
        QCOMPARE(w->fcShapeBtn14->isVisible(), backShown);
        // The flag must outlast help, tables and parameter pages alike, since it decides where the
        // parameter pages' "Назад" leads.
        QVERIFY(w->FromExample);
        QVERIFY(!w->fcButtonGroup1->isVisible());
        QVERIFY(w->fcImageBtn1->isVisible());
        QCOMPARE(w->PageNo, 1);
    }

    // The frame's "Назад" leaves the example for good: the parameter pages
    // lead to their messages again.
    void leavingTheExample() {
        // The example is opened from page 3 this time, so the frame's "Назад" has to return there
        // and not to page 1.
        steps(next(2) << example(28) << "Label41");
        QVERIFY(w->fcShapeBtn14->isVisible());
        step("fcImageBtn1");
        QCOMPARE(currentName(w.get()), "TabSheet3");
        QVERIFY(!w->FromExample);
        QVERIFY(!w->fcShapeBtn14->isVisible());
        // The same parameter page is reached again, now from IAM. Its fcShapeBtn9 must lead to
        // TabSheet7; if FromExample were still set, it would lead to TabSheet17.
        steps({"fcImageBtn2", "fcShapeBtn4", "Label6", "fcShapeBtn9"});
        QCOMPARE(currentName(w.get()), "TabSheet7");
    }

    void reopenedWindowForgetsTheExample() {
        steps(example(24) << "Label33");
        // The same window object is hidden and shown, not made anew, so both the page and the
        // example flag have to be reset by the window itself.
        w->hide();
        w->show();
        QCOMPARE(currentName(w.get()), "TabSheet1");
        QVERIFY(!w->FromExample);
    }

    // Sub-pages step in order and wrap round; the example keeps the one last
    // shown.
    void subPagesWrapRound_data() {
        // pages names the stacked widget to look into, as three of them are tested by the same
        // function.
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QString>("pages");
        QTest::addColumn<QString>("shown");
        const QStringList messages = next(1) << "fcLabel2";
        const QStringList params = next(1) << "scroll:100" << "fcLabel3";
        // PageControl3 and PageControl2 step between two sub-pages, so up and down from the first
        // both lead to the second, and two presses the same way come back to the start.
        QTest::newRow("messages at first") << messages << "PageControl3" << "TabSheet20";
        QTest::newRow("messages down") << (messages + QStringList{"fcImageBtn9"}) << "PageControl3" << "TabSheet21";
        QTest::newRow("messages down twice") << (messages + QStringList{"fcImageBtn9", "fcImageBtn9"}) << "PageControl3"
                                             << "TabSheet20";
        QTest::newRow("messages up from the first") << (messages + QStringList{"fcImageBtn8"}) << "PageControl3" << "TabSheet21";
        QTest::newRow("parameters at first") << params << "PageControl2" << "TabSheet18";
        QTest::newRow("parameters down") << (params + QStringList{"fcImageBtn6"}) << "PageControl2" << "TabSheet19";
        QTest::newRow("parameters up from the first") << (params + QStringList{"fcImageBtn7"}) << "PageControl2" << "TabSheet19";
        QTest::newRow("parameters up, up") << (params + QStringList{"fcImageBtn7", "fcImageBtn7"}) << "PageControl2"
                                           << "TabSheet18";
        QTest::newRow("parameters kept after Назад")
            << (params + QStringList{"fcImageBtn6", "fcImageBtn1", "fcLabel3"}) << "PageControl2" << "TabSheet19";
        const QStringList ex{"fcButtonGroup3fcShapeBtn2"};
        // The example runs through eight sub-pages, 22 to 29: up from 22 wraps to 29, down from 29
        // wraps to 22, and 25 steps to 26 or 24.
        QTest::newRow("example at first") << ex << "PageControl4" << "TabSheet22";
        QTest::newRow("example up from the first") << (ex + QStringList{"fcImageBtn5"}) << "PageControl4"
                                                   << "TabSheet29";
        QTest::newRow("example down from the last") << (example(29) << "fcImageBtn4") << "PageControl4"
                                                    << "TabSheet22";
        QTest::newRow("example down from 25") << (example(25) << "fcImageBtn4") << "PageControl4" << "TabSheet26";
        QTest::newRow("example up from 25") << (example(25) << "fcImageBtn5") << "PageControl4" << "TabSheet24";
        // example(27) has already pressed fcImageBtn15, since 27 - 12 = 15. The second press on
        // the same segment must stay on the page and not step or close it.
        QTest::newRow("segment of the page shown") << (example(27) << "fcImageBtn15") << "PageControl4"
                                                   << "TabSheet27";
        QTest::newRow("example reopened on the page last shown")
            << (example(26) << "fcImageBtn1" << "fcButtonGroup3fcShapeBtn2") << "PageControl4" << "TabSheet26";
    }
    void subPagesWrapRound() {
        QFETCH(QStringList, path);
        QFETCH(QString, pages);
        QFETCH(QString, shown);
        steps(path);
        auto* stack = tu::find<QStackedWidget>(w.get(), qPrintable(pages));
        QCOMPARE(stack->currentWidget()->objectName(), shown);
        // A stack keeps its current sub-page even on a page that is not open, so this makes sure
        // the student really sees it.
        QVERIFY(stack->isVisible());
    }

    void everySegmentOpensItsDecoding() {
        step("fcButtonGroup3fcShapeBtn2");
        // Counted down because the example opens on 22: starting at 29 makes every click change
        // the sub-page, the last one included.
        for (int n = 29; n >= 22; --n) {
            step(QStringLiteral("fcImageBtn%1").arg(n - 12));
            QCOMPARE(w->PageControl4->currentWidget()->objectName(), QStringLiteral("TabSheet%1").arg(n));
            // segments holds the buttons in page order from index 0, so page 29 belongs to index
            // 29 - 22 = 7 and to fcImageBtn17.
            QCOMPARE(w->segments[std::size_t(n - 22)]->objectName(), QStringLiteral("fcImageBtn%1").arg(n - 12));
        }
    }

    void twoPartTexts_data() {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("shown");
        const QStringList acm = play(2) << "fcShapeBtn5" << "Label48";
        const QStringList rel = play(4) << "fcShapeBtn7" << "Label50";
        // Unlike the sub-pages, these pairs do not wrap round: up on the first text and down on
        // the second leave the shown text as it is.
        const QStringList bci{"Label46", "Label47"}, cause{"Label51", "Label52"};
        QTest::newRow("30 at first") << acm << bci << "Label46";
        QTest::newRow("30 up on the first") << (acm + QStringList{"fcImageBtn18"}) << bci << "Label46";
        QTest::newRow("30 down") << (acm + QStringList{"fcImageBtn19"}) << bci << "Label47";
        QTest::newRow("30 down on the second") << (acm + QStringList{"fcImageBtn19", "fcImageBtn19"}) << bci << "Label47";
        QTest::newRow("30 down, up") << (acm + QStringList{"fcImageBtn19", "fcImageBtn18"}) << bci << "Label46";
        QTest::newRow("31 at first") << rel << cause << "Label51";
        QTest::newRow("31 up on the first") << (rel + QStringList{"fcImageBtn20"}) << cause << "Label51";
        QTest::newRow("31 down") << (rel + QStringList{"fcImageBtn21"}) << cause << "Label52";
        QTest::newRow("31 down on the second") << (rel + QStringList{"fcImageBtn21", "fcImageBtn21"}) << cause << "Label52";
        QTest::newRow("31 down, up") << (rel + QStringList{"fcImageBtn21", "fcImageBtn20"}) << cause << "Label51";
        QTest::newRow("31 kept after leaving")
            << (rel + QStringList{"fcImageBtn21", "fcShapeBtn16", "Label50"}) << cause << "Label52";
    }
    void twoPartTexts() {
        QFETCH(QStringList, path);
        QFETCH(QStringList, texts);
        QFETCH(QString, shown);
        steps(path);
        QCOMPARE(visible(w.get(), texts), QStringList{shown});
    }

    // The structure scrolls under its labels: -4 pixels a step, each label
    // at its offset from the picture's top.
    void structureScrolls_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<QList<int>>("tops");   // Image1, fcLabel1, fcLabel2, fcLabel3
        // Each top is the offset at position 0 less four times the position. At 35 that is 140
        // less: 109 becomes -31, 216 becomes 76 and 400 becomes 260.
        QTest::newRow("0") << 0 << QList<int>{0, 109, 216, 400};
        QTest::newRow("35") << 35 << QList<int>{-140, -31, 76, 260};
        QTest::newRow("100") << 100 << QList<int>{-400, -291, -184, 0};
    }
    void structureScrolls() {
        QFETCH(int, position);
        QFETCH(QList<int>, tops);
        QCOMPARE(w->ScrollBar1->minimum(), 0);
        QCOMPARE(w->ScrollBar1->maximum(), 100);
        QCOMPARE(w->ScrollBar1->value(), 0);
        QCOMPARE(w->ScrollBar1->geometry(), QRect(689 - 16, 0, 16, 441));
        steps(next(1));
        // The order must match that of the tops column, as the two lists are read by the same
        // index.
        const QList<QWidget*> moving{w->Image1, w->fcLabel1, w->fcLabel2, w->fcLabel3};
        QList<int> lefts;
        for (QWidget* c : moving) lefts << c->x();
        // A slider announces a value only when it changes, and it starts at 0. Going to 100 first
        // makes the row for 0 a real move; the rows for 35 and 100 come from 65 and 0. It also
        // shows that tops follow from the position, not from the distance travelled.
        w->ScrollBar1->setValue(100 - position);   // arrive from elsewhere
        w->ScrollBar1->setValue(position);
        for (int i = 0; i < moving.size(); ++i) {
            QCOMPARE(moving[i]->y(), tops[i]);
            // Scrolling moves the labels vertically only, so each x must be what it was before.
            QCOMPARE(moving[i]->x(), lefts[i]);
            QCOMPARE(moving[i]->parentWidget(), static_cast<QWidget*>(w->Panel9));
        }
        // At the top the parameter label reaches below the panel; scrolled
        // to the end the routing-label and message-type labels are above it.
        QCOMPARE(w->fcLabel3->geometry().bottom() >= w->Panel9->height(), position == 0);
        // At 35 the label's top is at -31, yet its middle is still inside the panel and it can be
        // clicked; at 100 it is gone. The 50 merely parts the tested positions and is no exact
        // limit.
        QCOMPARE(reachable(w->fcLabel1), position < 50);
        QCOMPARE(reachable(w->fcLabel3), position > 0);
    }

    void scrollBarSteps() {
        // triggerAction does what a click on the bar's arrow would do, and works although page 2
        // is not open. The single step is 35 and the page step 20, hence 35 and then 35 + 20 = 55.
        w->ScrollBar1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(w->ScrollBar1->value(), 35);
        w->ScrollBar1->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCOMPARE(w->ScrollBar1->value(), 55);
    }
};

// Supplies main() with a QApplication, which the widgets and initTestCase need. The .moc file is
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestTeor2)
#include "tst_teor2.moc"
