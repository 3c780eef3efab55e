// Two clicks 150 ms apart (a double-click to the window system) on the
// controls that move a window on. "&Далее" of a test window and "Назад", whose
// second click lands on what the next page put under the pointer, act once;
// the main window's "Далее" between stages opens one window. Every other
// control takes both clicks, as on any desktop: the page arrows, scroll bar
// arrows, the call-flow "Далее", the table arrows, a text box (which selects
// the word).
#include "fcbuttongroup.h"
#include "fcimagebtn.h"
#include "labpanel.h"
#include "mainwindow.h"
#include "part1window.h"
#include "part2window.h"
#include "teor1window.h"
#include "teor2window.h"
#include "teststage.h"
#include "testutil.h"
#include "clicks.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <memory>

namespace {

QPoint inWindow(QWidget* w) { return w->mapTo(w->window(), w->rect().center()); }

// Two clicks as the window system delivers them, by position, 150 ms apart
// (a double-click), with no wait.
constexpr int kGap = 150;
void doubleClick(QWidget* control, const std::function<void()>& between = {}, QPoint at = QPoint(-1, -1)) {
    QVERIFY(control->window()->windowHandle());
    testkit::twoClicks(control, kGap, between, at);
}

// Where a vertical scroll bar's lower arrow is.
QPoint downArrow(QWidget* bar) { return QPoint(bar->width() / 2, bar->height() - bar->width() / 2); }

// The second click of a double-click that began in another window: the
// press, the double-click the window system makes of it, the release, to the
// control under the pointer (and its parents while it ignores them).
void secondClick(QWidget* top, QPoint local) {
    QWidget* target = top->childAt(local);
    if (!target) target = top;
    const QPointF at = target->mapFrom(top, local);
    const QPointF global = top->mapToGlobal(local);
    static quint64 stamp = 1000000;
    stamp += 10;
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, {});
    QMouseEvent dbl(QEvent::MouseButtonDblClick, at, global, Qt::LeftButton, Qt::LeftButton, {});
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, {});
    press.setTimestamp(stamp);
    dbl.setTimestamp(stamp);
    release.setTimestamp(stamp + 5);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &dbl);
    QApplication::sendEvent(target, &release);
}

QString currentName(QStackedWidget* pages) { return pages->currentWidget()->objectName(); }

} // namespace

class TestDoubleClick : public QObject {
    Q_OBJECT
    StageFixture stage;

    // Steps a test window past `question` without answering: the finish
    // step counts each question as wrong, "&Далее" shows the next one.
    static void finishUpTo(TestFrame& w, int question) {
        while (w.QuestionNo <= question) {
            if (w.QuestionNo > w.setup().firstQuestion) tu::click(w.Button1);
            w.Timer1Timer();
        }
    }

    template <class W> void checkTestWindow(int question) {
        W w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        finishUpTo(w, question);
        QVERIFY(w.Panel0->isVisible());
        const int right = w.RightCount;
        doubleClick(w.Button1);
        const QString next = QString("TabSheet%1").arg(question + 1 + w.setup().pageOffset);
        auto* page = w.template findChild<QWidget*>(next);
        QVERIFY2(page && page->isVisible(), qPrintable(next));
        // The next question is on screen, unanswered.
        QVERIFY(!w.Panel0->isVisible());
        QVERIFY2(!w.Timer1->isActive(), "the second click answered the next question");
        QCOMPARE(w.RightCount, right);
        QCOMPARE(w.QuestionNo, question + 1);
        QVERIFY(!w.Button1->isDown());
    }

    template <class W> void checkTheory(const QStringList& path, const QString& control, const QString& expected,
                                        int pageNo) {
        W w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        for (const QString& step : path) {
            if (step.startsWith("scroll:")) {
                w.ScrollBar1->setValue(step.mid(7).toInt());
                continue;
            }
            auto* c = w.template findChild<QWidget*>(step);
            QVERIFY2(c && c->isVisible(), qPrintable(step));
            tu::click(c);
        }
        auto* c = w.template findChild<QWidget*>(control);
        QVERIFY2(c && c->isVisible(), qPrintable(control));
        doubleClick(c);
        QCOMPARE(currentName(w.PageControl1), expected);
        QCOMPARE(w.PageNo, pageNo);
    }

private slots:
    void initTestCase() { stage.start(); }
    void cleanupTestCase() { stage.stop(); }
    void init() { stage.beginTest(7); }
    void cleanup() { stage.endTest(); }

    // "&Далее" after every question but the last of both test windows.
    void testWindowNext_data() {
        QTest::addColumn<int>("question");
        for (int q = 1; q <= 9; ++q) QTest::newRow(qPrintable(QString("part one, after %1").arg(q))) << q;
        for (int q = 11; q <= 29; ++q) QTest::newRow(qPrintable(QString("part two, after %1").arg(q))) << q;
    }
    void testWindowNext() {
        QFETCH(int, question);
        if (question <= 10)
            checkTestWindow<Tpart1>(question);
        else
            checkTestWindow<Tpart2>(question);
    }

    // The arrows and "Назад" of both theory windows: the arrows step once
    // per click, and "Назад" does not go on through the arrow that appears
    // under it.
    void theoryNavigation_data() {
        QTest::addColumn<int>("section");
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("pageNo");
        const QString next = "fcButtonGroup1fcImageBtn1", prev = "fcButtonGroup1fcImageBtn2", back = "fcImageBtn1";
        for (int s = 1; s <= 2; ++s) {
            const QString sec = QString::number(s);
            // The arrows stay where they are: both clicks step.
            QTest::newRow(qPrintable(sec + ": next from 1")) << s << QStringList{} << next << "TabSheet3" << 3;
            QTest::newRow(qPrintable(sec + ": next from 2, stops at 3"))
                << s << QStringList{next} << next << "TabSheet3" << 3;
            QTest::newRow(qPrintable(sec + ": previous from 3"))
                << s << QStringList{next, next} << prev << "TabSheet1" << 1;
            QTest::newRow(qPrintable(sec + ": help, back"))
                << s << QStringList{"fcButtonGroup3fcShapeBtn4"} << back << "TabSheet1" << 1;
            QTest::newRow(qPrintable(sec + ": help from 2, back"))
                << s << QStringList{next, "fcButtonGroup3fcShapeBtn4"} << back << "TabSheet2" << 2;
        }
        for (int level = 1; level <= 3; ++level)
            QTest::newRow(qPrintable(QString("1: MTP-%1, back").arg(level)))
                << 1 << QStringList{next, "scroll:100", QString("fcShapeBtn%1").arg(level)} << back << "TabSheet2" << 2;
        for (int field : {1, 3, 4, 6, 7})
            QTest::newRow(qPrintable(QString("1: field %1, back").arg(field)))
                << 1 << QStringList{next, next, QString("fcButtonGroup2fcShapeBtn%1").arg(field)} << back
                << "TabSheet3" << 3;
        const QStringList iam{next, next, "fcImageBtn2", "fcShapeBtn4"};
        QTest::newRow("2: message type, back") << 2 << QStringList{next, "fcLabel2"} << back << "TabSheet2" << 2;
        QTest::newRow("2: IAM, back") << 2 << iam << back << "TabSheet3" << 3;
        // The detail pages' own arrow-shaped "Назад" leads to the IAM page.
        const char* details[][2] = {{"Label6", "fcShapeBtn9"}, {"Label9", "fcShapeBtn10"}, {"Label11", "fcShapeBtn11"},
                                    {"Label12", "fcShapeBtn12"}, {"Label13", "fcShapeBtn13"}};
        for (auto& d : details)
            QTest::newRow(qPrintable(QString("2: IAM %1, %2").arg(d[0], d[1])))
                << 2 << (iam + QStringList{d[0]}) << d[1] << "TabSheet7" << 3;
        QTest::newRow("2: example, back") << 2 << QStringList{"fcButtonGroup3fcShapeBtn2"} << back << "TabSheet1" << 1;
    }
    void theoryNavigation() {
        QFETCH(int, section);
        QFETCH(QStringList, path);
        QFETCH(QString, control);
        QFETCH(QString, page);
        QFETCH(int, pageNo);
        if (section == 1)
            checkTheory<Tteor1>(path, control, page, pageNo);
        else
            checkTheory<Tteor2>(path, control, page, pageNo);
    }

    // Controls that stay under the pointer and enabled after the first click
    // take the second one too: (window, way there, control, where on it,
    // what is read, expected after two clicks 150 ms apart).
    void everyClickCounts_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("spot");
        QTest::addColumn<QString>("read");
        QTest::addColumn<QString>("expected");
        const QString next = "fcButtonGroup1fcImageBtn1";
        QTest::newRow("theory one, scroll bar arrow")
            << "teor1" << QStringList{next} << "ScrollBar1" << "down arrow" << "scroll" << "2 steps";
        QTest::newRow("theory two, scroll bar arrow")
            << "teor2" << QStringList{next} << "ScrollBar1" << "down arrow" << "scroll" << "2 steps";
        // "Начать" pressed once reads "Далее" (step 5); two clicks: step 7.
        QTest::newRow("theory two, call-flow Далее")
            << "teor2" << QStringList{next, next, "fcImageBtn2"} << "fcImageBtn2" << "centre" << "step" << "7";
        // Two pages: two steps come back to the first.
        QTest::newRow("theory two, table arrow down")
            << "teor2" << QStringList{next, "fcLabel2"} << "fcImageBtn9" << "centre" << "table" << "TabSheet20";
        QTest::newRow("theory two, table arrow up")
            << "teor2" << QStringList{next, "fcLabel2"} << "fcImageBtn8" << "centre" << "table" << "TabSheet20";
        QTest::newRow("test two, table arrow down")
            << "part2" << QStringList{"fcButtonGroup3fcShapeBtn2"} << "fcImageBtn9" << "centre" << "table"
            << "TabSheet20";
        QTest::newRow("test two, structure scroll bar arrow")
            << "part2" << QStringList{"fcButtonGroup3fcShapeBtn1"} << "ScrollBar1" << "down arrow" << "scroll"
            << "2 steps";
        // The second way to correct an answer (Backspace is blocked): the
        // double-click selects the word, typing replaces it.
        QTest::newRow("test two, answer box selects the word")
            << "part2" << QStringList{"question:12", "type:123"} << "Edit1" << "centre" << "selection" << "123";
        QTest::newRow("test two, number box selects the word")
            << "part2" << QStringList{"question:19", "type:81232"} << "Edit5" << "centre" << "selection" << "81232";
    }
    void everyClickCounts() {
        QFETCH(QString, window);
        QFETCH(QStringList, path);
        QFETCH(QString, control);
        QFETCH(QString, spot);
        QFETCH(QString, read);
        QFETCH(QString, expected);
        std::unique_ptr<QWidget> w;
        if (window == "teor1") w = std::make_unique<Tteor1>();
        else if (window == "teor2") w = std::make_unique<Tteor2>();
        else w = std::make_unique<Tpart2>();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        for (const QString& step : path) {
            if (step.startsWith("question:")) {
                auto* t = static_cast<TestFrame*>(w.get());
                finishUpTo(*t, step.mid(9).toInt() - 1);
                tu::click(t->Button1);
            } else if (step.startsWith("type:")) {
                auto* e = w->findChild<QLineEdit*>(control);
                QVERIFY2(e && e->isVisible(), qPrintable(control));
                tu::typeText(e, step.mid(5));
            } else {
                auto* c = w->findChild<QWidget*>(step);
                QVERIFY2(c && c->isVisible(), qPrintable(step));
                tu::click(c);
            }
        }
        auto* c = w->findChild<QWidget*>(control);
        QVERIFY2(c && c->isVisible() && c->isEnabled(), qPrintable(control));
        auto* bar = qobject_cast<QScrollBar*>(c);
        const int before = bar ? bar->value() : 0;
        doubleClick(c, {}, spot == "down arrow" ? downArrow(c) : QPoint(-1, -1));
        if (read == "scroll") {
            QVERIFY(bar);
            QCOMPARE(expected, QString("2 steps"));
            QCOMPARE(bar->value(), std::min(bar->maximum(), before + 2 * bar->singleStep()));
            QVERIFY(bar->value() > before + bar->singleStep());
        } else if (read == "step") {
            QCOMPARE(QString::number(lab::tag(c)), expected);
        } else if (read == "table") {
            auto* inner = w->findChild<QStackedWidget*>("PageControl3");
            QVERIFY(inner);
            QCOMPARE(currentName(inner), expected);
        } else if (read == "selection") {
            auto* e = qobject_cast<QLineEdit*>(c);
            QCOMPARE(e->selectedText(), expected);
            QVERIFY(e->hasFocus());
        } else {
            QFAIL(qPrintable("nothing to read: " + read));
        }
    }

    // "Далее" of the pages between stages: the window it opens stays open
    // when the second click of the pair reaches it.
    void stagePages_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("page");
        QTest::newRow("before test one") << "fcImageBtn3" << "TabSheet3";
        QTest::newRow("before theory two") << "fcImageBtn4" << "TabSheet4";
        QTest::newRow("before test two") << "fcImageBtn5" << "TabSheet5";
    }
    void stagePages() {
        QFETCH(QString, button);
        QFETCH(QString, page);
        TForm1* f = Form1;
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        auto* pages = f->findChild<QStackedWidget*>("PageControl1");
        QVERIFY(pages);
        pages->setCurrentWidget(pages->findChild<QWidget*>(page));
        auto* b = f->findChild<QWidget*>(button);
        QVERIFY(b && b->isVisible());
        const QPoint at = inWindow(b);
        bool stayed = false, opened = false;
        // The first click opens the stage window; the rest of the double-click
        // reaches that window at the same place of the screen.
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d) return;
            opened = true;
            QVERIFY(QTest::qWaitForWindowExposed(d));
            const QPoint local = d->mapFromGlobal(f->mapToGlobal(at));
            secondClick(d, local);
            stayed = d->isVisible();
            d->reject();
        });
        QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {}, at);
        QVERIFY(opened);
        QVERIFY(stayed);
        f->hide();
    }
};

QTEST_MAIN(TestDoubleClick)
#include "tst_doubleclick.moc"
