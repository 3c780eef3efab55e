// A whole run of the lab work with the keyboard alone: Tab and Shift+Tab to
// reach a control, Space and Enter to press it, the arrow and End keys, the
// accelerator of "&Далее" and typed text. No mouse event and no handler is
// called directly; every stage window is walked inside its own modal loop,
// as it runs on screen.
#include "fcbuttongroup.h"
#include "fcimagebtn.h"
#include "fclabel.h"
#include "fcshapebtn.h"
#include "labpanel.h"
#include "part1window.h"
#include "part2window.h"
#include "teor1window.h"
#include "teor2window.h"
#include "teststage.h"
#include "rightanswers.h"
#include "testutil.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <functional>

namespace {

QWidget* focused(QWidget* window) {
    QWidget* f = QApplication::focusWidget();
    return f && f->window() == window ? f : window;
}

void key(QWidget* window, Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(focused(window), k, mods);
}

// Alt and a Cyrillic letter, as the keyboard's Russian layout sends it.
void accelerator(QWidget* window, QChar letter) {
    const int code = letter.toUpper().unicode();
    QKeyEvent press(QEvent::KeyPress, code, Qt::AltModifier, QString(letter));
    QKeyEvent release(QEvent::KeyRelease, code, Qt::AltModifier, QString(letter));
    QApplication::sendEvent(focused(window), &press);
    QApplication::sendEvent(focused(window), &release);
}

// Tab (or Shift+Tab) until `target` has the focus; false if it never does.
bool tabTo(QWidget* window, QWidget* target, bool backwards = false) {
    for (int i = 0; i < 400 && QApplication::focusWidget() != target; ++i)
        key(window, backwards ? Qt::Key_Backtab : Qt::Key_Tab);
    return QApplication::focusWidget() == target;
}

QWidget* named(QWidget* window, const QString& name) { return window->findChild<QWidget*>(name); }

#define TAB_TO(window, name)                                                                           \
    do {                                                                                               \
        QWidget* t_ = named(window, name);                                                             \
        QVERIFY2(t_, qPrintable(QString(name)));                                                       \
        QVERIFY2(tabTo(window, t_), qPrintable(QStringLiteral("Tab does not reach ") + QString(name))); \
        QVERIFY2(!t_->visibleRegion().isEmpty(), qPrintable(QString(name) + QStringLiteral(" is out of sight"))); \
    } while (0)

// Presses `k` on the control with the focus, which opens a stage window
// modally; `walk` runs on that window inside its modal loop. Whatever
// happens there, the window does not stay open.
void pressOpening(QWidget* window, Qt::Key k, const std::function<void(QDialog*)>& walk, bool* walked) {
    *walked = false;
    QTimer::singleShot(0, [walk, walked] {
        QPointer<QDialog> d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        struct Closer {
            QPointer<QDialog>& d;
            ~Closer() { if (d && d->isVisible()) d->reject(); }
        } closer{d};
        QVERIFY2(d, "no stage window came up");
        d->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(d));
        walk(d);
        *walked = true;
    });
    key(window, k);
    // The window manager hands the activation back to the main window when
    // the modal one closes; the offscreen platform has none.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

// ---- the tests' answers as keys -------------------------------------------

// Steps of a script (the same little language as the tests of each window):
//   click/tick NAME...  Tab to each (it must come into sight) and press Space
//   type NAME TEXT      Tab to the box (the page may have put the focus there) and type
//   place A B ...       Space on each name, then on the next slot
//   accept              Tab to "Принять" and press Enter
void answerByKeys(TestFrame* w, const QString& script, const QString& acceptName,
                  const QVector<QWidget*>& cells, const QList<FcLabel*>& sources) {
    for (const QString& step : script.split(';', Qt::SkipEmptyParts)) {
        const QStringList a = step.trimmed().split(' ', Qt::SkipEmptyParts);
        const QString& verb = a[0];
        if (verb == "tick" || verb == "click") {
            for (int i = 1; i < a.size(); ++i) {
                if (auto* radio = qobject_cast<QRadioButton*>(named(w, a[i]))) {
                    // Tab enters a group of radio buttons once; the arrows
                    // move within it.
                    QWidget* group = radio->parentWidget();
                    for (int n = 0; n < 400 && !(QApplication::focusWidget() &&
                                                 qobject_cast<QRadioButton*>(QApplication::focusWidget()) &&
                                                 QApplication::focusWidget()->parentWidget() == group);
                         ++n)
                        key(w, Qt::Key_Tab);
                    for (int n = 0; n < 10 && QApplication::focusWidget() != radio; ++n) key(w, Qt::Key_Down);
                    QVERIFY2(QApplication::focusWidget() == radio, qPrintable("the arrows do not reach " + a[i]));
                } else {
                    TAB_TO(w, a[i]);
                }
                key(w, Qt::Key_Space);
            }
        } else if (verb == "type") {
            TAB_TO(w, a[1]);
            tu::typeText(QApplication::focusWidget(), a.mid(2).join(' '));
        } else if (verb == "place") {
            for (int i = 1; i < a.size(); ++i) {
                FcLabel* source = nullptr;
                for (FcLabel* l : sources)
                    if (!source && l->caption() == a[i]) source = l;
                QVERIFY2(source, qPrintable(a[i]));
                QVERIFY2(tabTo(w, source), qPrintable("Tab does not reach " + a[i]));
                key(w, Qt::Key_Space);
                QVERIFY(tabTo(w, cells[i - 1]));
                key(w, Qt::Key_Return);
            }
        } else if (verb == "accept") {
            TAB_TO(w, acceptName);
            key(w, Qt::Key_Return);
        }
    }
}

// After the answer: the verdict comes up, "&Далее" (Alt+Д) goes on.
void goOn(TestFrame* w, int question) {
    QVERIFY2(tu::waitFor([w] { return w->Panel0->isVisible(); }),
             qPrintable(QStringLiteral("question %1 was not answered").arg(question)));
    QVERIFY2(w->Label8->isVisible(), qPrintable(QStringLiteral("question %1 answered wrong").arg(question)));
    // The answered question is locked; the focus, which was on it, waits on
    // "Далее" and shows there, so the keyboard user sees where he is.
    QVERIFY2(QApplication::focusWidget() == w->Button1,
             qPrintable(QStringLiteral("after question %1 the focus is on %2").arg(question)
                            .arg(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "nothing")));
    const QImage framed = w->Button1->grab().toImage();
    w->Button1->clearFocus();
    QVERIFY2(w->Button1->grab().toImage() != framed,
             qPrintable(QStringLiteral("after question %1 \"Далее\" shows no focus").arg(question)));
    w->Button1->setFocus();
    accelerator(w, QChar(0x0434));  // д
    // The accelerator presses the button as a click would be seen: down,
    // and up a moment later.
    QVERIFY2(tu::waitFor([w] { return !w->Panel0->isVisible() || !w->isVisible(); }),
             qPrintable(QStringLiteral("Alt+Д did not go on after question %1").arg(question)));
}

const auto& kPart1 = answers::kPart1Right;
const char* const kPart1Accept[] = {"", "fcImageBtn1", "", "", "fcImageBtn2", "fcImageBtn3", "",
                                    "fcImageBtn4", "fcImageBtn5", "fcImageBtn6", "fcImageBtn7"};

const auto& kPart2 = answers::kPart2Right;
QString part2Accept(int q) {
    switch (q) {
    case 12: return "fcImageBtn2";
    case 13: return "fcImageBtn3";
    case 15: return "fcImageBtn4";
    case 19: return "fcImageBtn5";
    case 21: return "fcImageBtn10";
    case 22: return "fcImageBtn11";
    case 23: return "fcImageBtn12";
    case 25: return "fcImageBtn13";
    case 28: return "fcImageBtn14";
    }
    return QString();
}

} // namespace

class TestKeyboardRun : public QObject {
    Q_OBJECT
    StageFixture fx;

    // Theory: the pages stepped with the arrow, the help page and back,
    // then "Перейти к вопросам" and "Да".
    void walkTheory(TheoryFrame* t, bool example) {
        TAB_TO(t, "fcButtonGroup1fcImageBtn1");
        key(t, Qt::Key_Return);
        key(t, Qt::Key_Return);
        QCOMPARE(t->PageNo, 3);
        TAB_TO(t, "fcButtonGroup3fcShapeBtn4");
        key(t, Qt::Key_Space);
        QVERIFY(t->fcImageBtn1->isVisible());
        TAB_TO(t, "fcImageBtn1");
        key(t, Qt::Key_Return);
        QCOMPARE(t->PageControl1->currentWidget()->objectName(), QString("TabSheet3"));
        if (example) {
            // The coding example: a segment of the message opens its table,
            // a row of the table opens the page of its field.
            TAB_TO(t, "fcButtonGroup3fcShapeBtn2");
            key(t, Qt::Key_Return);
            QCOMPARE(t->PageControl1->currentWidget()->objectName(), QString("TabSheet17"));
            TAB_TO(t, "fcImageBtn11");
            key(t, Qt::Key_Return);
            TAB_TO(t, "Label32");
            key(t, Qt::Key_Return);
            QCOMPARE(t->PageControl1->currentWidget()->objectName(), QString("TabSheet5"));
            QVERIFY(tabTo(t, t->fcImageBtn1, true));
            key(t, Qt::Key_Return);
            QCOMPARE(t->PageControl1->currentWidget()->objectName(), QString("TabSheet3"));
        }
        TAB_TO(t, "fcButtonGroup3fcShapeBtn1");
        key(t, Qt::Key_Return);
        QVERIFY(t->Panel8->isVisible());
        QVERIFY(tabTo(t, t->Button1));
        key(t, Qt::Key_Space);
        QVERIFY(!t->isVisible());
    }

    void walkPart1(QDialog* d) {
        auto* w = qobject_cast<Tpart1*>(d);
        QVERIFY(w);
        QVector<QWidget*> cells;
        for (FcShapeBtn* c : w->slots9()) cells << c;
        QList<FcLabel*> sources;
        for (int i = 20; i <= 29; ++i) sources << w->findChild<FcLabel*>(QStringLiteral("Label%1").arg(i));
        for (int q = 1; q <= 10; ++q) {
            QCOMPARE(w->QuestionNo, q);
            answerByKeys(w, kPart1[q], kPart1Accept[q], cells, sources);
            if (QTest::currentTestFailed()) return;
            goOn(w, q);
            if (QTest::currentTestFailed()) return;
        }
        QVERIFY(!w->isVisible());
    }

    void walkPart2(QDialog* d) {
        auto* w = qobject_cast<Tpart2*>(d);
        QVERIFY(w);
        QVector<QWidget*> cells;
        for (FcLabel* c : w->slots21()) cells << c;
        const QList<FcLabel*> sources{w->fcLabel10, w->fcLabel11, w->fcLabel12, w->fcLabel13, w->fcLabel14};
        for (int q = 11; q <= 30; ++q) {
            QCOMPARE(w->QuestionNo, q);
            answerByKeys(w, kPart2[q - 11], part2Accept(q), cells, sources);
            if (QTest::currentTestFailed()) return;
            goOn(w, q);
            if (QTest::currentTestFailed()) return;
        }
        QVERIFY(!w->isVisible());
    }

private slots:
    void initTestCase() { fx.start(); }
    void cleanupTestCase() { fx.stop(); }

    void wholeRunWithKeysOnly() {
        fx.beginTest(0);
        TForm1* f = Form1;
        f->show();
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));

        // Title page: "Начать работу".
        QVERIFY(tabTo(f, f->fcImageBtn1));
        key(f, Qt::Key_Return);
        QCOMPARE(f->PageControl1->currentWidget(), f->TabSheet2);

        // Registration: surname, Tab, group, Tab to "Далее".
        QCOMPARE(QApplication::focusWidget(), f->Edit1());
        tu::typeText(f->Edit1(), QStringLiteral("Петров"));
        key(f, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f->Edit2());
        tu::typeText(f->Edit2(), QStringLiteral("ИКТ-3"));
        key(f, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f->fcImageBtn2());

        bool walked = false;
        pressOpening(f, Qt::Key_Return, [this](QDialog* d) { walkTheory(qobject_cast<Tteor1*>(d), false); }, &walked);
        QVERIFY2(walked, "theory section one was not walked");
        QCOMPARE(f->PageControl1->currentWidget(), f->TabSheet3);

        QVERIFY(tabTo(f, f->fcImageBtn3()));
        pressOpening(f, Qt::Key_Return, [this](QDialog* d) { walkPart1(d); }, &walked);
        QVERIFY2(walked, "test part one was not walked");
        QCOMPARE(lab::tag(f->Label4()), 10);

        QVERIFY(tabTo(f, f->fcImageBtn4()));
        pressOpening(f, Qt::Key_Space, [this](QDialog* d) { walkTheory(qobject_cast<Tteor2*>(d), true); }, &walked);
        QVERIFY2(walked, "theory section two was not walked");

        QVERIFY(tabTo(f, f->fcImageBtn5()));
        pressOpening(f, Qt::Key_Return, [this](QDialog* d) { walkPart2(d); }, &walked);
        QVERIFY2(walked, "test part two was not walked");
        QCOMPARE(lab::tag(f->Label4()), 30);

        // Work finished: "Далее" to the results.
        QCOMPARE(f->PageControl1->currentWidget(), f->TabSheet6);
        QVERIFY(tabTo(f, f->fcImageBtn6()));
        key(f, Qt::Key_Return);
        QCOMPARE(f->PageControl1->currentWidget(), f->TabSheet7);
        QCOMPARE(f->Label1()->text(), QStringLiteral("Петров"));
        QCOMPARE(f->Label2()->text(), QStringLiteral("ИКТ-3"));
        QCOMPARE(f->Label4()->text(), QStringLiteral("30"));
        QCOMPARE(f->Label5()->text(), QStringLiteral("Отлично !"));

        // Back to the title page, where the results are now one key away.
        QVERIFY(tabTo(f, f->fcImageBtn7()));
        key(f, Qt::Key_Return);
        QCOMPARE(f->PageControl1->currentWidget(), f->TabSheet1);
        QVERIFY(tabTo(f, f->fcImageBtn10, true));
        key(f, Qt::Key_Space);
        QCOMPARE(f->PageControl1->currentWidget(), f->TabSheet7);
        fx.endTest();
    }
};

QTEST_MAIN(TestKeyboardRun)
#include "tst_keyboardrun.moc"
