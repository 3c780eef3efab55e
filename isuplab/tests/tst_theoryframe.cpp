// The theory frame as the student meets it: page stepping, detail pages and
// "Назад", help, the confirmation panel and what "Да" does to the program.
#include "fcbuttongroup.h"
#include "fcimagebtn.h"
#include "fcshapebtn.h"
#include "labfonts.h"
#include "labpanel.h"
#include "mainwindow.h"
#include "teor1window.h"
#include "teor2window.h"
#include "fclabel.h"
#include "picturebox.h"
#include "testutil.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTest>
#include <QSet>
#include <QTimer>
#include <cmath>
#include <functional>
#include <memory>

namespace {

// The windows built on the frame, each with one way into a detail page from
// a main page.
struct Kind {
    std::function<TheoryFrame*()> make;
    int detailFrom;                 // main page that leads to the detail page
    const char* detailControl;      // what opens it there
    int detailPage;
    const char* helpPage;
    bool exitOnOtherClose;          // closing while asked to leave ends the program
};

Kind kind(const QString& name) {
    if (name == QLatin1String("teor1"))
        return {[] { return new Tteor1; }, 3, "fcButtonGroup2fcShapeBtn6", 9, "TabSheet12", false};
    if (name == QLatin1String("teor2"))
        return {[] { return new Tteor2; }, 2, "fcLabel2", 4, "TabSheet09", true};
    return {};
}

void press(QWidget* root, const char* name) {
    auto* w = tu::find<QWidget>(root, name);
    QVERIFY2(w, name);
    QVERIFY2(w->isVisible(), name);
    tu::click(w);
}

// Commands of the confirmation tests, by the student's words.
void command(TheoryFrame* w, const QString& c) {
    static const QHash<QString, const char*> names = {
        {"questions", "fcButtonGroup3fcShapeBtn1"}, {"exit", "fcButtonGroup3fcShapeBtn3"},
        {"help", "fcButtonGroup3fcShapeBtn4"},      {"yes", "Button1"},
        {"no", "Button2"},                          {"next", "fcButtonGroup1fcImageBtn1"},
        {"prev", "fcButtonGroup1fcImageBtn2"},      {"back", "fcImageBtn1"}};
    press(w, names.value(c));
}

// The page of the window's page set that holds w.
QWidget* pageOf(TheoryFrame* win, QWidget* w) {
    while (w && w->parentWidget() != win->PageControl1) w = w->parentWidget();
    return w;
}

// A rectangle of w where it shows on `page`: cut by every parent on the way,
// as a scrolled picture is cut by its panel.
QRect onPage(QWidget* w, QRect r, QWidget* page) {
    r = QRect(w->mapTo(page, r.topLeft()), r.size());
    for (QWidget* p = w->parentWidget(); p && p != page; p = p->parentWidget())
        r &= QRect(p->mapTo(page, QPoint(0, 0)), p->size());
    return r & page->rect();
}

// Where a text's letters are: the label cut to the lines its text takes.
QRect lettersOnPage(QWidget* l, QWidget* page) {
    QString text;
    int flags = 0;
    QRect box = l->rect();
    if (auto* q = qobject_cast<QLabel*>(l)) {
        text = q->text();
        flags = int(q->alignment()) | (q->wordWrap() ? Qt::TextWordWrap : 0);
        box = q->contentsRect();
    } else if (auto* f = qobject_cast<FcLabel*>(l)) {
        text = f->caption();
        flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    }
    const QRect need = QFontMetrics(l->font()).boundingRect(box, flags, text);
    return onPage(l, need & box, page);
}

// Whether a picture puts any ink (a line, a letter, a coloured box: a pixel
// neither transparent nor of the picture's plain ground) into `r`, a
// rectangle of its page.
bool inkIn(PictureBox* img, QWidget* page, const QRect& r) {
    const QImage pic = img->picture().convertToFormat(QImage::Format_ARGB32);
    QHash<QRgb, int> count;
    for (int y = 0; y < pic.height(); y += 3)
        for (int x = 0; x < pic.width(); x += 3) ++count[pic.pixel(x, y)];
    QRgb ground = 0;
    for (auto it = count.cbegin(); it != count.cend(); ++it)
        if (it.value() > count.value(ground)) ground = it.key();
    // Only the part of the picture that shows, as its panel cuts it.
    const QRect shown = onPage(img, img->rect(), page) & r;
    const QPoint origin = img->mapTo(page, QPoint(0, 0));
    const double sx = double(pic.width()) / img->width(), sy = double(pic.height()) / img->height();
    for (int y = shown.top(); y <= shown.bottom(); ++y)
        for (int x = shown.left(); x <= shown.right(); ++x) {
            const QRgb p = pic.pixel(int((x - origin.x()) * sx), int((y - origin.y()) * sy));
            if (qAlpha(p) > 0 && p != ground) return true;
        }
    return false;
}

} // namespace

class TestTheoryFrame : public QObject {
    Q_OBJECT
    std::unique_ptr<TForm1> m_form;

private slots:
    void initTestCase() {
        lab::registerLabFonts();
        QApplication::setFont(lab::defaultFont());
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void init() {
        m_form = std::make_unique<TForm1>();
        Form1 = m_form.get();
        m_form->show();
    }
    void cleanup() {
        Form1 = nullptr;
        m_form.reset();
    }

    void arrowsStepMainPagesAndStopAtTheEnds_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<int>("page");
        const QStringList kinds{"teor1", "teor2"};
        for (const QString& k : kinds) {
            auto row = [&](const char* tag, QStringList c, int p) {
                QTest::newRow(qPrintable(k + ": " + tag)) << k << c << p;
            };
            row("opens on page 1", {}, 1);
            row("left on the first page", {"prev"}, 1);
            row("right twice", {"next", "next"}, 3);
            row("right on the last page", {"next", "next", "next", "next"}, 3);
            row("back from the end", {"next", "next", "next", "prev"}, 2);
            row("left past the start", {"next", "prev", "prev", "prev", "next"}, 2);
        }
    }
    void arrowsStepMainPagesAndStopAtTheEnds() {
        QFETCH(QString, kind);
        QFETCH(QStringList, clicks);
        QFETCH(int, page);
        std::unique_ptr<TheoryFrame> w(::kind(kind).make());
        w->show();
        for (const QString& c : clicks) command(w.get(), c);
        QCOMPARE(w->currentPage()->objectName(), QStringLiteral("TabSheet%1").arg(page));
        QCOMPARE(w->PageNo, page);
        QVERIFY(w->fcButtonGroup1->isVisible());
        QVERIFY(!w->fcImageBtn1->isVisible());
    }

    void helpFromADetailPageReturnsToTheMainPage_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("teor1") << "teor1";
        QTest::newRow("teor2") << "teor2";
    }
    void helpFromADetailPageReturnsToTheMainPage() {
        QFETCH(QString, kind);
        const Kind k = ::kind(kind);
        std::unique_ptr<TheoryFrame> w(k.make());
        w->show();
        for (int i = 1; i < k.detailFrom; ++i) command(w.get(), "next");
        press(w.get(), k.detailControl);
        QCOMPARE(w->currentPage(), w->page(k.detailPage));
        QVERIFY(!w->fcButtonGroup1->isVisible());
        QVERIFY(w->fcImageBtn1->isVisible());

        command(w.get(), "help");
        QCOMPARE(w->currentPage()->objectName(), QString::fromLatin1(k.helpPage));
        QVERIFY(!w->fcButtonGroup1->isVisible());
        QVERIFY(w->fcImageBtn1->isVisible());
        QVERIFY(!tu::find<QLabel>(w->currentPage(), "Label22")->text().isEmpty());

        command(w.get(), "back");
        QCOMPARE(w->currentPage(), w->page(k.detailFrom));
        QCOMPARE(w->PageNo, k.detailFrom);
        QVERIFY(w->fcButtonGroup1->isVisible());
        QVERIFY(!w->fcImageBtn1->isVisible());
    }

    void helpFromAMainPageAndBack() {
        std::unique_ptr<TheoryFrame> w(kind("teor1").make());
        w->show();
        command(w.get(), "next");
        command(w.get(), "help");
        command(w.get(), "back");
        QCOMPARE(w->currentPage(), w->page(2));
    }

    // Each path ends with "Да"; whether the main window survives decides
    // whether the program goes on.
    void confirmationPanel_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<bool>("programEnds");
        for (const char* k : {"teor1", "teor2"}) {
            auto row = [&](const char* tag, QStringList c, bool ends) {
                QTest::newRow(qPrintable(QString::fromLatin1(k) + ": " + tag)) << k << c << ends;
            };
            row("questions, yes", {"questions", "yes"}, false);
            row("exit, yes", {"exit", "yes"}, true);
            row("exit, questions, yes", {"exit", "questions", "yes"}, false);
            row("questions, exit, yes", {"questions", "exit", "yes"}, true);
            row("exit, no, questions, yes", {"exit", "no", "questions", "yes"}, false);
            row("exit, pages stepped, yes", {"exit", "next", "help", "back", "yes"}, true);
        }
    }
    void confirmationPanel() {
        QFETCH(QString, kind);
        QFETCH(QStringList, commands);
        QFETCH(bool, programEnds);
        std::unique_ptr<TheoryFrame> w(::kind(kind).make());
        w->show();
        for (const QString& c : commands) command(w.get(), c);
        QVERIFY(!w->isVisible());
        QCOMPARE(!Form1->isVisible(), programEnds);
    }

    void panelCaptionsFollowTheRequest() {
        std::unique_ptr<TheoryFrame> w(kind("teor1").make());
        w->show();
        QVERIFY(!w->Panel8->isVisible());
        command(w.get(), "exit");
        QVERIFY(w->Panel8->isVisible());
        QCOMPARE(w->Panel8->caption(), QStringLiteral(" Вы действительно хотите выйти ?"));
        QVERIFY(w->ExitRequested);
        command(w.get(), "questions");
        QCOMPARE(w->Panel8->caption(), QStringLiteral(" Вы готовы к опросу ?"));
        QVERIFY(!w->ExitRequested);
        command(w.get(), "no");
        QVERIFY(!w->Panel8->isVisible());
        QVERIFY(w->isVisible());
        QCOMPARE(w->Panel8->caption(), QStringLiteral(" Вы готовы к опросу ?"));
    }

    // While the panel asks, every other control still works and the panel
    // stays where it is.
    void panelDoesNotBlockTheWindow() {
        std::unique_ptr<TheoryFrame> w(kind("teor1").make());
        w->show();
        command(w.get(), "exit");
        command(w.get(), "next");
        command(w.get(), "next");
        QCOMPARE(w->currentPage(), w->page(3));
        command(w.get(), "help");
        QVERIFY(w->fcImageBtn1->isVisible());
        command(w.get(), "back");
        QCOMPARE(w->currentPage(), w->page(3));
        QVERIFY(w->Panel8->isVisible());
        QVERIFY(w->ExitRequested);
        // The panel lies over part of the page only: a point of the page
        // beside it belongs to the page.
        const QPoint beside = w->Panel8->geometry().topLeft() - QPoint(10, 10);
        QVERIFY(!w->Panel8->geometry().contains(beside));
        QCOMPARE(w->childAt(w->Panel8->geometry().center()), static_cast<QWidget*>(w->Panel8));
    }

    // The window system's close command while the panel asks about leaving.
    void closedOtherwiseWhileAskedToLeave_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("teor1") << "teor1";
        QTest::newRow("teor2") << "teor2";
    }
    void closedOtherwiseWhileAskedToLeave() {
        QFETCH(QString, kind);
        const Kind k = ::kind(kind);
        std::unique_ptr<TheoryFrame> w(k.make());
        w->show();
        command(w.get(), "exit");
        w->close();
        QVERIFY(!w->isVisible());
        QCOMPARE(!Form1->isVisible(), k.exitOnOtherClose);
    }

    void escapeDoesNotCloseTheWindow() {
        std::unique_ptr<TheoryFrame> w(kind("teor1").make());
        w->show();
        tu::pressKey(w.get(), Qt::Key_Escape);
        QVERIFY(w->isVisible());
    }

    // No text of any page runs into a picture's drawing: a line struck
    // through by a picture's frame or hidden under its boxes cannot be read
    // (a text may stand on a picture's plain ground). The captions that
    // belong to a scrolled picture lie on it on purpose and scroll with it.
    void textsStayClearOfPictures_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("teor1") << "teor1";
        QTest::newRow("teor2") << "teor2";
    }
    void textsStayClearOfPictures() {
        QFETCH(QString, kind);
        std::unique_ptr<TheoryFrame> w(::kind(kind).make());
        w->show();
        // ... and so does the link "см. таблицу" on its white ground.
        const QSet<QString> onPurpose = {"Image5/Label12", "Image5/Label13", "Image1/fcLabel1",
                                         "Image1/fcLabel2", "Image1/fcLabel3", "Image4/fcLabel4"};
        QStringList overlaps;
        int pairs = 0;
        for (int i = 0; i < w->PageControl1->count(); ++i) {
            QWidget* page = w->PageControl1->widget(i);
            w->PageControl1->setCurrentWidget(page);
            QList<QWidget*> texts;
            for (QLabel* l : page->findChildren<QLabel*>()) texts << l;
            for (FcLabel* l : page->findChildren<FcLabel*>()) texts << l;
            for (PictureBox* img : page->findChildren<PictureBox*>()) {
                if (!img->isVisibleTo(page)) continue;
                for (QWidget* t : texts) {
                    if (!t->isVisibleTo(page) || pageOf(w.get(), t) != page) continue;
                    const QString pair = img->objectName() + QLatin1Char('/') + t->objectName();
                    ++pairs;
                    if (onPurpose.contains(pair)) continue;
                    const QRect letters = lettersOnPage(t, page);
                    if (inkIn(img, page, letters))
                        overlaps << QStringLiteral("%1 %2 (text at %3,%4 %5x%6)")
                                        .arg(page->objectName(), pair)
                                        .arg(letters.x()).arg(letters.y()).arg(letters.width()).arg(letters.height());
                }
            }
        }
        QVERIFY(pairs > 0);
        QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.join(QStringLiteral(", "))));
    }

    // The wheel over a tall scrolled picture moves its scroll bar a small
    // step a notch, within the bar's limits, and the picture follows.
    void wheelScrollsTheTallPictures_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("bar");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<int>("k");
        QTest::newRow("teor1 1.2") << "teor1" << 2 << "ScrollBar1" << "Image1" << 4;
        QTest::newRow("teor1 sequence numbers") << "teor1" << 8 << "ScrollBar2" << "Image5" << 3;
        QTest::newRow("teor2 structure") << "teor2" << 2 << "ScrollBar1" << "Image1" << 4;
    }
    void wheelScrollsTheTallPictures() {
        QFETCH(QString, kind);
        QFETCH(int, page);
        QFETCH(QString, bar);
        QFETCH(QString, picture);
        QFETCH(int, k);
        std::unique_ptr<TheoryFrame> w(::kind(kind).make());
        w->show();
        w->openPage(page);
        QWidget* p = w->page(page);
        auto* sb = p->findChild<QScrollBar*>(bar);
        auto* img = p->findChild<PictureBox*>(picture);
        QVERIFY(sb && img);
        auto wheel = [](QWidget* over, int delta) { tu::wheel(over, delta); };
        // Down one notch over the picture: one small step of the bar.
        wheel(img, -120);
        QCOMPARE(sb->value(), sb->singleStep());
        QCOMPARE(img->y(), -k * sb->value());
        // Half notches of a fine wheel add up.
        wheel(img, -60);
        QCOMPARE(sb->value(), sb->singleStep());
        wheel(img, -60);
        QCOMPARE(sb->value(), std::min(sb->maximum(), 2 * sb->singleStep()));
        // Far down stops at the bar's end, and the wheel over the bar itself
        // keeps the same step.
        for (int i = 0; i < 10; ++i) wheel(img, -120);
        QCOMPARE(sb->value(), sb->maximum());
        QCOMPARE(img->y(), -k * sb->maximum());
        wheel(sb, 120);
        QCOMPARE(sb->value(), sb->maximum() - sb->singleStep());
        for (int i = 0; i < 10; ++i) wheel(img, 120);
        QCOMPARE(sb->value(), 0);
        QCOMPARE(img->y(), 0);
    }

    // Opened by the main window as a stage: every opening is a new window on
    // page 1 with the arrows shown; leaving the program from it closes the
    // main window.
    void openedByTheMainWindow_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("teor1") << "teor1";
        QTest::newRow("teor2") << "teor2";
    }
    void openedByTheMainWindow() {
        QFETCH(QString, kind);
        auto open = [&kind] {
            if (kind == QLatin1String("teor1"))
                Form1->ShowStageWindow<Tteor1>();
            else
                Form1->ShowStageWindow<Tteor2>();
        };
        QStringList seen;
        auto drive = [&](QStringList commands) {
            QTimer::singleShot(0, [&seen, commands] {
                auto* w = qobject_cast<TheoryFrame*>(QApplication::activeModalWidget());
                if (!w) { seen << "none"; return; }
                seen << QStringLiteral("%1 %2 %3")
                            .arg(w->currentPage()->objectName())
                            .arg(w->fcButtonGroup1->isVisible())
                            .arg(w->fcImageBtn1->isVisible());
                for (const QString& c : commands) command(w, c);
                if (w->isVisible()) w->close();
            });
        };
        drive({"next", "next", "help", "questions", "yes"});
        open();
        QVERIFY(Form1->isVisible());
        drive({"exit", "yes"});
        open();
        QCOMPARE(seen, QStringList({"TabSheet1 1 0", "TabSheet1 1 0"}));
        QVERIFY(!Form1->isVisible());
    }
};

QTEST_MAIN(TestTheoryFrame)
#include "tst_theoryframe.moc"
