// The test run: the generator, question order, checking, counters, clock,
// grade, hand-over to the result window, the two layouts.
#include "canvas/chartsurface.h"
#include "forms.h"
#include "hellowindow.h"
#include "menuwindow.h"
#include "resultwindow.h"
#include "rtlrandom.h"
#include "startup.h"
#include "testutil.h"
#include "testwindow.h"
#include "upperedit.h"

#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {
// Starts a test of `work` with the clock stopped, ready for the first answer.
TFormTest2* startTest(int work) {
    tu::registerStudent(work);
    tu::click(FormMenu->ToolButton2);
    FormTest2->Timer1->stop();
    return FormTest2;
}

// The question on screen, as the student sees it; a scene shows its
// question when it has been played to its end.
QString questionOnScreen(TFormTest2* t) {
    if (t->LabelVopros->isHidden()) tu::finishScene(t->ChartAnima);
    return t->LabelVopros->isHidden() ? t->LabelVopros2->text() : t->LabelVopros->text();
}

// First question of the working copy of the given kind, -1 if none.
int firstOfKind(TFormTest2* t, QuestionKind kind) {
    for (int k = 0; k < 54; ++k)
        if (kindOf(t->VoprWork[k]) == kind) return k;
    return -1;
}
} // namespace

class TestRun : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { tu::setUpProgram(); }
    void cleanup() { tu::tearDownProgram(); }

    void generatorStartsFromSeedZero();
    void generatorValues_data();
    void generatorValues();
    void gradeOf_data();
    void gradeOf();
    void wholeTest_data();
    void wholeTest();
    void questionZeroFirstAndNoQuestionTwice();
    void nextQuestionIsDrawnWithTick10_data();
    void nextQuestionIsDrawnWithTick10();
    void questionShownByItsKind_data();
    void questionShownByItsKind();
    void enterPressesTheVisibleNextButton_data();
    void enterPressesTheVisibleNextButton();
    void answerEntryIsUpperCase();
    void clock_data();
    void clock();
    void earlyCloseKeepsPreviousResults();
    void takesTheMenuWindowsPlaceAndSize();
    void layoutByWidth_data();
    void layoutByWidth();
    void sceneClickReplaysAndEmptiesTheAnswer();
    void everyQuestionFitsItsPlace_data();
    void everyQuestionFitsItsPlace();
};

void TestRun::generatorStartsFromSeedZero() {
    // Nothing in this process has drawn yet: the program starts from 0.
    QCOMPARE(RtlRandom::shared().seed(), 0u);
    createForms();
    QCOMPARE(RtlRandom::shared().seed(), 0u);
}

void TestRun::generatorValues_data() {
    // Worked out by hand: seed' = seed * 134775813 + 1 mod 2^32,
    // Random(n) = seed' * n div 2^32.
    QTest::addColumn<int>("n");
    QTest::addColumn<QList<quint32>>("seeds");
    QTest::addColumn<QList<int>>("values");
    const QList<quint32> seeds{1u, 134775814u, 3698175007u, 870078620u, 1172187917u, 2884733762u};
    QTest::newRow("Random(54)") << 54 << seeds << QList<int>{0, 1, 46, 10, 14, 36};
    QTest::newRow("Random(100)") << 100 << seeds << QList<int>{0, 3, 86, 20, 27, 67};
    QTest::newRow("Random(1)") << 1 << seeds << QList<int>{0, 0, 0, 0, 0, 0};
}

void TestRun::generatorValues() {
    QFETCH(int, n);
    QFETCH(QList<quint32>, seeds);
    QFETCH(QList<int>, values);
    RtlRandom g;
    for (int i = 0; i < seeds.size(); ++i) {
        QCOMPARE(g.Random(n), values[i]);
        QCOMPARE(g.seed(), seeds[i]);
    }
}

void TestRun::gradeOf_data() {
    QTest::addColumn<double>("percent");
    QTest::addColumn<int>("grade");
    QTest::newRow("100") << 100.0 << 5;
    QTest::newRow("90 exactly") << 90.0 << 5;
    QTest::newRow("89.9") << 89.9 << 4;
    QTest::newRow("80.1") << 80.1 << 4;
    QTest::newRow("80 exactly") << 80.0 << 3;
    QTest::newRow("66") << 66.0 << 3;
    QTest::newRow("65.5: the rule for 2 wins") << 65.5 << 2;
    QTest::newRow("65") << 65.0 << 2;
    QTest::newRow("0") << 0.0 << 2;
}

void TestRun::gradeOf() {
    QFETCH(double, percent);
    QFETCH(int, grade);
    QCOMPARE(TFormTest2::GradeOf(percent), grade);
}

void TestRun::wholeTest_data() {
    QTest::addColumn<int>("work");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("grade");
    for (int work = 1; work <= 4; ++work) {
        QTest::addRow("work %d all right", work) << work << 30 << 5;
        QTest::addRow("work %d all wrong", work) << work << 0 << 2;
    }
    QTest::newRow("27 right (90 %)") << 1 << 27 << 5;
    QTest::newRow("26 right") << 2 << 26 << 4;
    QTest::newRow("25 right") << 3 << 25 << 4;
    QTest::newRow("24 right (80 %)") << 4 << 24 << 3;
    QTest::newRow("20 right (66.7 %)") << 2 << 20 << 3;
    QTest::newRow("19 right") << 3 << 19 << 2;
}

void TestRun::wholeTest() {
    QFETCH(int, work);
    QFETCH(int, right);
    QFETCH(int, grade);
    tu::registerStudent(work, QStringLiteral("СИДОРОВ"), QStringLiteral("АЭС-31"));
    const QString message = tu::runTest(right, 65);
    QCOMPARE(message, QStringLiteral("Bce вопросы заданы. Оценка : ") + QString::number(grade));
    QCOMPARE(message.left(3).toLatin1(), QByteArray("Bce"));

    QCOMPARE(FormTest2->VernoCount, right);
    QCOMPARE(FormTest2->NevernoCount, 30 - right);
    QCOMPARE(FormTest2->LabelVerno->text(), QString::number(right));
    QCOMPARE(FormTest2->LabelNeverno->text(), QString::number(30 - right));
    QVERIFY(!FormTest2->isVisible());
    QVERIFY(FormMenu->isVisible());
    QVERIFY(!FormTest2->Timer1->isActive());

    QCOMPARE(FormOzenka->LabelSoname->text(), QStringLiteral("СИДОРОВ"));
    QCOMPARE(FormOzenka->LabelGroup->text(), QStringLiteral("АЭС-31"));
    QCOMPARE(FormOzenka->LabelVopros->text(), QStringLiteral("30"));
    QCOMPARE(FormOzenka->LabelVerno->text(), QString::number(right));
    QCOMPARE(FormOzenka->LabelTime->text(), QStringLiteral("1:5"));
    QCOMPARE(FormOzenka->LabelResult->text(), QString::number(grade));
}

void TestRun::questionZeroFirstAndNoQuestionTwice() {
    tu::registerStudent(4);
    for (int run = 0; run < 2; ++run) {
        tu::click(FormMenu->ToolButton2);
        TFormTest2* t = FormTest2;
        t->Timer1->stop();
        QCOMPARE(t->VernoCount, 0);
        QCOMPARE(t->NevernoCount, 0);
        QCOMPARE(t->LabelVerno->text(), QStringLiteral("0"));
        QCOMPARE(t->LabelNeverno->text(), QStringLiteral("0"));
        QCOMPARE(t->Seconds, 0);
        QList<int> asked;
        for (int i = 0; i < 30; ++i) {
            asked << t->NomVopr;
            QCOMPARE(questionOnScreen(t), shownText(t->VoprWork[t->NomVopr].vopros));
            // Move Tick10 along now and then, as the clock would.
            for (int s = 0; s < i % 4; ++s) t->Timer1Timer();
            tu::answer(i % 3 != 0);
        }
        QCOMPARE(asked.first(), 0);
        QCOMPARE(QSet<int>(asked.begin(), asked.end()).size(), 30);
        QVERIFY(tu::messageBox());
        tu::acceptMessageBox();
        QVERIFY(FormMenu->isVisible());
    }
}

void TestRun::nextQuestionIsDrawnWithTick10_data() {
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("tick10");
    QTest::addColumn<int>("next");
    // From seed 0 the draws are 0, 1, 46, 10 ...; question 0 is asked already.
    QTest::newRow("0 is taken, 1 follows") << 0u << 0 << 1;
    QTest::newRow("Tick10 shifts the draw") << 0u << 5 << 5;
    QTest::newRow("46 drawn") << 134775814u << 0 << 46;
    QTest::newRow("46 + 9 is past 53: 10 + 9") << 134775814u << 9 << 19;
}

void TestRun::nextQuestionIsDrawnWithTick10() {
    QFETCH(quint32, seed);
    QFETCH(int, tick10);
    QFETCH(int, next);
    TFormTest2* t = startTest(1);
    RtlRandom::shared().setSeed(seed);
    t->Tick10 = tick10;
    tu::answer(true);
    QCOMPARE(t->NomVopr, next);
    QCOMPARE(t->AskedList[1], next);
    QCOMPARE(t->AskCount, 2);
    QCOMPARE(questionOnScreen(t), shownText(t->VoprWork[next].vopros));
}

void TestRun::questionShownByItsKind_data() {
    QTest::addColumn<int>("work");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("shown");
    const QStringList typed{"LabelVopros", "EditOtvet", "Dalee"};
    QTest::newRow("typed") << 1 << int(QuestionKind::Typed) << typed;
    QTest::newRow("picture") << 1 << int(QuestionKind::WithPicture) << (typed + QStringList{"ChartImage"});
    QTest::newRow("scene") << 3 << int(QuestionKind::WithScene)
                           << QStringList{"LabelVopros2", "EditOtvet", "Dalee", "ChartAnima"};
    QTest::newRow("multiple choice") << 2 << int(QuestionKind::MultipleChoice)
                                     << QStringList{"LabelVopros", "CheckListBox1", "Dalee1"};
}

void TestRun::questionShownByItsKind() {
    QFETCH(int, work);
    QFETCH(int, kind);
    QFETCH(QStringList, shown);
    TFormTest2* t = startTest(work);
    const int k = firstOfKind(t, QuestionKind(kind));
    QVERIFY(k >= 0);
    // Leave traces of another question behind: text typed, an item ticked.
    t->EditOtvet->setText(QStringLiteral("12"));
    t->CheckListBox1->item(0)->setCheckState(Qt::Checked);
    t->NomVopr = k;
    t->ShowVopros(k);

    const QStringList all{"LabelVopros", "LabelVopros2", "EditOtvet", "CheckListBox1",
                          "Dalee", "Dalee1", "ChartAnima", "ChartImage"};
    for (const QString& name : all) {
        QWidget* w = t->findChild<QWidget*>(name);
        QVERIFY2(w, qPrintable(name));
        QVERIFY2(w->isVisible() == shown.contains(name), qPrintable(name));
    }
    const vopr& q = t->VoprWork[k];
    QCOMPARE(questionOnScreen(t), shownText(q.vopros));
    if (QuestionKind(kind) == QuestionKind::MultipleChoice) {
        QCOMPARE(t->CheckListBox1->count(), 7);
        for (int i = 0; i < 7; ++i) {
            QListWidgetItem* item = t->CheckListBox1->item(i);
            QCOMPARE(item->text(), q.varianty[i]);
            QCOMPARE(item->checkState(), Qt::Unchecked);
            QCOMPARE(bool(item->flags() & Qt::ItemIsEnabled), !q.varianty[i].isEmpty());
        }
    } else {
        QCOMPARE(t->EditOtvet->text(), QString());
        QCOMPARE(t->focusWidget(), t->EditOtvet);
    }
}

void TestRun::enterPressesTheVisibleNextButton_data() {
    QTest::addColumn<int>("work");
    QTest::addColumn<int>("kind");
    QTest::newRow("typed: Enter in the answer field") << 1 << int(QuestionKind::Typed);
    QTest::newRow("multiple choice: Enter in the list") << 2 << int(QuestionKind::MultipleChoice);
}

void TestRun::enterPressesTheVisibleNextButton() {
    QFETCH(int, work);
    QFETCH(int, kind);
    TFormTest2* t = startTest(work);
    const int k = firstOfKind(t, QuestionKind(kind));
    QVERIFY(k >= 0);
    t->NomVopr = k;
    t->ShowVopros(k);
    const vopr& q = t->VoprWork[k];
    QWidget* field = t->EditOtvet;
    if (q.multi) {
        for (int i = 0; i < 7; ++i) t->CheckListBox1->item(i)->setCheckState(q.verno[i] ? Qt::Checked : Qt::Unchecked);
        field = t->CheckListBox1;
    } else {
        tu::typeText(t->EditOtvet, q.otvet[0]);
    }
    field->setFocus();
    tu::pressKey(field, Qt::Key_Return, QStringLiteral("\r"));
    QCOMPARE(t->VernoCount, 1);
    QCOMPARE(t->AskCount, 2);
}

void TestRun::answerEntryIsUpperCase() {
    TFormTest2* t = startTest(1);
    tu::typeText(t->EditOtvet, QStringLiteral("sf 0да"));
    QCOMPARE(t->EditOtvet->text(), QStringLiteral("SF 0ДА"));
    t->EditOtvet->clear();
    QApplication::clipboard()->setText(QStringLiteral("псо 000"));
    t->EditOtvet->paste();
    QCOMPARE(t->EditOtvet->text(), QStringLiteral("ПСО 000"));
}

void TestRun::clock_data() {
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<QString>("seconds");
    QTest::addColumn<QString>("timeText");
    QTest::newRow("7 s") << 7 << "0 :" << "7" << "0:7";
    QTest::newRow("59 s") << 59 << "0 :" << "59" << "0:59";
    QTest::newRow("60 s") << 60 << "1 :" << "0" << "1:0";
    QTest::newRow("65 s") << 65 << "1 :" << "5" << "1:5";
    QTest::newRow("127 s") << 127 << "2 :" << "7" << "2:7";
}

void TestRun::clock() {
    QFETCH(int, ticks);
    QFETCH(QString, minutes);
    QFETCH(QString, seconds);
    QFETCH(QString, timeText);
    TFormTest2* t = startTest(1);
    const int tick10 = t->Tick10;
    for (int i = 0; i < ticks; ++i) t->Timer1Timer();
    QCOMPARE(t->LabelMin->text(), minutes);
    QCOMPARE(t->LabelTime->text(), seconds);
    QCOMPARE(t->TimeText, timeText);
    QCOMPARE(t->Seconds, ticks);
    QCOMPARE(t->Tick10, (tick10 + ticks) % 10);
}

void TestRun::earlyCloseKeepsPreviousResults() {
    tu::registerStudent(3);
    QVERIFY(!tu::runTest(30, 12).isEmpty());
    TFormTest2* t = FormTest2;

    // A second test, left after a few answers and a minute and a half.
    tu::click(FormMenu->ToolButton2);
    t->Timer1->stop();
    QCOMPARE(t->NomVopr, 0);
    for (int i = 0; i < 90; ++i) t->Timer1Timer();
    for (int i = 0; i < 5; ++i) tu::answer(false);
    t->close();
    QVERIFY(!t->isVisible());
    QVERIFY(FormMenu->isVisible());
    QVERIFY(!t->Timer1->isActive());
    QCOMPARE(t->Minutes, 0.0);
    QCOMPARE(FormOzenka->LabelVopros->text(), QStringLiteral("30"));
    QCOMPARE(FormOzenka->LabelVerno->text(), QStringLiteral("30"));
    QCOMPARE(FormOzenka->LabelTime->text(), QStringLiteral("0:12"));
    QCOMPARE(FormOzenka->LabelResult->text(), QStringLiteral("5"));
    QVERIFY(!tu::messageBox());
}

void TestRun::takesTheMenuWindowsPlaceAndSize() {
    tu::registerStudent(2);
    FormMenu->setGeometry(40, 30, 760, 520);
    tu::click(FormMenu->ToolButton2);
    QCOMPARE(FormTest2->geometry(), QRect(40, 30, 760, 520));
    QCOMPARE(FormTest2->ChartImage->y(), 32);  // the wide layout
    FormTest2->close();
}

void TestRun::layoutByWidth_data() {
    QTest::addColumn<int>("formWidth");
    QTest::addColumn<QList<int>>("tops");    // ChartAnima, CheckListBox1, Dalee, Dalee1, EditOtvet, ChartImage, LabelVopros, LabelVopros2
    QTest::addColumn<QList<int>>("heights"); // CheckListBox1, LabelVopros
    QTest::addColumn<QList<int>>("fontPx");  // CheckListBox1, LabelVopros, LabelVopros2
    QTest::newRow("599") << 599 << QList<int>{8, 192, 312, 312, 272, 8, 144, 232} << QList<int>{111, 137}
                         << QList<int>{12, 13, 11};
    QTest::newRow("600") << 600 << QList<int>{88, 286, 451, 451, 388, 32, 220, 328} << QList<int>{135, 168}
                         << QList<int>{15, 16, 16};
}

void TestRun::layoutByWidth() {
    QFETCH(int, formWidth);
    QFETCH(QList<int>, tops);
    QFETCH(QList<int>, heights);
    QFETCH(QList<int>, fontPx);
    TFormTest2* t = startTest(1);
    const int picture = firstOfKind(t, QuestionKind::WithPicture);
    QVERIFY(picture >= 0);
    t->NomVopr = picture;
    t->ShowVopros(picture);
    tu::typeText(t->EditOtvet, QStringLiteral("1110"));

    t->resize(formWidth - (t->formWidth() - t->width()), 560);
    QCOMPARE(t->formWidth(), formWidth);
    const QList<QWidget*> widgets{t->ChartAnima, t->CheckListBox1, t->Dalee, t->Dalee1,
                                  t->EditOtvet, t->ChartImage, t->LabelVopros, t->LabelVopros2};
    for (int i = 0; i < widgets.size(); ++i) QCOMPARE(widgets[i]->y(), tops[i]);
    QCOMPARE(t->CheckListBox1->height(), heights[0]);
    QCOMPARE(t->LabelVopros->height(), heights[1]);
    QCOMPARE(t->CheckListBox1->font().pixelSize(), fontPx[0]);
    QCOMPARE(t->LabelVopros->font().pixelSize(), fontPx[1]);
    QCOMPARE(t->LabelVopros2->font().pixelSize(), fontPx[2]);
    // The text and the list follow the width; the picture and the typed
    // answer stay.
    QCOMPARE(t->LabelVopros->width(), 481 + t->width() - 536);
    QCOMPARE(t->EditOtvet->text(), QString("1110"));
    QVERIFY(t->ChartImage->isVisible());
}

void TestRun::sceneClickReplaysAndEmptiesTheAnswer() {
    TFormTest2* t = startTest(4);
    const int scene = firstOfKind(t, QuestionKind::WithScene);
    QVERIFY(scene >= 0);
    t->NomVopr = scene;
    t->ShowVopros(scene);
    tu::typeText(t->EditOtvet, QStringLiteral("12 1"));
    emit t->ChartAnima->clicked();
    QCOMPARE(t->EditOtvet->text(), QString());
    QCOMPARE(questionOnScreen(t), shownText(t->VoprWork[scene].vopros));
    QVERIFY(t->ChartAnima->isVisible());
    // The answer still counts against the question that was shown.
    tu::typeText(t->EditOtvet, t->VoprWork[scene].otvet[0]);
    tu::pressKey(t->EditOtvet, Qt::Key_Return, QStringLiteral("\r"));
    QCOMPARE(t->VernoCount, 1);
}

// A question text must end above the check list of a choice question and
// inside its label otherwise, and an option must fit beside its tick box, in
// the narrowest window of either layout: the bank's wording decides this.
void TestRun::everyQuestionFitsItsPlace_data() {
    QTest::addColumn<int>("work");
    QTest::addColumn<int>("formWidth");
    for (int width : {544, 600})
        for (int work = 1; work <= 4; ++work)
            QTest::addRow("work %d, width %d", work, width) << work << width;
}

void TestRun::everyQuestionFitsItsPlace() {
    QFETCH(int, work);
    QFETCH(int, formWidth);
    TFormTest2* t = startTest(work);
    t->resize(formWidth - (t->formWidth() - t->width()), 560);
    QListWidget* list = t->CheckListBox1;
    const int optionRoom = list->contentsRect().width() - list->style()->pixelMetric(QStyle::PM_IndicatorWidth) - 8;
    QStringList faults;
    for (int k = 0; k < 54; ++k) {
        const vopr& q = t->VoprWork[k];
        QLabel* label = kindOf(q) == QuestionKind::WithScene ? t->LabelVopros2 : t->LabelVopros;
        const int room = q.multi ? list->y() - label->y() : label->height();
        const QRect need = QFontMetrics(label->font())
                               .boundingRect(QRect(0, 0, label->width(), 10000),
                                             int(label->alignment()) | Qt::TextWordWrap, shownText(q.vopros));
        if (need.height() > room)
            faults << QStringLiteral("%1.%2: %3 of %4 px").arg(work).arg(k).arg(need.height()).arg(room);
        for (const QString& option : q.varianty)
            if (QFontMetrics(list->font()).horizontalAdvance(option) > optionRoom)
                faults << QStringLiteral("%1.%2: %3").arg(work).arg(k).arg(option);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
}

QTEST_MAIN(TestRun)
#include "tst_testrun.moc"
