// One whole work with the keyboard alone: the choice of work, registration,
// the menu, the test of 30 questions (typed answers and ticked options) and
// the result window. Tab and Shift+Tab reach the controls, Space and Enter
// press them, the arrows move in the list of options; no mouse event and no
// handler is called directly. The test's questions are drawn at random, so
// the walk reads which one is on screen to know which keys are right.
#include "forms.h"
#include "hellowindow.h"
#include "menuwindow.h"
#include "questionbank.h"
#include "resultwindow.h"
#include "startup.h"
#include "testutil.h"
#include "testwindow.h"
#include "upperedit.h"

#include <QApplication>
#include <QGroupBox>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    if (!target) target = QApplication::activeWindow();
    QVERIFY(target);
    QTest::keyClick(target, k, mods);
}

// The window manager gives the activation to the window that comes up; the
// offscreen platform has none.
bool activate(QWidget* w) {
    w->activateWindow();
    return QTest::qWaitFor([w] { return QApplication::activeWindow() == w; });
}

bool tabTo(QWidget* target) {
    for (int i = 0; i < 100 && QApplication::focusWidget() != target; ++i) key(Qt::Key_Tab);
    return QApplication::focusWidget() == target;
}

} // namespace

class TestKeyboardRun : public QObject {
    Q_OBJECT

    // The question on screen, answered right with keys.
    void answerByKeys(TFormTest2* t) {
        const vopr& q = t->VoprWork[t->NomVopr];
        if (!t->CheckListBox1->isHidden()) {
            QVERIFY(tabTo(t->CheckListBox1));
            // Tab into the list makes its first row current.
            for (int i = 0; i < 7; ++i) {
                // Rows without an option are not there for the keys either.
                if (!(t->CheckListBox1->item(i)->flags() & Qt::ItemIsEnabled)) continue;
                for (int n = 0; n < 7 && t->CheckListBox1->currentRow() < i; ++n) key(Qt::Key_Down);
                QCOMPARE(t->CheckListBox1->currentRow(), i);
                if (q.verno[i]) key(Qt::Key_Space);
                QCOMPARE(t->CheckListBox1->item(i)->checkState() == Qt::Checked, bool(q.verno[i]));
            }
        } else {
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(t->EditOtvet));
            tu::typeText(t->EditOtvet, q.otvet[0]);
        }
        // Enter presses the window's default button, "Далее".
        key(Qt::Key_Return);
    }

private slots:
    void initTestCase() { tu::setUpProgram(); }
    void cleanup() { tu::tearDownProgram(); }

    void wholeWorkWithKeysOnly() {
        createForms();
        FormHello->show();
        QVERIFY(activate(FormHello));

        // The choice: Tab to work 3, Space.
        QVERIFY(tabTo(FormHello->BitBtnLab3));
        key(Qt::Key_Space);
        QVERIFY(FormHello->GroupBoxHello->isVisible());
        QCOMPARE(FormHello->LabelNomer->text(), QStringLiteral("3"));

        // Registration: surname, Tab, group, Enter for the default "OK".
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(FormHello->EditSoname));
        tu::typeText(FormHello->EditSoname, QStringLiteral("Сидорова"));
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(FormHello->EditGroup));
        tu::typeText(FormHello->EditGroup, QStringLiteral("ЭС-42"));
        key(Qt::Key_Return);
        QVERIFY(FormMenu->isVisible());
        QVERIFY(activate(FormMenu));

        // The menu: "Тест !".
        QVERIFY(tabTo(FormMenu->ToolButton2));
        key(Qt::Key_Space);
        QVERIFY(FormTest2->isVisible());
        QVERIFY(activate(FormTest2));
        FormTest2->Timer1->stop();   // no real second may slip into the count

        QMessageBox* box = nullptr;
        for (int i = 0; i < 30 && !box; ++i) {
            answerByKeys(FormTest2);
            if (QTest::currentTestFailed()) return;
            box = tu::messageBox();
            // The next question's answer control waits with the focus: the
            // one that had it may have gone with the last question.
            QWidget* f = QApplication::focusWidget();
            if (!box)
                QVERIFY2((f == FormTest2->EditOtvet || f == FormTest2->CheckListBox1) && f->isVisible(),
                         qPrintable(QStringLiteral("after answer %1 the focus is on %2")
                                        .arg(i + 1).arg(f ? f->objectName() : QStringLiteral("nothing"))));
        }
        QVERIFY2(box, "no grade after 30 answers");
        QCOMPARE(box->text(), QStringLiteral("Bce вопросы заданы. Оценка : 5"));
        QVERIFY(activate(box));
        QVERIFY(tabTo(box->button(QMessageBox::Ok)));
        key(Qt::Key_Return);
        QTRY_VERIFY(!tu::messageBox());
        QVERIFY(!FormTest2->isVisible());
        QVERIFY(FormMenu->isVisible());
        QVERIFY(activate(FormMenu));

        // "Оценка": the result window with the student's data.
        QVERIFY(tabTo(FormMenu->ToolButton3));
        key(Qt::Key_Space);
        QVERIFY(FormOzenka->isVisible());
        QCOMPARE(FormOzenka->LabelSoname->text(), QStringLiteral("СИДОРОВА"));
        QCOMPARE(FormOzenka->LabelVerno->text(), QStringLiteral("30"));
    }
};

QTEST_MAIN(TestKeyboardRun)
#include "tst_keyboardrun.moc"
