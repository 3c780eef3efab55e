// Test part one driven through its real controls: whole runs through the
// main window, every question answered right and wrong with what a wrong
// answer shows, the scrolled diagram, focus and tab order, the answer boxes'
// filters, and a window that cannot open for want of a sound.
#include "build.h"
#include "colors.h"
#include "errors.h"
#include "fcbuttongroup.h"
#include "fcimagebtn.h"
#include "fclabel.h"
#include "fcshapebtn.h"
#include "keyfilter.h"
#include "labfonts.h"
#include "labpanel.h"
#include "mainwindow.h"
#include "part1window.h"
#include "retransmitcase.h"
#include "picturebox.h"
#include "teststage.h"
#include "rightanswers.h"
#include "testutil.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

using namespace lab::col;

namespace {

// What the student does, as a small script: steps separated by ";".
//   tick NAME...      click these check boxes or radio buttons
//   click NAME        click a control (picture, level button, field button)
//   type NAME TEXT    type TEXT into a box
//   scroll N          move the diagram's scroll bar to N
//   place A B ...     pick each name from the sources and place it into the
//                     next slot, left to right ("-" leaves a slot alone)
//   accept            press the question's "Принять"
void act(Tpart1& w, int question, const QString& script) {
    for (const QString& step : script.split(';', Qt::SkipEmptyParts)) {
        const QStringList a = step.trimmed().split(' ', Qt::SkipEmptyParts);
        const QString& verb = a[0];
        if (verb == "tick" || verb == "click") {
            for (int i = 1; i < a.size(); ++i) {
                QWidget* c = w.findChild<QWidget*>(a[i]);
                QVERIFY2(c, qPrintable(a[i]));
                tu::click(c);
            }
        } else if (verb == "type") {
            auto* box = w.findChild<QLineEdit*>(a[1]);
            QVERIFY2(box, qPrintable(a[1]));
            tu::typeText(box, a.mid(2).join(' '));
        } else if (verb == "scroll") {
            w.ScrollBar1->setValue(a[1].toInt());
        } else if (verb == "place") {
            const QVector<FcShapeBtn*> cells = w.slots9();
            for (int i = 1; i < a.size(); ++i) {
                if (a[i] == "-") continue;
                FcLabel* source = nullptr;
                for (FcLabel* l : w.Panel9->findChildren<FcLabel*>())
                    if (l->caption() == a[i]) source = l;
                QVERIFY2(source, qPrintable(a[i]));
                tu::click(source);
                tu::click(cells[i - 1]);
            }
        } else if (verb == "accept") {
            const char* names[] = {"", "fcImageBtn1", "", "", "fcImageBtn2", "fcImageBtn3", "",
                                   "fcImageBtn4", "fcImageBtn5", "fcImageBtn6", "fcImageBtn7"};
            auto* b = w.findChild<FcImageBtn*>(names[question]);
            QVERIFY(b);
            // Where the ball is, not the corners of its rectangle.
            tu::click(b);
        } else {
            QFAIL(qPrintable("unknown step " + step));
        }
    }
}

// One right answer per question, as the student would give it.
const auto& kRight = answers::kPart1Right;

// One wrong answer per question.
const char* const kWrong[] = {
    "",
    "tick CheckBox1 CheckBox4; accept",
    "scroll 100; click fcShapeBtn1",
    "click Image3",
    "type Edit1 MSU; type Edit2 MSU; type Edit3 MSU; accept",
    "accept",
    "click fcButtonGroup1fcShapeBtn1",
    "type Edit4 1; type Edit5 0; type Edit6 0; type Edit7 1; type Edit8 0; type Edit9 1; accept",
    "tick CheckBox11 CheckBox13; accept",
    "place F CK SIF SIO LI FIB FSN BIB BSN -; accept",
    "type Edit10 58; accept",
};

// The finish step, as the timer's tick delivers it.
void tick(Tpart1& w) {
    QVERIFY2(w.Timer1->isActive(), "the answer did not arm the finish step");
    w.Timer1Timer();
}

void answer(Tpart1& w, bool right) {
    const int q = w.QuestionNo;
    act(w, q, right ? kRight[q] : kWrong[q]);
    tick(w);
}

// Answers the questions before `question` right and shows it.
void advanceTo(Tpart1& w, int question) {
    while (w.QuestionNo < question) {
        answer(w, true);
        tu::click(w.Button1);
    }
    QCOMPARE(w.PageControl1->currentWidget()->objectName(), QString("TabSheet%1").arg(question));
}

QColor background(QWidget* w) {
    return w->autoFillBackground() ? w->palette().color(QPalette::Window) : QColor();
}

// What question n shows after its answer: the marks of a wrong answer, or
// none of them after a right one.
void checkMarks(Tpart1& w, int n, bool wrong) {
    switch (n) {
    case 1:
        for (QCheckBox* b : {w.CheckBox1, w.CheckBox2, w.CheckBox3, w.CheckBox4, w.CheckBox5, w.CheckBox6,
                             w.CheckBox7}) {
            const bool mustTick = b == w.CheckBox1 || b == w.CheckBox4 || b == w.CheckBox6;
            QCOMPARE(background(b) == Tpart1::MarkRed, wrong && mustTick);
        }
        break;
    case 2:
        QCOMPARE(w.Label2->isVisible(), !wrong);
        QCOMPARE(w.Label9->isVisible(), wrong);
        break;
    case 3:
        QVERIFY(w.Image2->isVisible());
        QCOMPARE(w.Image3->isVisible(), !wrong);
        QCOMPARE(w.Image4->isVisible(), !wrong);
        break;
    case 4:
        QCOMPARE(w.Edit1->text() + " " + w.Edit2->text() + " " + w.Edit3->text(), QString("MSU LSSU FISU"));
        break;
    case 5:
        QCOMPARE(background(w.RadioButton3) == Tpart1::MarkFuchsia, wrong);
        break;
    case 6:
        QCOMPARE(w.fcButtonGroup1fcShapeBtn4->captionColor() == clRed, wrong);
        break;
    case 7: {
        QString bits;
        for (QLineEdit* e : {w.Edit4, w.Edit5, w.Edit6, w.Edit7, w.Edit8, w.Edit9}) {
            bits += e->text();
            QCOMPARE(e->palette().color(QPalette::Text) == clRed, wrong);
        }
        QCOMPARE(bits, QString("110101"));
        break;
    }
    case 8:
        QCOMPARE(background(w.CheckBox11) == Tpart1::MarkRed, wrong);
        for (QCheckBox* b : {w.CheckBox8, w.CheckBox9, w.CheckBox10, w.CheckBox12, w.CheckBox13})
            QVERIFY(background(b) != Tpart1::MarkRed);
        break;
    case 9: {
        QStringList read;
        for (FcShapeBtn* s : w.slots9()) read << s->caption();
        QCOMPARE(read.join(' '), QString("F CK SIF SIO LI FIB FSN BIB BSN F"));
        QCOMPARE(w.fcButtonGroup2fcShapeBtn5->caption(), QString("X"));
        break;
    }
    case 10:
        QCOMPARE(w.Edit10->text(), QString("85"));
        break;
    }
}

} // namespace

class TestPart1 : public QObject {
    Q_OBJECT
    StageFixture stage;

private slots:
    void initTestCase() { stage.start(); }
    void cleanupTestCase() { stage.stop(); }
    void init() { stage.beginTest(55); }
    void cleanup() { stage.endTest(); }

    // Whole runs through the main window: the window opens modally, is
    // answered to the end, and its count reaches the score store and the
    // results page.
    void wholeRun_data() {
        QTest::addColumn<QString>("pattern");   // one letter per question: r right, w wrong
        QTest::addColumn<QString>("grade");
        QTest::newRow("all right") << "rrrrrrrrrr" << "Удовлетворительно";
        QTest::newRow("all wrong") << "wwwwwwwwww" << "Плохо !";
        QTest::newRow("mixed") << "rwrrwwrwrr" << "Плохо !";
    }
    void wholeRun() {
        QFETCH(QString, pattern);
        QFETCH(QString, grade);
        QStringList counters;
        bool opened = false;
        QTimer::singleShot(0, [&] {
            auto* w = qobject_cast<Tpart1*>(QApplication::activeModalWidget());
            if (!w) return;
            opened = true;
            for (int q = 1; q <= 10; ++q) {
                answer(*w, pattern[q - 1] == 'r');
                counters << w->Label5->text() + "/" + w->Label6->text() + (w->Label8->isVisible() ? "+" : "-");
                tu::click(w->Button1);
            }
            if (w->isVisible()) w->reject();   // a failed run must not hang the test
        });
        Form1->ShowStageWindow<Tpart1>();
        QVERIFY(opened);
        QStringList expected;
        int right = 0;
        for (int q = 1; q <= 10; ++q) {
            right += pattern[q - 1] == 'r';
            expected << QString("%1/%2%3").arg(q).arg(right).arg(pattern[q - 1] == 'r' ? "+" : "-");
        }
        QCOMPARE(counters, expected);
        QCOMPARE(lab::tag(Form1->Label4()), right);
        Form1->fcImageBtn6Click();
        QCOMPARE(Form1->Label4()->text(), QString::number(right));
        QCOMPARE(Form1->Label5()->text(), grade);
    }

    // Each question answered right and wrong (the edge cases among them):
    // the verdict, the count, and what the window shows afterwards.
    void answers_data() {
        QTest::addColumn<int>("question");
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("right");
        for (int q = 1; q <= 10; ++q) {
            QTest::addRow("%d right", q) << q << QString(kRight[q]) << true;
            QTest::addRow("%d wrong", q) << q << QString(kWrong[q]) << false;
        }
        QTest::newRow("1 all seven") << 1 << "tick CheckBox1 CheckBox2 CheckBox3 CheckBox4 CheckBox5 CheckBox6 "
                                             "CheckBox7; accept" << false;
        QTest::newRow("1 none") << 1 << "accept" << false;
        QTest::newRow("1 the three and one more") << 1 << "tick CheckBox1 CheckBox4 CheckBox6 CheckBox2; accept"
                                                  << false;
        QTest::newRow("2 MTP-3") << 2 << "scroll 100; click fcShapeBtn3" << false;
        QTest::newRow("2 most of the way down") << 2 << "scroll 80; click fcShapeBtn2" << true;
        QTest::newRow("3 LSSU") << 3 << "click Image3" << false;
        QTest::newRow("3 FISU") << 3 << "click Image4" << false;
        QTest::newRow("4 empty") << 4 << "accept" << false;
        QTest::newRow("4 lower case refused") << 4 << "type Edit1 msu; type Edit2 LSSU; type Edit3 FISU; accept"
                                              << false;
        QTest::newRow("4 boxes swapped") << 4 << "type Edit1 LSSU; type Edit2 MSU; type Edit3 FISU; accept"
                                         << false;
        QTest::newRow("5 none selected") << 5 << "accept" << false;
        QTest::newRow("5 BSN=125, BIB=1") << 5 << "tick RadioButton4; accept" << false;
        QTest::newRow("5 changed mind") << 5 << "tick RadioButton1 RadioButton3; accept" << true;
        QTest::newRow("6 SIF") << 6 << "click fcButtonGroup1fcShapeBtn3" << false;
        QTest::newRow("6 last F") << 6 << "click fcButtonGroup1fcShapeBtn11" << false;
        QTest::newRow("7 one box empty") << 7 << "type Edit4 1; type Edit5 1; type Edit6 0; type Edit7 1; "
                                                 "type Edit8 0; accept" << false;
        QTest::newRow("7 a 2 cannot be typed") << 7 << "type Edit4 1; type Edit5 1; type Edit6 2; type Edit7 1; "
                                                       "type Edit8 0; type Edit9 1; accept" << false;
        QTest::newRow("8 any slot") << 8 << "tick CheckBox9; accept" << false;
        QTest::newRow("8 nothing") << 8 << "accept" << false;
        QTest::newRow("9 untouched") << 9 << "accept" << false;
        QTest::newRow("9 every slot F") << 9 << "place F F F F F F F F F F; accept" << false;
        QTest::newRow("9 BIB and BSN swapped") << 9 << "place F CK SIF SIO LI FIB FSN BSN BIB F; accept" << false;
        QTest::newRow("10 8") << 10 << "type Edit10 8; accept" << false;
        QTest::newRow("10 empty") << 10 << "accept" << false;
        QTest::newRow("10 85 with a letter refused") << 10 << "type Edit10 8x5; accept" << true;
    }
    void answers() {
        QFETCH(int, question);
        QFETCH(QString, script);
        QFETCH(bool, right);
        Tpart1 w;
        w.show();
        advanceTo(w, question);
        act(w, question, script);
        QVERIFY(!w.Panel0->isVisible());               // nothing shown before the tick
        QCOMPARE(lab::tag(w.Panel0), int(right));
        tick(w);
        QCOMPARE(w.Label5->text(), QString::number(question));
        QCOMPARE(w.Label6->text(), QString::number(question - 1 + int(right)));
        QCOMPARE(w.Label8->isVisible(), right);
        checkMarks(w, question, !right);
        // Locked: the right answer given now changes nothing.
        QVERIFY(!lab::byName(&w, "Panel", question)->isEnabled());
        lab::setTag(w.Panel0, int(right));
        act(w, question, kRight[question]);
        QVERIFY(!w.Timer1->isActive());
        QCOMPARE(lab::tag(w.Panel0), int(right));
        QCOMPARE(w.Label6->text(), QString::number(question - 1 + int(right)));
    }

    // Question 5: the exchange the picture draws and a screen reader reads,
    // answered by the basic method of error correction, is the option the
    // window takes as right; the read-out states every number drawn.
    void retransmitAnswerFollowsFromThePicture() {
        const part1::Reply reply = part1::retransmitRequest();
        QCOMPARE(reply.bsn, 125);  // the last MSU taken in sequence
        QCOMPARE(reply.bib, 0);    // inverted from the FIB of 1
        const QString keyed = QString("BSN=%1, BIB=%2").arg(reply.bsn).arg(reply.bib);
        Tpart1 w;
        w.show();
        advanceTo(w, 5);
        QRadioButton* option = nullptr;
        for (QRadioButton* r : w.Panel5->findChildren<QRadioButton*>())
            if (r->text().trimmed() == keyed) option = r;
        QVERIFY2(option, qPrintable(keyed));
        act(w, 5, "tick " + option->objectName() + "; accept");
        QCOMPARE(lab::tag(w.Panel0), 1);

        const QString read = w.Image6->accessibleDescription();
        for (const part1::SentUnit& su : part1::kRetransmitSent)
            QVERIFY2(read.contains(QString("MSU с FSN = %1, FIB = %2 принята %3")
                                       .arg(su.fsn).arg(su.fib).arg(su.corrupted ? "с ошибкой" : "верно")),
                     qPrintable(read));
    }

    // The diagram scrolls five pixels a step and the level buttons move with
    // it; at the top they lie below the visible part of the panel.
    void diagramScrolls_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("inView");   // which of fcShapeBtn3, 2, 1 show on the panel
        QTest::newRow("top") << 0 << "";
        QTest::newRow("one step") << 20 << "";
        QTest::newRow("three steps") << 60 << "32";
        QTest::newRow("four steps") << 80 << "321";
        QTest::newRow("bottom") << 100 << "321";
    }
    void diagramScrolls() {
        QFETCH(int, position);
        QFETCH(QString, inView);
        Tpart1 w;
        w.show();
        advanceTo(w, 2);
        w.ScrollBar1->setValue(position);
        QCOMPARE(w.Image1->y(), -5 * position);
        QCOMPARE(w.fcShapeBtn3->geometry(), QRect(236, 685 - 5 * position, 220, 75));
        QCOMPARE(w.fcShapeBtn2->geometry(), QRect(236, 760 - 5 * position, 378, 56));
        QCOMPARE(w.fcShapeBtn1->geometry(), QRect(236, 817 - 5 * position, 378, 56));
        QString shown;
        for (FcShapeBtn* b : {w.fcShapeBtn3, w.fcShapeBtn2, w.fcShapeBtn1})
            if (!b->visibleRegion().isEmpty()) shown += b->objectName().right(1);
        QCOMPARE(shown, inView);
    }

    // The wheel moves the diagram as its scroll bar does, one small step a
    // notch, also over the level buttons lying on it.
    void diagramFollowsTheWheel() {
        Tpart1 w;
        w.show();
        advanceTo(w, 2);
        tu::wheel(w.Image1, -120);
        QCOMPARE(w.ScrollBar1->value(), 20);
        QCOMPARE(w.Image1->y(), -100);
        for (int i = 0; i < 3; ++i) tu::wheel(w.Image1, -120);
        QCOMPARE(w.fcShapeBtn2->y(), 760 - 5 * 80);
        tu::wheel(w.fcShapeBtn2, -120);
        tu::wheel(w.fcShapeBtn2, -120);
        QCOMPARE(w.ScrollBar1->value(), 100);
        QCOMPARE(w.fcShapeBtn1->y(), 817 - 500);
        tu::wheel(w.Panel2, 120);
        QCOMPARE(w.ScrollBar1->value(), 80);
        QCOMPARE(w.Image1->y(), -400);
    }

    // Pages with answer boxes give the first box the focus; Tab walks the
    // boxes in order and ends on "Принять".
    void focusAndTabOrder_data() {
        QTest::addColumn<int>("question");
        QTest::addColumn<QStringList>("chain");
        QTest::newRow("4") << 4 << QStringList{"Edit1", "Edit2", "Edit3", "fcImageBtn2"};
        QTest::newRow("7") << 7 << QStringList{"Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9", "fcImageBtn4"};
        QTest::newRow("10") << 10 << QStringList{"Edit10"};
    }
    void focusAndTabOrder() {
        QFETCH(int, question);
        QFETCH(QStringList, chain);
        Tpart1 w;
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        advanceTo(w, question);
        tu::checkFocusChain(w, chain);
    }

    // Every box has its filter and its length; typing shows what it keeps.
    void answerBoxes_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("handler");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Edit1") << "Edit1" << "Edit1KeyPress" << 4 << "Ms uSU" << "MSU";
        QTest::newRow("Edit2") << "Edit2" << "Edit1KeyPress" << 4 << "LSSUS" << "LSSU";
        QTest::newRow("Edit3") << "Edit3" << "Edit1KeyPress" << 4 << "fФISU" << "ISU";
        for (int n = 4; n <= 9; ++n)
            QTest::addRow("Edit%d", n) << QString("Edit%1").arg(n) << "Edit4KeyPress" << 1 << "2a 01" << "0";
        QTest::newRow("Edit10") << "Edit10" << "Edit10KeyPress" << 2 << "g8f5A" << "85";
    }
    void answerBoxes() {
        QFETCH(QString, box);
        QFETCH(QString, handler);
        QFETCH(int, maxLength);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        Tpart1 w;
        tu::checkAnswerBox(w, box, handler, maxLength, typed, shown);
    }

    // Question 9: the sources stay and can be placed again; a second click
    // on a slot after a placement writes the placeholder.
    void orderingSlots() {
        Tpart1 w;
        w.show();
        advanceTo(w, 9);
        // The picked name is marked until it is placed; a new pick moves
        // the mark.
        tu::click(w.Label29);                         // "F"
        QVERIFY(tu::pickMarked(&w, w.Label29));
        tu::click(w.Label26);                         // "SIO"
        QVERIFY(tu::pickMarked(&w, w.Label26));
        QVERIFY(!tu::pickMarked(&w, w.Label29));
        tu::click(w.fcButtonGroup2fcShapeBtn4);
        QVERIFY(!tu::pickMarked(&w, w.Label26));
        tu::click(w.fcButtonGroup2fcShapeBtn6);
        QCOMPARE(w.fcButtonGroup2fcShapeBtn4->caption(), QString("SIO"));
        QCOMPARE(w.fcButtonGroup2fcShapeBtn6->caption(), QString("?"));
        tu::click(w.Label26);
        tu::click(w.fcButtonGroup2fcShapeBtn6);
        QCOMPARE(w.fcButtonGroup2fcShapeBtn6->caption(), QString("SIO"));
        QCOMPARE(w.Label26->caption(), QString("SIO"));
        QVERIFY(!w.fcButtonGroup2fcShapeBtn5->isEnabled());
        QCOMPARE(w.PickedText, QString("?"));
    }

    // The texts of the window, copied as they stand.
    void questionTexts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        auto row = [](const char* name, const char* text) {
            QTest::newRow(name) << name << lab::caption(QString::fromUtf8(text));
        };
        row("Label1", "Вопрос :  Каким уровням ЭМВОС соответствуют уровни\r\n"
                      "                 подсистемы передачи сообщений МТР ?");
        row("Label2", "Вопрос :   Какой из уровней МТР выполняет функцию  деления передаваемой\r\n"
                      "                информации на сигнальные единицы посредством флагов ?");
        row("Label9", "Уровень 2 МТР (канальный) выполняет функцию деления \r\n"
                      " передаваемой информации на сигнальные единицы.");
        row("Label10", "Вопрос :  Какая из данных сигнальных единиц используется\r\n"
                       "               для передачи сигнальной информации, формируемой\r\n"
                       "               подсистемами пользователей ?");
        row("Label12", "Вопрос :   Введите аббревиатуры соответствующих сигнальных единиц.");
        row("Label13", "Вопрос :   Чему будет равно значение полей BSN и BIB сигнальной единицы \r\n"
                       "          передаваемой в обратном направлении, если принята MSU с ошибкой ?");
        row("Label15", "Вопрос : Какое поле содержит индикатор службы (SI) и индикатор сети (NI) ?");
        row("Label17", "Вопрос :   Введите значения полей NI и SI в двоичном коде, если сигнальное\r\n"
                       "                 сообщение предназначено для подсистемы ISUP в местной сети ?");
        row("Label19", "Вопрос :  Какой канальный интервал может использоваться для\r\n"
                       "                передачи сигнальных данных со скоростью 64 кбит/с ?");
        row("Label31", "Вопрос : Расставьте поля значащей сигнальной единицы в\r\n"
                       "               правильной последовательности. ");
        row("Label34", "Вопрос :   Введите значение байта служебной информации в Нех коде,\r\n"
                       "если сообщение адресовано в междугородную сеть к подсистеме ISUP ?\r\n");
        row("Label14", "ЗНСЕ (MSU)");
        row("Label33", "Ответ:");
    }
    void questionTexts() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        Tpart1 w;
        auto* l = w.findChild<QLabel*>(name);
        QVERIFY(l);
        QCOMPARE(l->text(), text);
        QCOMPARE(l->font().pixelSize() >= 19 || name == "Label14" || name == "Label33", true);
    }

    // Places and looks of the answer controls that the pictures rely on.
    void layout_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("Panel1") << "Panel1" << QRect(32, 32, 729, 433);
        QTest::newRow("Panel2") << "Panel2" << QRect(24, 8, 745, 465);
        QTest::newRow("Image1") << "Image1" << QRect(8, 0, 711, 966);
        QTest::newRow("Image2") << "Image2" << QRect(16, 312, 765, 105);
        QTest::newRow("Image3") << "Image3" << QRect(88, 168, 684, 106);
        QTest::newRow("Image4") << "Image4" << QRect(170, 16, 597, 101);
        QTest::newRow("Image5") << "Image5" << QRect(56, 8, 634, 390);
        QTest::newRow("Edit1") << "Edit1" << QRect(58, 86, 62, 28);
        QTest::newRow("Edit3") << "Edit3" << QRect(58, 304, 62, 28);
        QTest::newRow("fcImageBtn2") << "fcImageBtn2" << QRect(168, 296, 97, 57);
        QTest::newRow("Image6") << "Image6" << QRect(72, 24, 628, 213);
        QTest::newRow("fcButtonGroup1") << "fcButtonGroup1" << QRect(16, 176, 713, 97);
        QTest::newRow("Image7") << "Image7" << QRect(136, 80, 484, 162);
        QTest::newRow("Edit4") << "Edit4" << QRect(165, 168, 20, 30);
        QTest::newRow("Edit9") << "Edit9" << QRect(568, 168, 20, 30);
        QTest::newRow("fcButtonGroup2") << "fcButtonGroup2" << QRect(16, 184, 713, 81);
        QTest::newRow("Image8") << "Image8" << QRect(144, 96, 484, 162);
        QTest::newRow("Edit10") << "Edit10" << QRect(384, 288, 57, 40);
        QTest::newRow("fcImageBtn7") << "fcImageBtn7" << QRect(624, 376, 97, 57);
        QTest::newRow("Panel0") << "Panel0" << QRect(568, 0, 233, 153);
        QTest::newRow("fcStatusBar1") << "fcStatusBar1" << QRect(720, 565, 73, 25);
    }
    void layout() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        Tpart1 w;
        QWidget* c = w.findChild<QWidget*>(name);
        QVERIFY(c);
        QCOMPARE(c->geometry(), geometry);
    }

    // The field strips: captions and colours left to right, the "X" disabled.
    void fieldStrips() {
        Tpart1 w;
        const QStringList captions{"F", "CK", "SIF", "SIO", "X", "LI", "FIB", "FSN", "BIB", "BSN", "F"};
        const QColor strip1[] = {clRed, clMoneyGreen, clTeal, clSilver, clMedGray, clOlive,
                                 clSkyBlue, clGray, clSkyBlue, clGray, clRed};
        const QColor strip2[] = {clRed, clMoneyGreen, clTeal, clSilver, clGray, clOlive,
                                 clMedGray, clSkyBlue, clMedGray, clSkyBlue, clRed};
        for (int i = 0; i < 11; ++i) {
            auto* b1 = w.findChild<FcShapeBtn*>(QString("fcButtonGroup1fcShapeBtn%1").arg(i + 1));
            auto* b2 = w.findChild<FcShapeBtn*>(QString("fcButtonGroup2fcShapeBtn%1").arg(i + 1));
            QVERIFY(b1 && b2);
            QCOMPARE(b1->caption(), captions[i]);
            QCOMPARE(b2->caption(), i == 4 ? QString("X") : QString("?"));
            QCOMPARE(b1->color(), strip1[i]);
            QCOMPARE(b2->color(), strip2[i]);
            QCOMPARE(b1->isEnabled(), i != 4);
            QCOMPARE(b2->isEnabled(), i != 4);
            QCOMPARE(b1->parentWidget(), w.fcButtonGroup1);
            QVERIFY(b1->height() == 91 && b2->height() == 75);
        }
    }

    // The field lengths under both strips: each length's ink stands under
    // its own field, found on the rendered row, from the fields' rectangles.
    void fieldLengthsStandUnderTheirFields_data() {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("strip");
        QTest::newRow("question 6") << "Label16" << "fcButtonGroup1fcShapeBtn";
        QTest::newRow("question 9") << "Label30" << "fcButtonGroup2fcShapeBtn";
    }
    void fieldLengthsStandUnderTheirFields() {
        QFETCH(QString, row);
        QFETCH(QString, strip);
        Tpart1 w;
        auto* label = w.findChild<QLabel*>(row);
        QVERIFY(label);
        const QStringList lengths = label->text().trimmed().split(QRegularExpression(" {2,}"));
        QCOMPARE(lengths, (QStringList{"8", "16", "8xN, N≥2", "8", "2", "6", "1", "7", "1", "7", "8"}));
        const QImage img = label->grab().toImage();
        const QColor ink = label->palette().color(QPalette::WindowText);
        auto inked = [&](int x) {
            for (int y = 0; y < img.height(); ++y)
                if (img.pixelColor(x, y) == ink) return true;
            return false;
        };
        // Runs of inked columns, each one length.
        QList<QPair<int, int>> runs;
        for (int x = 0; x < img.width(); ++x) {
            if (!inked(x)) continue;
            if (!runs.isEmpty() && x - runs.last().second <= 12) runs.last().second = x;
            else runs << qMakePair(x, x);
        }
        QCOMPARE(runs.size(), 11);
        for (int i = 0; i < 11; ++i) {
            auto* f = w.findChild<QWidget*>(strip + QString::number(i + 1));
            QVERIFY(f);
            const QRect field(label->mapFromGlobal(f->mapToGlobal(QPoint(0, 0))), f->size());
            const int centre = (runs[i].first + runs[i].second) / 2;
            QVERIFY2(qAbs(centre - field.center().x()) <= 2,
                     qPrintable(QString("%1 at %2, field %3..%4").arg(lengths[i]).arg(centre).arg(field.left()).arg(field.right())));
        }
    }

    // Every "Принять" carries a bold caption of at least the window's
    // 13-pixel caption size, none the platform's small default.
    void acceptCaptions_data() {
        QTest::addColumn<QString>("button");
        for (int i = 1; i <= 7; ++i) QTest::newRow(qPrintable(QString("fcImageBtn%1").arg(i))) << QString("fcImageBtn%1").arg(i);
    }
    void acceptCaptions() {
        QFETCH(QString, button);
        Tpart1 w;
        auto* b = w.findChild<FcImageBtn*>(button);
        QVERIFY(b);
        QVERIFY(b->font().bold());
        QVERIFY2(b->font().pixelSize() >= 13, qPrintable(QString::number(b->font().pixelSize())));
    }

    // The window system's close (the title bar's cross, Alt+F4) while the
    // test runs, on a question or on its verdict: refused; the counts stay
    // and the test goes on to its end, which alone fills the score store.
    void closeIsRefusedWhileTheTestRuns_data() {
        QTest::addColumn<int>("question");
        QTest::addColumn<bool>("answered");
        QTest::newRow("question 1") << 1 << false;
        QTest::newRow("question 4, answered") << 4 << true;
        QTest::newRow("question 7") << 7 << false;
        QTest::newRow("question 10, answered") << 10 << true;
    }
    void closeIsRefusedWhileTheTestRuns() {
        QFETCH(int, question);
        QFETCH(bool, answered);
        lab::setTag(Form1->Label4(), 0);
        checkCloseIsRefusedAt<Tpart1>(question, answered, advanceTo, answer);
    }

    // A sound missing from the installation: the teacher is told which
    // file, before the window opens; then the test runs silently, is
    // answered to the end and its count reaches the score store.
    void missingSound_data() {
        QTest::addColumn<QStringList>("missing");
        QTest::newRow("clap") << QStringList{"CLAP.WAV"};
        QTest::newRow("glass") << QStringList{"GLASS.WAV"};
        QTest::newRow("whole folder") << QStringList{"CLAP.WAV", "GLASS.WAV"};
    }
    void missingSound() {
        QFETCH(QStringList, missing);
        for (const QString& f : missing) stage.sounds->remove("sound/" + f);
        QStringList reports;
        lab::setErrorSink([&](const QString& t) { reports << t; });
        QStringList reportedBeforeOpening{"-"};
        int right = -1;
        QTimer::singleShot(0, [&] {
            auto* w = qobject_cast<Tpart1*>(QApplication::activeModalWidget());
            if (!w) return;
            reportedBeforeOpening = reports;
            for (int q = 1; q <= 10; ++q) {
                answer(*w, q % 2 == 1);
                tu::click(w->Button1);
            }
            right = w->RightCount;
            if (w->isVisible()) w->reject();
        });
        Form1->ShowStageWindow<Tpart1>();
        lab::setErrorSink(nullptr);
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reportedBeforeOpening, reports);
        for (const QString& f : missing)
            QVERIFY2(reports[0].contains(f) && reports[0].contains("не найден"), qPrintable(reports[0]));
        QCOMPARE(right, 5);
        QCOMPARE(lab::tag(Form1->Label4()), 5);
    }
};

QTEST_MAIN(TestPart1)
#include "tst_part1.moc"
