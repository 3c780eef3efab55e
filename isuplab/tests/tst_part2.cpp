// Test part two driven through its real controls: whole runs through the
// main window, every question answered right and wrong with what a wrong
// answer shows, the byte overlays over the captured message, the keys
// derived from the message's octets, the answer boxes' filters, and the
// reference pages: every link, and round trips that leave the question as
// it was.
#include "build.h"
#include "colors.h"
#include "fcbuttongroup.h"
#include "fcimagebtn.h"
#include "fclabel.h"
#include "isupdata.h"
#include "fcshapebtn.h"
#include "keyfilter.h"
#include "labpanel.h"
#include "mainwindow.h"
#include "part2window.h"
#include "picturebox.h"
#include "teststage.h"
#include "rightanswers.h"
#include "testutil.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

using namespace lab::col;

namespace {

// The "Принять" of each question answered with one.
QString acceptButton(int question) {
    switch (question) {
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

// What the student does, as a small script: steps separated by ";".
//   click NAME...     click these options, bytes or check boxes
//   type NAME TEXT    type TEXT into a box
//   place A B ...     pick each name and place it into the next slot, top
//                     to bottom ("-" leaves a slot alone)
//   accept            press the question's "Принять"
void act(Tpart2& w, int question, const QString& script) {
    for (const QString& step : script.split(';', Qt::SkipEmptyParts)) {
        const QStringList a = step.trimmed().split(' ', Qt::SkipEmptyParts);
        const QString& verb = a[0];
        if (verb == "click") {
            for (int i = 1; i < a.size(); ++i) {
                QWidget* c = w.findChild<QWidget*>(a[i]);
                QVERIFY2(c, qPrintable(a[i]));
                tu::click(c);
            }
        } else if (verb == "type") {
            auto* box = w.findChild<QLineEdit*>(a[1]);
            QVERIFY2(box, qPrintable(a[1]));
            tu::typeText(box, a.mid(2).join(' '));
        } else if (verb == "place") {
            const QVector<FcLabel*> cells = w.slots21();
            for (int i = 1; i < a.size(); ++i) {
                if (a[i] == "-") continue;
                FcLabel* source = nullptr;
                for (FcLabel* l : {w.fcLabel10, w.fcLabel11, w.fcLabel12, w.fcLabel13, w.fcLabel14})
                    if (l->caption() == a[i]) source = l;
                QVERIFY2(source, qPrintable(a[i]));
                tu::click(source);
                tu::click(cells[i - 1]);
            }
        } else if (verb == "accept") {
            auto* b = w.findChild<FcImageBtn*>(acceptButton(question));
            QVERIFY(b);
            tu::click(b);
        } else {
            QFAIL(qPrintable("unknown step " + step));
        }
    }
}

// One right answer per question, from question 11 on.
const auto& kRight = answers::kPart2Right;

// One wrong answer per question.
const char* const kWrong[] = {
    "click Label23",
    "type Edit1 094; type Edit2 1; accept",
    "type Edit4 8193; type Edit3 0; accept",
    "click Label39",
    "type Edit6 01; accept",
    "click Label47",
    "click Label51",
    "click fcLabel6",
    "type Edit5 812325581; accept",
    "click Label58",
    "place IAM IAM IAM IAM IAM; accept",
    "click CheckBox4 CheckBox5 CheckBox1; accept",
    "click CheckBox8; accept",
    "click Label71",
    "type Edit7 0.005; accept",
    "click Label76",
    "click Label85",
    "click CheckBox14 CheckBox16; accept",
    "click fcLabel20",
    "click Label87",
};

const char* rightScript(int q) { return kRight[q - 11]; }
const char* wrongScript(int q) { return kWrong[q - 11]; }

void tick(Tpart2& w) {
    QVERIFY2(w.Timer1->isActive(), "the answer did not arm the finish step");
    w.Timer1Timer();
}

void answer(Tpart2& w, bool right) {
    const int q = w.QuestionNo;
    act(w, q, right ? rightScript(q) : wrongScript(q));
    tick(w);
}

QString page(Tpart2& w) { return w.PageControl1->currentWidget()->objectName(); }
QString question(Tpart2& w) { return w.PageControl4->currentWidget()->objectName(); }

// Answers the questions before `q` right and shows it.
void advanceTo(Tpart2& w, int q) {
    while (w.QuestionNo < q) {
        answer(w, true);
        tu::click(w.Button1);
    }
    QCOMPARE(question(w), QString("TabSheet%1").arg(q + 19));
}

QColor background(QWidget* w) {
    return w->autoFillBackground() ? w->palette().color(QPalette::Window) : QColor();
}

// What question q shows now: the options marked blue, the boxes' texts,
// the slots. After a wrong answer this is the right answer the window
// points out.
QString shows(Tpart2& w, int q) {
    QWidget* panel = lab::byName(&w, "Panel", q);
    if (q == 18) panel = w.Panel1;
    if (q == 29) panel = w.Panel3;
    QStringList out;
    QStringList blue;
    for (FcLabel* l : panel->findChildren<FcLabel*>())
        if (l->color() == clBlue) blue << l->objectName();
    for (QCheckBox* b : panel->findChildren<QCheckBox*>())
        if (background(b) == clBlue) blue << b->objectName();
    if (!blue.isEmpty()) out << "blue " + blue.join(' ');
    for (QLineEdit* e : panel->findChildren<QLineEdit*>()) out << e->objectName() + "=" + e->text();
    if (q == 21) {
        QStringList read;
        for (FcLabel* s : w.slots21()) read << s->caption();
        out << "slots " + read.join(' ');
    }
    return out.join(", ");
}

// Everything a look-up must leave alone.
QString state(Tpart2& w) {
    QStringList s;
    s << question(w) << QString("Q%1 R%2 tag%3 pick=%4 timer%5")
                            .arg(w.QuestionNo)
                            .arg(w.RightCount)
                            .arg(lab::tag(w.Panel0))
                            .arg(w.PickedText)
                            .arg(w.Timer1->isActive());
    s << QString("Panel0 %1 at %2 %3/%4 %5")
             .arg(w.Panel0->isHidden() ? "hidden" : "shown")
             .arg(w.Panel0->y())
             .arg(w.Label5->text(), w.Label2->text())
             .arg(w.Label8->isHidden() ? "Неверно" : "Правильно");
    s << QString("Panel1 %1 %2, Panel3 %3 %4")
             .arg(w.Panel1->isHidden() ? "hidden" : "shown")
             .arg(w.Panel1->isEnabled())
             .arg(w.Panel3->isHidden() ? "hidden" : "shown")
             .arg(w.Panel3->isEnabled());
    for (QLineEdit* e : w.findChildren<QLineEdit*>()) s << e->objectName() + "=" + e->text();
    for (QCheckBox* b : w.findChildren<QCheckBox*>())
        s << b->objectName() + (b->isChecked() ? "+" : "-") + (background(b) == clBlue ? "b" : "");
    for (FcLabel* l : w.TabSheet13->findChildren<FcLabel*>())
        s << l->objectName() + ":" + l->caption() + ":" + l->color().name();
    for (int n = 11; n <= 30; ++n) s << QString("Panel%1 %2").arg(n).arg(lab::byName(&w, "Panel", n)->isEnabled());
    return s.join('\n');
}

// The pointer entering and leaving a control.
void pointerIn(QWidget* w) {
    QEnterEvent in(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(w, &in);
}
void pointerOut(QWidget* w) {
    QEvent out(QEvent::Leave);
    QApplication::sendEvent(w, &out);
}

// The captured message's octets as the label prints them.
QVector<int> octets(const QString& message) {
    QVector<int> bytes;
    const QStringList lines = lab::caption(message).split('\n');
    for (int i = 1; i < lines.size(); ++i) {
        const QString body = lines[i].section(':', 1);
        for (const QString& h : body.split(' ', Qt::SkipEmptyParts)) bytes << h.toInt(nullptr, 16);
    }
    return bytes;
}

// The ink of a region of a page: the bounding box of its dark pixels.
QRect ink(QWidget* page, const QRect& region) {
    const QImage img = page->grab(region).toImage();
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 80) box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

class TestPart2 : public QObject {
    Q_OBJECT
    StageFixture stage;

private slots:
    void initTestCase() { stage.start(); }
    void cleanupTestCase() { stage.stop(); }
    void init() { stage.beginTest(7); }
    void cleanup() { stage.endTest(); }

    // Whole runs through the main window on top of part one's count: the
    // counters run on from it, the total reaches the score store and the
    // results page grades it.
    void wholeRun_data() {
        QTest::addColumn<int>("partOne");
        QTest::addColumn<QString>("pattern");   // one letter per question: r right, w wrong
        QTest::addColumn<QString>("grade");
        QTest::newRow("all right") << 10 << "rrrrrrrrrrrrrrrrrrrr" << "Отлично !";
        QTest::newRow("all wrong") << 10 << "wwwwwwwwwwwwwwwwwwww" << "Удовлетворительно";
        QTest::newRow("mixed") << 7 << "rwrrwwrwrrrrwrrwrrwr" << "Хорошо";
        QTest::newRow("nothing right") << 0 << "wwwwwwwwwwwwwwwwwwww" << "Плохо !";
    }
    void wholeRun() {
        QFETCH(int, partOne);
        QFETCH(QString, pattern);
        QFETCH(QString, grade);
        lab::setTag(Form1->Label4(), partOne);
        QStringList counters;
        bool opened = false;
        QTimer::singleShot(0, [&] {
            auto* w = qobject_cast<Tpart2*>(QApplication::activeModalWidget());
            if (!w) return;
            opened = true;
            for (int q = 11; q <= 30; ++q) {
                answer(*w, pattern[q - 11] == 'r');
                counters << w->Label5->text() + "/" + w->Label2->text() + (w->Label8->isVisible() ? "+" : "-");
                tu::click(w->Button1);
            }
            if (w->isVisible()) w->reject();   // a failed run must not hang the test
        });
        Form1->ShowStageWindow<Tpart2>();
        QVERIFY(opened);
        QStringList expected;
        int right = partOne;
        for (int q = 11; q <= 30; ++q) {
            right += pattern[q - 11] == 'r';
            expected << QString("%1/%2%3").arg(q).arg(right).arg(pattern[q - 11] == 'r' ? "+" : "-");
        }
        QCOMPARE(counters, expected);
        QCOMPARE(lab::tag(Form1->Label4()), right);
        Form1->fcImageBtn6Click();
        QCOMPARE(Form1->Label4()->text(), QString::number(right));
        QCOMPARE(Form1->Label5()->text(), grade);
    }

    // What each question shows after a wrong answer, as one table: the right
    // option in blue, the right texts in the boxes, the right order.
    void wrongAnswerMarks() {
        Tpart2 w;
        w.show();
        QStringList marks;
        for (int q = 11; q <= 30; ++q) {
            answer(w, false);
            marks << QString("%1: %2").arg(q).arg(shows(w, q));
            tu::click(w.Button1);
        }
        QCOMPARE(marks, QStringList({
                            "11: blue Label24",
                            "12: Edit1=94, Edit2=1",
                            "13: Edit4=8257, Edit3=0",
                            "14: blue Label40",
                            "15: Edit6=10",
                            "16: blue Label48",
                            "17: blue Label52",
                            "18: blue fcLabel7",
                            "19: Edit5=8123255815",
                            "20: blue Label59",
                            "21: slots IAM ACM ANM REL RLC",
                            "22: blue CheckBox4 CheckBox5",
                            "23: blue CheckBox8 CheckBox11",
                            "24: blue Label68",
                            "25: Edit7=0.05",
                            "26: blue Label77",
                            "27: blue Label83",
                            "28: blue CheckBox14 CheckBox17",
                            "29: blue fcLabel21",
                            "30: blue Label88",
                        }));
        QCOMPARE(lab::tag(Form1->Label4()), 7);   // the window was not ended through "&Далее"
    }

    // Each question answered right and wrong, and the edge cases: the
    // verdict, the counters, nothing marked after a right answer, and a
    // question locked once finished.
    void answers_data() {
        QTest::addColumn<int>("question");
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("right");
        for (int q = 11; q <= 30; ++q) {
            QTest::addRow("%d right", q) << q << QString(rightScript(q)) << true;
            QTest::addRow("%d wrong", q) << q << QString(wrongScript(q)) << false;
        }
        QTest::newRow("12 FSN 094 is text, not a number") << 12 << "type Edit1 094; type Edit2 1; accept" << false;
        QTest::newRow("12 FIB 2 cannot be typed") << 12 << "type Edit1 94; type Edit2 2; accept" << false;
        QTest::newRow("12 empty") << 12 << "accept" << false;
        QTest::newRow("13 SLS 00") << 13 << "type Edit4 8257; type Edit3 00; accept" << false;
        QTest::newRow("15 lower case refused") << 15 << "type Edit6 1a; accept" << false;
        QTest::newRow("19 with the end-of-number code") << 19 << "type Edit5 8123255815F; accept" << true;
        QTest::newRow("21 every slot IAM") << 21 << "place IAM IAM IAM IAM IAM; accept" << false;
        QTest::newRow("21 untouched") << 21 << "accept" << false;
        QTest::newRow("21 REL and ANM swapped") << 21 << "place IAM ACM REL ANM RLC; accept" << false;
        QTest::newRow("22 REL, RLC and IAM") << 22 << "click CheckBox1 CheckBox4 CheckBox5; accept" << false;
        QTest::newRow("22 REL only") << 22 << "click CheckBox4; accept" << false;
        // ACM may carry the cause indicators (optional there): right either way.
        QTest::newRow("22 REL, RLC and ACM") << 22 << "click CheckBox2 CheckBox4 CheckBox5; accept" << true;
        QTest::newRow("22 REL, RLC, ACM and ANM") << 22 << "click CheckBox2 CheckBox3 CheckBox4 CheckBox5; accept"
                                                 << false;
        QTest::newRow("23 all six") << 23 << "click CheckBox6 CheckBox7 CheckBox8 CheckBox9 CheckBox10 CheckBox11; "
                                             "accept" << false;
        QTest::newRow("25 0.0050 cannot be typed") << 25 << "type Edit7 0.0050; accept" << false;
        // The number is compared, in any spelling the box takes.
        QTest::newRow("25 .05") << 25 << "type Edit7 .05; accept" << true;
        QTest::newRow("25 0.050") << 25 << "type Edit7 0.050; accept" << true;
        QTest::newRow("25 00.05") << 25 << "type Edit7 00.05; accept" << true;
        QTest::newRow("25 comma refused") << 25 << "type Edit7 0,05; accept" << false;
        QTest::newRow("25 0.5") << 25 << "type Edit7 0.5; accept" << false;
        QTest::newRow("25 .5") << 25 << "type Edit7 .5; accept" << false;
        QTest::newRow("25 two points") << 25 << "type Edit7 0..05; accept" << false;
        QTest::newRow("25 a point only") << 25 << "type Edit7 .; accept" << false;
        QTest::newRow("28 nothing") << 28 << "accept" << false;
        QTest::newRow("28 one-sided release only") << 28 << "click CheckBox17; accept" << false;
        QTest::newRow("29 the 83 of the group") << 29 << "click fcLabel23" << false;
    }
    void answers() {
        QFETCH(int, question);
        QFETCH(QString, script);
        QFETCH(bool, right);
        lab::setTag(Form1->Label4(), 4);
        Tpart2 w;
        w.show();
        advanceTo(w, question);
        act(w, question, script);
        QVERIFY(w.Panel0->isHidden());               // nothing shown before the tick
        QCOMPARE(lab::tag(w.Panel0), int(right));
        tick(w);
        QCOMPARE(w.Label5->text(), QString::number(question));
        QCOMPARE(w.Label2->text(), QString::number(4 + question - 11 + int(right)));
        QCOMPARE(w.Label8->isVisible(), right);
        if (right) QVERIFY2(!shows(w, question).contains("blue"), qPrintable(shows(w, question)));
        // Locked: the right answer given now changes nothing.
        const QString before = state(w);
        act(w, question, rightScript(question));
        QVERIFY(!w.Timer1->isActive());
        QCOMPARE(state(w), before);
    }

    // The keys agree with the captured message: each is derived here from
    // its octets and must be what the window shows after a wrong answer.
    void keysFollowFromTheMessage() {
        Tpart2 w;
        w.show();
        const QVector<int> b = octets(w.fcLabel5->caption());
        QCOMPARE(b.size(), 37);
        const int li = b[2];
        QCOMPARE(li, b.size() - 3);                       // LI counts SIO and SIF
        QCOMPARE(b[3] & 0x0F, 0x5);                       // SI: ISUP
        QCOMPARE(b[3] >> 6, 0b10);                        // NI: long-distance network (option 2)
        const quint32 label = b[4] | b[5] << 8 | b[6] << 16 | quint32(b[7]) << 24;
        const int dpc = label & 0x3FFF, opc = (label >> 14) & 0x3FFF, sls = label >> 28;
        const int cic = (b[8] | b[9] << 8) & 0x0FFF;
        const QString cicBits = QString("%1").arg(cic, 12, 2, QChar('0'));
        const QString cicOption = cicBits.mid(0, 4) + " " + cicBits.mid(4, 4) + " " + cicBits.mid(8, 4) + " ";
        QCOMPARE(b[10], 0x01);                            // IAM
        QCOMPARE(b[11] & 0x03, 0);                        // no satellite circuit
        QCOMPARE(b[14], 0x0A);                            // ordinary calling subscriber
        const int fixedEnd = 16;                          // after TMR
        const int variablePtr = fixedEnd, optionalPtr = fixedEnd + 1;
        const int called = variablePtr + b[variablePtr];
        // Address signals two to an octet, the first in the low half; the
        // odd/even indicator says whether the last high half is filler, and
        // code 15 ends the number.
        const int addressSignals = 2 * (b[called] - 2) - (b[called + 1] >> 7);
        QString digits;
        for (int k = 0; k < addressSignals; ++k) {
            const int o = b[called + 3 + k / 2];
            const int d = k % 2 ? o >> 4 : o & 0x0F;
            if (d == 0x0F) break;
            digits += QString::number(d);
        }
        const int optional = optionalPtr + b[optionalPtr];
        QCOMPARE(b[optional], 0x0A);                      // calling party number
        QCOMPARE(b[optional + 2 + b[optional + 1]], 0x00);  // end of optional parameters

        const struct { int q; QString key; } keys[] = {
            {12, QString("Edit1=%1, Edit2=%2").arg(b[1] & 0x7F).arg(b[1] >> 7)},
            {13, QString("Edit4=%1, Edit3=%2").arg(opc).arg(sls)},
            {19, "Edit5=" + digits},
        };
        QCOMPARE(cicOption, w.Label40->caption());
        QCOMPARE(QString("%1").arg(b[optionalPtr], 2, 16, QChar('0')).toUpper(), w.fcLabel7->caption());
        QCOMPARE(QString("%1").arg(b[optional + 1], 2, 16, QChar('0')).toUpper(), w.fcLabel21->caption());
        QVERIFY(w.Label81->text().contains(QString("%1'dec").arg(dpc)));   // the receiving point is the DPC
        for (const auto& k : keys) {
            advanceTo(w, k.q);
            act(w, k.q, "accept");
            tick(w);
            QCOMPARE(shows(w, k.q), k.key);
            tu::click(w.Button1);
        }
    }

    // Keys and codes that come from the reference tables of the course: the
    // code of RLC (question 15), the message type code beside the IAM table,
    // the optional parameter of the captured message (question 20).
    void keysAgreeWithTheReferenceData() {
        Tpart2 w;
        w.show();
        const QVector<int> b = octets(w.fcLabel5->caption());
        auto type = [](auto pred) -> const isupdata::MessageType* {
            for (const auto& t : isupdata::messageTypes)
                if (pred(t)) return &t;
            return nullptr;
        };
        const auto* rlc = type([](const auto& t) { return QLatin1String(t.mnemonic) == QLatin1String("RLC"); });
        const auto* iam = type([&](const auto& t) { return t.code == b[10]; });
        QVERIFY(rlc && iam);
        QCOMPARE(QLatin1String(iam->mnemonic), QLatin1String("IAM"));
        QCOMPARE(w.Label20->text(), QString::fromLatin1(iam->bits));
        QVERIFY(w.Label46->text().contains(QString::fromUtf8(rlc->russian)));
        const int optional = 17 + b[17];
        QString optionalName;
        for (const auto& p : isupdata::parameters)
            if (p.code == b[optional]) optionalName = QString::fromLatin1(p.english);
        QVERIFY2(w.Label59->caption().contains("(" + optionalName + ")"), qPrintable(optionalName));
        advanceTo(w, 15);
        act(w, 15, "accept");
        tick(w);
        QCOMPARE(w.Edit6->text(), QString("%1").arg(rlc->code, 2, 16, QChar('0')).toUpper());
    }

    // The figures of questions 25 and 26 follow from their premises.
    void lossAndLengthFollowFromTheQuestions() {
        Tpart2 w;
        w.show();
        const QString text = w.Label74->text();
        const QRegularExpression sent("(\\d+) сообщений IAM"), lost("(\\d+) сообщений REL по причине\\s+нехватки");
        const auto s = sent.match(text), l = lost.match(text);
        QVERIFY(s.hasMatch() && l.hasMatch());
        const double loss = l.captured(1).toDouble() / s.captured(1).toDouble();
        QCOMPARE(QString::number(loss), QString("0.05"));
        advanceTo(w, 25);
        act(w, 25, "accept");
        tick(w);
        QCOMPARE(w.Edit7->text(), QString::number(loss));

        // F, BSN+BIB, FSN+FIB, LI, SIO, the longest SIF, CK: one flag.
        const int octetsOfMsu = 1 + 1 + 1 + 1 + 1 + 272 + 2;
        QVERIFY(w.Label75->text().contains("одного флага"));
        QCOMPARE(w.Label77->caption(), QString("%1 байт").arg(octetsOfMsu));
    }

    // Question 18 shows its bytes over "02 0A 08 83" only while on screen,
    // question 29 its bytes over "07 03 13 83" and the counter panel moved
    // below them; a click locks them, "&Далее" takes them away.
    void byteOverlays() {
        Tpart2 w;
        w.show();
        QStringList seen;
        auto note = [&] {
            seen << QString("%1: Panel1 %2, Panel3 %3, Panel0 top %4")
                        .arg(w.QuestionNo)
                        .arg(w.Panel1->isVisible())
                        .arg(w.Panel3->isVisible())
                        .arg(w.Panel0->y());
        };
        advanceTo(w, 17);
        note();
        answer(w, true);
        tu::click(w.Button1);
        note();
        QVERIFY(w.Panel1->isEnabled());
        act(w, 18, "click fcLabel8");
        QVERIFY(!w.Panel1->isEnabled());
        tick(w);
        tu::click(w.fcLabel7);                     // locked: nothing more
        QVERIFY(!w.Timer1->isActive());
        QCOMPARE(lab::tag(w.Panel0), 0);
        tu::click(w.Button1);
        note();
        advanceTo(w, 29);
        note();
        QVERIFY(!w.Panel0->geometry().intersects(w.Panel3->geometry()));
        act(w, 29, "click fcLabel21");
        QVERIFY(!w.Panel3->isEnabled());
        tick(w);
        note();
        QVERIFY(!w.Panel0->geometry().intersects(w.Panel3->geometry()));
        tu::click(w.Button1);
        note();
        QCOMPARE(seen, QStringList({"17: Panel1 0, Panel3 0, Panel0 top 0", "18: Panel1 1, Panel3 0, Panel0 top 0",
                                    "19: Panel1 0, Panel3 0, Panel0 top 0", "29: Panel1 0, Panel3 1, Panel0 top 160",
                                    "30: Panel1 0, Panel3 1, Panel0 top 160",
                                    "30: Panel1 0, Panel3 0, Panel0 top 0"}));
    }

    // Each byte of an overlay lies exactly over the same octet as printed in
    // the message beneath: the ink of both agrees.
    void overlaysLieOverTheirOctets_data() {
        QTest::addColumn<int>("question");
        QTest::addColumn<QString>("byte");
        for (const char* b : {"fcLabel6", "fcLabel7", "fcLabel8", "fcLabel9"}) QTest::newRow(b) << 18 << b;
        for (const char* b : {"fcLabel21", "fcLabel20", "fcLabel22", "fcLabel23"}) QTest::newRow(b) << 29 << b;
    }
    void overlaysLieOverTheirOctets() {
        QFETCH(int, question);
        QFETCH(QString, byte);
        Tpart2 w;
        w.show();
        advanceTo(w, question);
        auto* label = w.findChild<FcLabel*>(byte);
        QWidget* overlay = label->parentWidget();
        const QRect where(label->mapTo(w.TabSheet13, QPoint(0, 0)), label->size());
        const QRect over = ink(w.TabSheet13, where);
        overlay->hide();
        const QRect under = ink(w.TabSheet13, where);
        overlay->show();
        QVERIFY(!under.isEmpty());
        QVERIFY2(qAbs(over.left() - under.left()) <= 1 && qAbs(over.right() - under.right()) <= 1 &&
                     qAbs(over.top() - under.top()) <= 1 && qAbs(over.bottom() - under.bottom()) <= 1,
                 qPrintable(QString("over %1,%2 %3x%4, message %5,%6 %7x%8")
                                .arg(over.x()).arg(over.y()).arg(over.width()).arg(over.height())
                                .arg(under.x()).arg(under.y()).arg(under.width()).arg(under.height())));
        // The message beneath says the same octet.
        const QString line = lab::caption(w.fcLabel5->caption()).split('\n')[2];
        QVERIFY(line.contains(label->caption()));
    }

    // Hover colours: options red under the mouse and maroon after, bytes and
    // slots red and black, source names red and navy.
    void hoverColours_data() {
        QTest::addColumn<int>("question");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("enter");
        QTest::addColumn<QColor>("leave");
        QTest::newRow("option") << 11 << "Label23" << clRed << clMaroon;
        QTest::newRow("pattern") << 14 << "Label40" << clRed << clMaroon;
        QTest::newRow("byte 18") << 18 << "fcLabel9" << clRed << clBlack;
        QTest::newRow("byte 29") << 29 << "fcLabel22" << clRed << clBlack;
        QTest::newRow("slot") << 21 << "fcLabel17" << clRed << clBlack;
        QTest::newRow("name") << 21 << "fcLabel12" << clRed << clNavy;
    }
    void hoverColours() {
        QFETCH(int, question);
        QFETCH(QString, name);
        QFETCH(QColor, enter);
        QFETCH(QColor, leave);
        Tpart2 w;
        w.show();
        advanceTo(w, question);
        auto* l = w.findChild<FcLabel*>(name);
        pointerIn(l);
        QCOMPARE(l->color(), enter);
        pointerOut(l);
        QCOMPARE(l->color(), leave);
    }

    // A finished question no longer reacts to the pointer: the right option
    // of each click question, marked blue after a wrong answer, stays blue
    // under the pointer and after it; the ordering question's names and
    // slots keep their colours.
    void finishedQuestionIgnoresThePointer_data() {
        QTest::addColumn<int>("question");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("colour");
        const struct { int q; const char* marked; } marks[] = {
            {11, "Label24"}, {14, "Label40"}, {16, "Label48"}, {17, "Label52"}, {18, "fcLabel7"}, {20, "Label59"},
            {24, "Label68"}, {26, "Label77"}, {27, "Label83"}, {29, "fcLabel21"}, {30, "Label88"},
        };
        for (const auto& m : marks) QTest::addRow("%d %s", m.q, m.marked) << m.q << m.marked << clBlue;
        QTest::newRow("21 slot") << 21 << "fcLabel17" << clBlack;
        QTest::newRow("21 name") << 21 << "fcLabel12" << clNavy;
    }
    void finishedQuestionIgnoresThePointer() {
        QFETCH(int, question);
        QFETCH(QString, name);
        QFETCH(QColor, colour);
        Tpart2 w;
        w.show();
        advanceTo(w, question);
        answer(w, false);
        auto* l = w.findChild<FcLabel*>(name);
        QVERIFY2(l && l->isVisible(), qPrintable(name));
        QCOMPARE(l->color(), colour);
        for (int pass = 0; pass < 2; ++pass) {
            pointerIn(l);
            QCOMPARE(l->color(), colour);
            pointerOut(l);
            QCOMPARE(l->color(), colour);
        }
    }

    // The option under the pointer when it was clicked is let go as the
    // pointer leaves it, though its question is finished by then.
    void clickedOptionLetsGoOfItsHoverColour() {
        Tpart2 w;
        w.show();
        advanceTo(w, 11);
        pointerIn(w.Label23);
        QCOMPARE(w.Label23->color(), clRed);
        tu::click(w.Label23);
        tick(w);
        QVERIFY(!w.Panel11->isEnabled());
        pointerOut(w.Label23);
        QCOMPARE(w.Label23->color(), clMaroon);
        QCOMPARE(w.Label24->color(), clBlue);
    }

    // Pages with answer boxes give the first box the focus; Tab follows the
    // pages' own order.
    void focusAndTabOrder_data() {
        QTest::addColumn<int>("question");
        QTest::addColumn<QStringList>("chain");
        QTest::newRow("12") << 12 << QStringList{"Edit1", "fcImageBtn2", "Edit2"};
        QTest::newRow("13") << 13 << QStringList{"Edit4", "fcImageBtn3", "Edit3"};
        QTest::newRow("15") << 15 << QStringList{"Edit6", "fcImageBtn4"};
        QTest::newRow("19") << 19 << QStringList{"Edit5", "fcImageBtn5"};
        QTest::newRow("25") << 25 << QStringList{"Edit7", "fcImageBtn13"};
    }
    void focusAndTabOrder() {
        QFETCH(int, question);
        QFETCH(QStringList, chain);
        Tpart2 w;
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        advanceTo(w, question);
        tu::checkFocusChain(w, chain);
    }

    // Every box has its filter and its length; typing shows what it keeps,
    // and Backspace takes nothing away.
    void answerBoxes_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("handler");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Edit1") << "Edit1" << "Edit1KeyPress" << 3 << "9a 4.12" << "941";
        QTest::newRow("Edit2") << "Edit2" << "Edit2KeyPress" << 1 << "2a1" << "1";
        QTest::newRow("Edit3") << "Edit3" << "Edit1KeyPress" << 2 << "x0-7" << "07";
        QTest::newRow("Edit4") << "Edit4" << "Edit1KeyPress" << 4 << "82 5,79" << "8257";
        QTest::newRow("Edit5") << "Edit5" << "Edit1KeyPress" << 10 << "8123 255 815 9" << "8123255815";
        QTest::newRow("Edit6") << "Edit6" << "Edit6KeyPress" << 2 << "a1G0" << "10";
        QTest::newRow("Edit7") << "Edit7" << "Edit7KeyPress" << 5 << "0,0.05x" << "00.05";
    }
    void answerBoxes() {
        QFETCH(QString, box);
        QFETCH(QString, handler);
        QFETCH(int, maxLength);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        Tpart2 w;
        tu::checkAnswerBox(w, box, handler, maxLength, typed, shown);
    }

    // Question 21: a name can be placed twice; a slot clicked with nothing
    // picked shows "???".
    void orderingSlots() {
        Tpart2 w;
        w.show();
        advanceTo(w, 21);
        QCOMPARE(w.PickedText, QString("???"));
        tu::click(w.fcLabel17);
        QCOMPARE(w.fcLabel17->caption(), QString("???"));
        // The picked name is marked until it is placed.
        tu::click(w.fcLabel11);                       // "IAM"
        QVERIFY(tu::pickMarked(&w, w.fcLabel11));
        tu::click(w.fcLabel13);                       // "REL"
        QVERIFY(tu::pickMarked(&w, w.fcLabel13));
        QVERIFY(!tu::pickMarked(&w, w.fcLabel11));
        tu::click(w.fcLabel15);
        QVERIFY(!tu::pickMarked(&w, w.fcLabel13));
        tu::click(w.fcLabel16);
        QCOMPARE(w.fcLabel15->caption(), QString("REL"));
        QCOMPARE(w.fcLabel16->caption(), QString("???"));
        tu::click(w.fcLabel13);
        tu::click(w.fcLabel16);
        QCOMPARE(w.fcLabel16->caption(), QString("REL"));
        QCOMPARE(w.fcLabel13->caption(), QString("REL"));
        QCOMPARE(w.PickedText, QString("???"));
    }

    // The captured message and the changed wordings, as they stand.
    void texts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        auto row = [](const char* name, const char* text) {
            QTest::newRow(name) << name << lab::caption(QString::fromUtf8(text));
        };
        row("fcLabel5", "TLink1A 00:02.725 \r\n000:   F4 DE 22 85   01 60 10 08   50 01 01 00   48 00 0A 03\r\n"
                        "010:   02 0A 08 83   90 18 32 52   85 51 0F 0A   07 03 13 83\r\n020:   21 46 48 22   00\r\n");
        row("Label15", "    Сигнальным пунктом принято данное сообщение.Определите,\r\n"
                       "относится ли это сообщение к подсистеме ISUP ?");
        row("Label24", "2.   Да, относится к подсистеме ISUP в междугородной сети.");
        row("Label25", "3.   Нет, сообщение относится к подсистеме SCCP .");
        row("Label30", "   Введите значение прямого порядкового номера (FSN) \r\nв десятичной системе счисления и "
                       "значение прямого\r\nбит индикатора (FIB) в двоичном коде.\r\n");
        row("Label39", "1000 0001 0000 ");
        row("Label51", "1.   Вызывающий абонент с приоритетом; ");
        row("Label61", "1.  Транспорт доступа  (Access transport).\r\n");
        row("Label62", "1.\r\n\r\n2.\r\n\r\n3.\r\n\r\n4.\r\n\r\n5.");
        row("Label64", "В каких сообщениях ISUP \"перевозится\" параметр \"причина разъединения\"?\r\n");
        row("CheckBox8", " 3. По третьему.");
        row("Label75", " Какова максимальная длина MSU (в байтах) для ISUP,\r\n с учетом полей MTP и одного флага?\r\n");
        row("Label72", " (Ответ ввести значением от 0 до 1. Для удаления введенных символов используйте клавишу "
                       "\"Delete\").");
        row("Label81", "Какие функции будет выполнять сигнальный пункт, принявший\r\nданное сообщение, после анализа "
                       "этикетки маршрутизации,\r\nесли пункт имеет код : 8193'dec  ?");
        row("Label22", "  В данном разделе вам предлагается отетить на ряд вопросов\r\nсвязаных с сообщениями "
                       "подсистемы ISUP и самостоятельно\r\nрасшифровать одно из сообщений. В качестве подсказки "
                       "вы \r\nможете просмотреть необходимый материал, нажав на соот-\r\nветствующую кнопку в "
                       "правой части формы. \r\n  Возврат к вопросам осуществляется нажатием кнопки в вер-\r\n"
                       "хнем правом углу формы.\r\n");
        row("fcImageBtn1", "Вернуться\r\nк вопросам");
        row("fcButtonGroup3fcShapeBtn1", "Структура\r\nсообщений\r\nISUP");
        row("fcButtonGroup3fcShapeBtn2", "Таблица 4\r\n(Q.763)");
        row("fcButtonGroup3fcShapeBtn3", "Параметры\r\nсообщений\r\nISUP");
        row("fcButtonGroup3fcShapeBtn5", "Параметры\r\nи коды IAM");
        row("fcButtonGroup3fcShapeBtn4", "Помощь");
        row("fcLabel2", "Тип сообщения (Message Type - MT)   (см. табл. 4/Q.763)");
        row("fcLabel1", "     Этикетка\r\nмаршрутизации");
        row("fcLabel4", "см. таблицу");
        row("Label20", "0000 0001");
        row("Label3", "Задано вопросов :");
        row("Label1", "Правильных ответов :");
        row("Button1", "&Далее");
    }
    void texts() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        Tpart2 w;
        QWidget* c = w.findChild<QWidget*>(name);
        QVERIFY(c);
        QString shown;
        if (auto* l = qobject_cast<QLabel*>(c)) shown = l->text();
        else if (auto* f = qobject_cast<FcLabel*>(c)) shown = f->caption();
        else if (auto* b = qobject_cast<QAbstractButton*>(c)) shown = b->text();
        QCOMPARE(shown, text);
    }

    // Places of the controls that lie over pictures or the message.
    void layout_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("PageControl1") << "PageControl1" << QRect(1, 0, 712, 599);
        QTest::newRow("PageControl4") << "PageControl4" << QRect(0, 152, 705, 433);
        QTest::newRow("Panel0") << "Panel0" << QRect(471, 0, 233, 153);
        QTest::newRow("Panel11") << "Panel11" << QRect(4, 4, 697, 423);
        QTest::newRow("fcImageBtn1") << "fcImageBtn1" << QRect(712, 40, 89, 65);
        QTest::newRow("fcButtonGroup3") << "fcButtonGroup3" << QRect(714, 160, 85, 393);
        QTest::newRow("fcStatusBar1") << "fcStatusBar1" << QRect(712, 573, 89, 25);
        QTest::newRow("Panel9") << "Panel9" << QRect(8, 24, 689, 569);
        QTest::newRow("Image1") << "Image1" << QRect(20, 0, 659, 804);
        QTest::newRow("fcLabel2") << "fcLabel2" << QRect(104, 216, 409, 16);
        QTest::newRow("PageControl3") << "PageControl3" << QRect(0, 80, 673, 393);
        QTest::newRow("fcImageBtn8") << "fcImageBtn8" << QRect(674, 176, 25, 41);
        QTest::newRow("fcImageBtn9") << "fcImageBtn9" << QRect(674, 280, 25, 41);
        QTest::newRow("Image3") << "Image3" << QRect(24, 111, 663, 358);
        QTest::newRow("PageControl2") << "PageControl2" << QRect(24, 120, 641, 401);
        QTest::newRow("fcLabel4") << "fcLabel4" << QRect(470, 37, 73, 15);
        QTest::newRow("fcImageBtn7") << "fcImageBtn7" << QRect(671, 264, 25, 41);
        QTest::newRow("fcImageBtn6") << "fcImageBtn6" << QRect(671, 344, 25, 41);
        QTest::newRow("Image7") << "Image7" << QRect(80, 88, 557, 344);
        QTest::newRow("Label19") << "Label19" << QRect(88, 164, 289, 20);
        QTest::newRow("Label9") << "Label9" << QRect(88, 235, 345, 20);
        QTest::newRow("Label13") << "Label13" << QRect(88, 328, 337, 17);
    }
    void layout() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        Tpart2 w;
        QWidget* c = w.findChild<QWidget*>(name);
        QVERIFY(c);
        QCOMPARE(c->geometry(), geometry);
    }

    // The upright links beside the structure keep their place and width and
    // are at least as long as given, long enough for their whole text.
    void uprightLinks_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("fcLabel1") << "fcLabel1" << QRect(608, 109, 39, 107);
        QTest::newRow("fcLabel3") << "fcLabel3" << QRect(640, 400, 25, 166);
    }
    void uprightLinks() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        Tpart2 w;
        auto* l = w.findChild<FcLabel*>(name);
        QVERIFY(l);
        QCOMPARE(l->angle(), 90);
        QCOMPARE(l->pos(), geometry.topLeft());
        QCOMPARE(l->width(), geometry.width());
        QVERIFY(l->height() >= geometry.height());
        const QFontMetrics fm(l->font());
        for (const QString& line : l->caption().split('\n')) QVERIFY(fm.horizontalAdvance(line) < l->height());
    }

    // The command column: five buttons top to bottom with their pages.
    void commandColumn() {
        Tpart2 w;
        QStringList column;
        for (QAbstractButton* b : w.fcButtonGroup3->buttons())
            column << b->objectName() + " " + QString::number(lab::tag(b)) + " " + QString::number(b->y());
        QCOMPARE(column, QStringList({"fcButtonGroup3fcShapeBtn1 3 2", "fcButtonGroup3fcShapeBtn2 4 80",
                                      "fcButtonGroup3fcShapeBtn3 6 159", "fcButtonGroup3fcShapeBtn5 7 237",
                                      "fcButtonGroup3fcShapeBtn4 0 316"}));
        QVERIFY(w.fcButtonGroup3fcShapeBtn4->y() + w.fcButtonGroup3fcShapeBtn4->height() <= w.fcButtonGroup3->height());
    }

    // Every link of the reference pages, as a table: where it starts, the
    // control clicked, the page it opens. Tag 9 opens "TabSheet9", the
    // detail page, never the help page "TabSheet09".
    void links_data() {
        QTest::addColumn<QStringList>("path");   // controls clicked before, to reach the start page
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("opens");
        QTest::addColumn<bool>("backShown");     // "Вернуться к вопросам" shown afterwards
        const QStringList none;
        const QStringList structure{"fcButtonGroup3fcShapeBtn1"}, params{"fcButtonGroup3fcShapeBtn3"},
            iam{"fcButtonGroup3fcShapeBtn5"};
        QTest::newRow("structure") << none << "fcButtonGroup3fcShapeBtn1" << "TabSheet3" << true;
        QTest::newRow("table 4") << none << "fcButtonGroup3fcShapeBtn2" << "TabSheet4" << true;
        QTest::newRow("parameters") << none << "fcButtonGroup3fcShapeBtn3" << "TabSheet6" << true;
        QTest::newRow("IAM") << none << "fcButtonGroup3fcShapeBtn5" << "TabSheet7" << true;
        QTest::newRow("help") << none << "fcButtonGroup3fcShapeBtn4" << "TabSheet09" << true;
        QTest::newRow("back") << iam << "fcImageBtn1" << "TabSheet13" << false;
        QTest::newRow("structure: message type") << structure << "fcLabel2" << "TabSheet4" << true;
        QTest::newRow("structure: routing label") << structure << "fcLabel1" << "TabSheet5" << true;
        QTest::newRow("structure: parameters") << structure << "fcLabel3" << "TabSheet6" << true;
        QTest::newRow("parameters: see table") << params << "fcLabel4" << "TabSheet4" << true;
        QTest::newRow("IAM: message type") << iam << "Label19" << "TabSheet7" << true;
        QTest::newRow("IAM: nature of connection") << iam << "Label4" << "TabSheet12" << true;
        QTest::newRow("IAM: forward call") << iam << "Label6" << "TabSheet8" << true;
        QTest::newRow("IAM: category, Tag 9") << iam << "Label9" << "TabSheet9" << true;
        QTest::newRow("IAM: medium, Tag 9") << iam << "Label10" << "TabSheet9" << true;
        QTest::newRow("IAM: called number") << iam << "Label11" << "TabSheet10" << true;
        QTest::newRow("IAM: calling number") << iam << "Label12" << "TabSheet11" << true;
        QTest::newRow("IAM: optional forward call") << iam << "Label13" << "TabSheet12" << true;
        QTest::newRow("back from 8") << QStringList{"fcButtonGroup3fcShapeBtn5", "Label6"} << "fcShapeBtn9"
                                     << "TabSheet7" << true;
        QTest::newRow("back from 9") << QStringList{"fcButtonGroup3fcShapeBtn5", "Label9"} << "fcShapeBtn10"
                                     << "TabSheet7" << true;
        QTest::newRow("back from 10") << QStringList{"fcButtonGroup3fcShapeBtn5", "Label11"} << "fcShapeBtn11"
                                      << "TabSheet7" << true;
        QTest::newRow("back from 11") << QStringList{"fcButtonGroup3fcShapeBtn5", "Label12"} << "fcShapeBtn12"
                                      << "TabSheet7" << true;
        QTest::newRow("back from 12") << QStringList{"fcButtonGroup3fcShapeBtn5", "Label13"} << "fcShapeBtn13"
                                      << "TabSheet7" << true;
    }
    void links() {
        QFETCH(QStringList, path);
        QFETCH(QString, control);
        QFETCH(QString, opens);
        QFETCH(bool, backShown);
        Tpart2 w;
        w.show();
        for (const QString& p : path) {
            QWidget* c = w.findChild<QWidget*>(p);
            QVERIFY2(c && c->isVisible(), qPrintable(p));
            tu::click(c);
        }
        QWidget* c = w.findChild<QWidget*>(control);
        QVERIFY2(c && c->isVisible(), qPrintable(control));
        tu::click(c);
        QCOMPARE(page(w), opens);
        QVERIFY(w.PageControl1->currentWidget()->isVisible());
        QCOMPARE(w.fcImageBtn1->isVisible(), backShown);
    }

    // After "&Далее" the focus is on the new question (its first answer
    // control), never in the command column, where a stray Enter would open
    // a page.
    void focusFollowsToTheNextQuestion() {
        Tpart2 w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        for (int q = 11; q < 30; ++q) {
            act(w, q, wrongScript(q));
            tick(w);
            tu::click(w.Button1);
            QWidget* f = QApplication::focusWidget();
            QVERIFY2(f && w.PageControl4->currentWidget()->isAncestorOf(f),
                     qPrintable(QString("question %1: %2").arg(q + 1).arg(f ? f->objectName() : "none")));
            QVERIFY(f->isVisible() && f->isEnabled());
        }
    }

    // "см. таблицу" on the parameter page: red on its own white, whatever
    // page was shown before, and the focus, which was on the question,
    // does not jump onto it.
    void tableLinkOnTheParameterPage() {
        Tpart2 w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        advanceTo(w, 12);
        QVERIFY(w.Edit1->hasFocus());
        tu::click(w.fcButtonGroup3fcShapeBtn2);   // the table of message types first
        tu::click(w.fcButtonGroup3fcShapeBtn3);
        QCOMPARE(page(w), QString("TabSheet6"));
        QVERIFY(!w.fcLabel4->hasFocus());
        QWidget* f = QApplication::focusWidget();
        QVERIFY(!f || !w.fcButtonGroup3->isAncestorOf(f));
        const QImage img = w.fcLabel4->grab().toImage();
        int red = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                // Every pixel is white, red or a blend of the two.
                QVERIFY2(c.red() >= 200 && qAbs(c.green() - c.blue()) <= 8,
                         qPrintable(QString("%1,%2: %3").arg(x).arg(y).arg(c.name())));
                red += c.green() < 100;
            }
        QVERIFY(red > 20);
    }

    // The code of the message type: shown by its row, hidden again by any
    // parameter row, still hidden after "Назад".
    void messageTypeCode() {
        Tpart2 w;
        w.show();
        tu::click(w.fcButtonGroup3fcShapeBtn5);
        QVERIFY(!w.Label20->isVisible());
        tu::click(w.Label19);
        QVERIFY(w.Label20->isVisible());
        tu::click(w.Label10);
        QCOMPARE(page(w), QString("TabSheet9"));
        QVERIFY(w.fcShapeBtn10);
        tu::click(w.fcShapeBtn10);
        QCOMPARE(page(w), QString("TabSheet7"));
        QVERIFY(!w.Label20->isVisible());
    }

    // The two picture pages: either arrow switches to the other page; the
    // structure scrolls three pixels a step with its links.
    void pictureStepsAndScrolling() {
        Tpart2 w;
        w.show();
        QStringList seen;
        tu::click(w.fcButtonGroup3fcShapeBtn2);
        seen << w.PageControl3->currentWidget()->objectName();
        for (FcImageBtn* b : {w.fcImageBtn9, w.fcImageBtn9, w.fcImageBtn8, w.fcImageBtn8}) {
            tu::click(b);
            seen << w.PageControl3->currentWidget()->objectName();
        }
        tu::click(w.fcButtonGroup3fcShapeBtn3);
        seen << w.PageControl2->currentWidget()->objectName();
        for (FcImageBtn* b : {w.fcImageBtn7, w.fcImageBtn7, w.fcImageBtn6}) {
            tu::click(b);
            seen << w.PageControl2->currentWidget()->objectName();
        }
        QCOMPARE(seen, QStringList({"TabSheet20", "TabSheet21", "TabSheet20", "TabSheet21", "TabSheet20",
                                    "TabSheet18", "TabSheet19", "TabSheet18", "TabSheet19"}));
        QVERIFY(!w.fcLabel4->isVisible());   // the link is on the first page only

        tu::click(w.fcButtonGroup3fcShapeBtn1);
        QCOMPARE(w.ScrollBar1->maximum(), 100);
        QCOMPARE(w.ScrollBar1->singleStep(), 35);
        QCOMPARE(w.ScrollBar1->pageStep(), 20);
        for (int pos : {100, 35, 0}) {
            w.ScrollBar1->setValue(pos);
            QCOMPARE(w.Image1->y(), -3 * pos);
            QCOMPARE(w.fcLabel2->y() - w.Image1->y(), 216);
            QCOMPARE(w.fcLabel1->y() - w.Image1->y(), 109);
            QCOMPARE(w.fcLabel3->y() - w.Image1->y(), 400);
        }
        // The wheel over the picture or a label on it: the bar's small step
        // a notch, within the bar's limits.
        tu::wheel(w.Image1, -120);
        QCOMPARE(w.ScrollBar1->value(), 35);
        QCOMPARE(w.Image1->y(), -105);
        for (int i = 0; i < 3; ++i) tu::wheel(w.fcLabel3, -120);
        QCOMPARE(w.ScrollBar1->value(), 100);
        QCOMPARE(w.fcLabel3->y() - w.Image1->y(), 400);
        tu::wheel(w.ScrollBar1, 120);
        QCOMPARE(w.ScrollBar1->value(), 65);
    }

    // Looking something up changes nothing in the test: from every kind of
    // question, through every command and some links, back to the same
    // question with the same answers, pick, verdict and counters.
    void lookUpKeepsTheQuestion_data() {
        QTest::addColumn<int>("question");
        QTest::addColumn<QString>("script");   // the answer begun (or given) before looking up
        QTest::addColumn<bool>("finished");    // the answer is finished and the verdict shown
        QTest::newRow("click option") << 11 << "" << false;
        QTest::newRow("two boxes") << 12 << "type Edit1 9; type Edit2 1" << false;
        QTest::newRow("hex box") << 15 << "type Edit6 1" << false;
        QTest::newRow("bytes of 18") << 18 << "" << false;
        QTest::newRow("ordering, a name picked") << 21 << "place IAM ACM; click fcLabel12" << false;
        QTest::newRow("check boxes") << 22 << "click CheckBox2 CheckBox5" << false;
        QTest::newRow("decimal box") << 25 << "type Edit7 0.0" << false;
        QTest::newRow("bytes of 29, counter moved") << 29 << "" << false;
        QTest::newRow("verdict on show") << 13 << "type Edit4 8257; type Edit3 1; accept" << true;
        QTest::newRow("29 answered") << 29 << "click fcLabel23" << true;
    }
    void lookUpKeepsTheQuestion() {
        QFETCH(int, question);
        QFETCH(QString, script);
        QFETCH(bool, finished);
        lab::setTag(Form1->Label4(), 6);
        Tpart2 w;
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        advanceTo(w, question);
        act(w, question, script);
        if (finished) tick(w);
        QWidget* focus = QApplication::focusWidget();
        const QString before = state(w);
        const QList<QStringList> trips = {
            {"fcButtonGroup3fcShapeBtn1", "fcLabel1", "fcButtonGroup3fcShapeBtn2", "fcImageBtn9"},
            {"fcButtonGroup3fcShapeBtn2"},
            {"fcButtonGroup3fcShapeBtn3", "fcImageBtn6", "fcImageBtn6", "fcLabel4"},
            {"fcButtonGroup3fcShapeBtn5", "Label19", "Label11", "fcShapeBtn11"},
            {"fcButtonGroup3fcShapeBtn4"},
        };
        for (const QStringList& trip : trips) {
            for (const QString& name : trip) {
                QWidget* c = w.findChild<QWidget*>(name);
                QVERIFY2(c && c->isVisible(), qPrintable(name));
                tu::click(c);
                QVERIFY(!w.TabSheet13->isVisible());
                QVERIFY(w.fcImageBtn1->isVisible());
            }
            tu::click(w.fcImageBtn1);
            QCOMPARE(page(w), QString("TabSheet13"));
            QVERIFY(!w.fcImageBtn1->isVisible());
            QCOMPARE(state(w), before);
            QCOMPARE(QApplication::focusWidget(), focus);
        }
        // And the question still takes its answer.
        if (!finished) {
            if (question == 12) {
                // The box has its focus back and its cursor after the "9".
                QCOMPARE(QApplication::focusWidget(), w.Edit1);
                tu::typeText(QApplication::focusWidget(), "4");
                QCOMPARE(w.Edit1->text(), QString("94"));
                act(w, question, "accept");
            } else {
                act(w, question, rightScript(question));
            }
            tick(w);
            QCOMPARE(w.Label5->text(), QString::number(question));
        }
    }

    // Opening "Помощь" and returning, with the shared-row trap once more: no
    // page is ever found by a number with a leading zero.
    void helpIsOnlyByItsButton() {
        Tpart2 w;
        w.show();
        tu::click(w.fcButtonGroup3fcShapeBtn4);
        QCOMPARE(page(w), QString("TabSheet09"));
        QVERIFY(w.Label22->isVisible());
        // The frame holds the whole text, however tall our face sets it.
        QCOMPARE(w.Bevel1->geometry().topLeft(), QPoint(56, 192));
        QCOMPARE(w.Bevel1->width(), 617);
        QVERIFY(w.Bevel1->geometry().contains(w.Label22->geometry()));
        tu::click(w.fcButtonGroup3fcShapeBtn5);
        tu::click(w.Label9);
        QCOMPARE(page(w), QString("TabSheet9"));
        QVERIFY(w.findChild<QWidget*>("TabSheet9") != w.findChild<QWidget*>("TabSheet09"));
    }

    // The window system's close (the title bar's cross, Alt+F4) while the
    // test runs, on a question or on its verdict: refused; the counts stay
    // and the test goes on to its end, which alone fills the score store.
    void closeIsRefusedWhileTheTestRuns_data() {
        QTest::addColumn<int>("question");
        QTest::addColumn<bool>("answered");
        QTest::newRow("question 11") << 11 << false;
        QTest::newRow("question 15, answered") << 15 << true;
        QTest::newRow("question 21") << 21 << false;
        QTest::newRow("question 29, answered") << 29 << true;
        QTest::newRow("question 30") << 30 << false;
    }
    void closeIsRefusedWhileTheTestRuns() {
        QFETCH(int, question);
        QFETCH(bool, answered);
        lab::setTag(Form1->Label4(), 6);
        checkCloseIsRefusedAt<Tpart2>(question, answered, advanceTo, answer);
    }

    // A sound missing from the installation: the file is named before the
    // window opens; then the test runs silently to the end and its count
    // is added to part one's.
    void missingSound_data() {
        QTest::addColumn<QStringList>("missing");
        QTest::newRow("clap") << QStringList{"CLAP.WAV"};
        QTest::newRow("glass") << QStringList{"GLASS.WAV"};
        QTest::newRow("whole folder") << QStringList{"CLAP.WAV", "GLASS.WAV"};
    }
    void missingSound() {
        QFETCH(QStringList, missing);
        for (const QString& f : missing) stage.sounds->remove("sound/" + f);
        lab::setTag(Form1->Label4(), 7);
        QStringList reports;
        lab::setErrorSink([&](const QString& t) { reports << t; });
        QStringList reportedBeforeOpening{"-"};
        QTimer::singleShot(0, [&] {
            auto* w = qobject_cast<Tpart2*>(QApplication::activeModalWidget());
            if (!w) return;
            reportedBeforeOpening = reports;
            for (int q = 11; q <= 30; ++q) {
                answer(*w, q <= 20);
                tu::click(w->Button1);
            }
            if (w->isVisible()) w->reject();
        });
        Form1->ShowStageWindow<Tpart2>();
        lab::setErrorSink(nullptr);
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reportedBeforeOpening, reports);
        for (const QString& f : missing)
            QVERIFY2(reports[0].contains(f) && reports[0].contains("не найден"), qPrintable(reports[0]));
        QCOMPARE(lab::tag(Form1->Label4()), 17);
    }
};

QTEST_MAIN(TestPart2)
#include "tst_part2.moc"
