// The frame both test windows stand on, driven through a small two-question
// window: verdicts, the finish step, counters, sounds, the end of the run,
// ordering questions, key filters and the sound files.
#include "build.h"
#include "colors.h"
#include "errors.h"
#include "fclabel.h"
#include "keyfilter.h"
#include "labfonts.h"
#include "labpanel.h"
#include "mainwindow.h"
#include "soundplayer.h"
#include "testframe.h"
#include "teststage.h"
#include "testutil.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

using namespace lab::col;

// Question 1: tick the box. Question 2: place "A" then "B" into two slots.
class Quiz : public TestFrame {
public:
    static inline bool endsBeforeStepping = false;

    QStackedWidget* PageControl1;
    QCheckBox* CheckBox1;
    QPushButton* Accept1;
    FcLabel *Source1, *Source2, *Slot1, *Slot2;
    QPushButton* Accept2;

    Quiz() : TestFrame(Setup{"quiz", clBtnFace, 1, 2, 0, "?", "Label4", "Label6", "Bevel1",
                             endsBeforeStepping}, nullptr) {
        PageControl1 = lab::make<QStackedWidget>(this, "PageControl1", 0, 0, 802, 600);
        setQuestionPages(PageControl1);
        QWidget* p1 = lab::make<QWidget>(addPage(PageControl1, 1), "Panel1", 10, 10, 500, 400);
        CheckBox1 = lab::make<QCheckBox>(p1, "CheckBox1", 10, 10, 100, 20);
        CheckBox1->setText("ticked");
        Accept1 = lab::make<QPushButton>(p1, "Accept1", 10, 50, 100, 30);
        // As the windows' image buttons: Enter does not press them.
        Accept1->setAutoDefault(false);
        connect(Accept1, &QPushButton::clicked, this, [this] {
            answer(CheckBox1->isChecked(), [this] { lab::setColors(CheckBox1, QColor(), clRed); });
        });
        QWidget* p2 = lab::make<QWidget>(addPage(PageControl1, 2), "Panel2", 10, 10, 500, 400);
        int x = 10;
        for (FcLabel** l : {&Source1, &Source2, &Slot1, &Slot2}) {
            *l = lab::make<FcLabel>(p2, "", x, 10, 40, 30);
            x += 50;
        }
        Source1->setCaption("A");
        Source2->setCaption("B");
        for (FcLabel* s : {Source1, Source2})
            connect(s, &FcLabel::clicked, this, [this, s] { pick(s, s->caption()); });
        for (FcLabel* s : {Slot1, Slot2}) {
            s->setCaption("?");
            connect(s, &FcLabel::clicked, this, [this, s] { s->setCaption(takePick()); });
        }
        Accept2 = lab::make<QPushButton>(p2, "Accept2", 10, 50, 100, 30);
        Accept2->setAutoDefault(false);
        connect(Accept2, &QPushButton::clicked, this, [this] {
            answer(Slot1->caption() == "A" && Slot2->caption() == "B", [this] {
                Slot1->setCaption("A");
                Slot2->setCaption("B");
            });
        });
        buildCounterPanel(this, {568, 0});
        buildClockStrip(this, {720, 565, 73, 25});
    }

protected:
    void showEvent(QShowEvent*) override { startQuestions(0); }
};

// A box that takes a drop without a real drag behind it.
struct DropEdit : QLineEdit {
    using QLineEdit::QLineEdit;
    using QLineEdit::dropEvent;
};

namespace {
// The timer's tick, as the event loop would deliver it.
void tick(TestFrame& w) {
    QVERIFY(w.Timer1->isActive());
    w.Timer1Timer();
}

void answerQ1(Quiz& w, bool right) {
    if (right) tu::click(w.CheckBox1);
    tu::click(w.Accept1);
    tick(w);
}

void answerQ2(Quiz& w, bool right) {
    tu::click(w.Source1);
    tu::click(w.Slot1);
    tu::click(right ? w.Source2 : w.Source1);
    tu::click(w.Slot2);
    tu::click(w.Accept2);
    tick(w);
}

// A whole run that plays both sounds: the first answer right (CLAP.WAV),
// the second wrong (GLASS.WAV); the last "&Далее" closes the window.
void playBothAndFinish(Quiz& w) {
    w.CheckBox1->setChecked(true);
    w.Accept1->click();
    w.Timer1Timer();
    w.Button1->click();
    w.Accept2->click();
    w.Timer1Timer();
    w.Button1->click();
}

// Little-endian fields of a sound file.
QByteArray le(quint32 v, int bytes) {
    QByteArray b(bytes, 0);
    for (int i = 0; i < bytes; ++i) b[i] = char(v >> (8 * i));
    return b;
}
QByteArray part(const char* tag, const QByteArray& body) {
    return QByteArray(tag, 4) + le(quint32(body.size()), 4) + body;
}
QByteArray riff(const QByteArray& parts) { return "RIFF" + le(quint32(4 + parts.size()), 4) + "WAVE" + parts; }
// The format part: tag, channels, rate, bits, the rest derived unless given.
QByteArray fmt(quint32 tag, quint32 channels, quint32 rate, quint32 bits, int blockAlign = -1) {
    const quint32 align = blockAlign >= 0 ? quint32(blockAlign) : channels * ((bits + 7) / 8);
    return part("fmt ", le(tag, 2) + le(channels, 2) + le(rate, 4) + le(rate * align, 4) + le(align, 2) + le(bits, 2));
}
// 8 kHz, 8-bit mono PCM, a quarter second of a quiet tone.
QByteArray goodWave() {
    QByteArray data(2000, 0);
    for (int i = 0; i < data.size(); ++i) data[i] = char(128 + (i % 16 < 8 ? 20 : -20));
    return riff(fmt(1, 1, 8000, 8) + part("data", data));
}
QByteArray patched(QByteArray b, int at, quint32 v, int bytes) {
    b.replace(at, bytes, le(v, bytes));
    return b;
}
} // namespace

class TestFrameTests : public QObject {
    Q_OBJECT
    StageFixture stage;

private slots:
    void initTestCase() { stage.start(); }
    void cleanupTestCase() { stage.stop(); }
    void init() {
        stage.beginTest(77);
        Quiz::endsBeforeStepping = false;
    }
    void cleanup() { stage.endTest(); }

    // The verdict is set by the handler; everything else happens on the tick.
    void finishStepShowsTheVerdict_data() {
        QTest::addColumn<bool>("right");
        QTest::newRow("right") << true;
        QTest::newRow("wrong") << false;
    }
    void finishStepShowsTheVerdict() {
        QFETCH(bool, right);
        Quiz w;
        w.show();
        QSignalSpy clap(w.MediaPlayer1, &SoundPlayer::started), glass(w.MediaPlayer2, &SoundPlayer::started);
        if (right) tu::click(w.CheckBox1);
        tu::click(w.Accept1);
        // Handler returned: verdict and armed timer, nothing shown or counted yet.
        QCOMPARE(lab::tag(w.Panel0), right ? 1 : 0);
        QVERIFY(w.Timer1->isActive());
        QVERIFY(!w.Panel0->isVisible());
        QCOMPARE(w.CheckBox1->autoFillBackground(), !right);
        // The real timer runs the finish step from the event loop.
        QVERIFY(tu::waitFor([&] { return w.Panel0->isVisible(); }));
        QVERIFY(!w.Timer1->isActive());
        QCOMPARE(w.Label5->text(), QString("1"));
        QCOMPARE(w.rightValue->text(), right ? QString("1") : QString("0"));
        QCOMPARE(w.Label8->isVisible(), right);
        QVERIFY(w.Label7->isVisible());
        QCOMPARE(w.Label8->geometry().intersected(w.Label7->geometry()), w.Label7->geometry());
        QCOMPARE(clap.count(), right ? 1 : 0);
        QCOMPARE(glass.count(), right ? 0 : 1);
        QCOMPARE(w.QuestionNo, 2);
        QCOMPARE(w.RightCount, right ? 1 : 0);
        // Locked: the box does not change, "accept" does nothing.
        QVERIFY(!tu::find(&w, "Panel1")->isEnabled());
        const bool ticked = w.CheckBox1->isChecked();
        tu::click(w.CheckBox1);
        tu::click(w.Accept1);
        QCOMPARE(w.CheckBox1->isChecked(), ticked);
        QVERIFY(!w.Timer1->isActive());
        // A mark made before the lock keeps its colour on the locked panel.
        if (!right) {
            const QImage shot = w.CheckBox1->grab().toImage();
            QCOMPARE(shot.pixelColor(shot.width() - 3, shot.height() / 2), clRed);
        }
    }

    void counterPanelLooks() {
        Quiz w;
        w.show();
        struct Row { QWidget* w; const char* name; QRect at; QString text; QColor color; };
        const Row rows[] = {
            {w.Label3, "Label3", {41, 16, 136, 24}, "Задано вопросов :", clNavy},
            {w.Label5, "Label5", {184, 11, 33, 24}, "0", clMaroon},
            {w.rightCaption, "Label4", {16, 40, 164, 16}, "Правильных ответов :", clBlue},
            {w.rightValue, "Label6", {184, 35, 0, 0}, "0", clRed},
            {w.Label7, "Label7", {64, 72, 110, 24}, "Неверно !", clRed},
            {w.Label8, "Label8", {56, 72, 132, 24}, "Правильно !", clBlue},
        };
        for (const Row& r : rows) {
            auto* l = qobject_cast<QLabel*>(r.w);
            QCOMPARE(l->objectName(), QString(r.name));
            QCOMPARE(l->pos(), r.at.topLeft());
            QVERIFY(l->width() >= r.at.width() && l->height() >= r.at.height());
            QCOMPARE(l->text(), r.text);
            QCOMPARE(l->palette().color(QPalette::WindowText), r.color);
        }
        QCOMPARE(w.Panel0->geometry(), QRect(568, 0, 233, 153));
        QCOMPARE(w.countBevel->objectName(), QString("Bevel1"));
        QCOMPARE(w.Button1->text(), QString("&Далее"));
        QCOMPARE(w.Button1->geometry(), QRect(80, 112, 75, 25));
        QVERIFY(!(w.Button1->focusPolicy() & Qt::TabFocus));
        QVERIFY(!w.Panel0->isVisible());
        QVERIFY(!w.Label8->isVisible());
        QCOMPARE(lab::tag(w.Panel0), 0);
        QVERIFY(w.Label7->font().bold() && w.Label7->font().italic());
        QCOMPARE(w.Label7->font().pixelSize(), 19);
        QVERIFY(!w.Timer1->isActive());
        QCOMPARE(w.Timer1->interval(), 1);
    }

    // A whole run: counts shown after each answer, "&Далее" steps on, and
    // after the last answer the count replaces the score store.
    void runHandsOverTheScore_data() {
        QTest::addColumn<bool>("endsBeforeStepping");
        QTest::addColumn<bool>("first");
        QTest::addColumn<bool>("second");
        QTest::newRow("both right") << false << true << true;
        QTest::newRow("wrong, right") << false << false << true;
        QTest::newRow("right, wrong") << false << true << false;
        QTest::newRow("both wrong") << false << false << false;
        QTest::newRow("ends first: right, wrong") << true << true << false;
        QTest::newRow("ends first: both right") << true << true << true;
    }
    void runHandsOverTheScore() {
        QFETCH(bool, endsBeforeStepping);
        QFETCH(bool, first);
        QFETCH(bool, second);
        Quiz::endsBeforeStepping = endsBeforeStepping;
        Quiz w;
        w.show();
        QCOMPARE(w.PageControl1->currentWidget()->objectName(), QString("TabSheet1"));
        answerQ1(w, first);
        QCOMPARE(w.rightValue->text(), QString::number(int(first)));
        tu::click(w.Button1);
        QVERIFY(!w.Panel0->isVisible());
        QVERIFY(!w.Label8->isVisible());
        QCOMPARE(lab::tag(w.Panel0), 0);
        QCOMPARE(w.PageControl1->currentWidget()->objectName(), QString("TabSheet2"));
        QCOMPARE(lab::tag(Form1->Label4()), 77);
        answerQ2(w, second);
        QCOMPARE(w.Label5->text(), QString("2"));
        QCOMPARE(w.rightValue->text(), QString::number(int(first) + int(second)));
        QCOMPARE(w.Label8->isVisible(), second);
        QCOMPARE(lab::tag(Form1->Label4()), 77);
        QVERIFY(w.isVisible());
        tu::click(w.Button1);
        QCOMPARE(lab::tag(Form1->Label4()), int(first) + int(second));
        QVERIFY(!w.isVisible());
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(w.PageControl1->currentWidget()->objectName(), QString("TabSheet2"));
    }

    // Neither Escape nor the window system's close ends a test before its
    // last question: the counts stay and the test goes on. Once the score is
    // handed over, the window closes as any other.
    void noWayOutBeforeTheEnd() {
        Quiz w;
        w.show();
        answerQ1(w, true);
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(w.isVisible());
        QVERIFY(!w.close());
        QVERIFY(w.isVisible());
        QCOMPARE(lab::tag(Form1->Label4()), 77);
        QCOMPARE(w.Label5->text(), QString("1"));
        tu::click(w.Button1);
        answerQ2(w, true);
        tu::click(w.Button1);
        QVERIFY(!w.isVisible());
        QCOMPARE(lab::tag(Form1->Label4()), 2);
        QVERIFY(w.close());
    }

    void nextKeyIsTheAccelerator() {
        Quiz w;
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        answerQ1(w, true);
        QVERIFY(!w.Button1->isDown());
        // Alt+Д presses the button; the platform's click follows when it
        // springs back up.
        QTest::sendKeyEvent(QTest::Click, &w, Qt::Key(0x0414), QString("д"), Qt::AltModifier);
        QVERIFY(w.Button1->isDown());
    }

    // Enter (or the keypad's Enter) on a finished question goes on as
    // "&Далее" does; on a question still open it does nothing, and a held
    // key goes on once.
    void enterGoesOnFromAFinishedQuestion_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }
    void enterGoesOnFromAFinishedQuestion() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        Quiz w;
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto enter = [&](bool held = false) {
            tu::keyInWindow(&w, Qt::Key(key), Qt::KeyboardModifiers(modifiers), held);
        };
        auto page = [&] { return w.PageControl1->currentWidget()->objectName(); };
        enter();
        QCOMPARE(page(), QString("TabSheet1"));
        QVERIFY(!w.Timer1->isActive() && !w.Panel0->isVisible());
        answerQ1(w, true);
        // Held from before: the repeats do not go on.
        enter(true);
        QVERIFY(w.Panel0->isVisible());
        QCOMPARE(page(), QString("TabSheet1"));
        // A fresh press goes on; the key still held does not answer or skip
        // the next question.
        enter();
        QCOMPARE(page(), QString("TabSheet2"));
        QVERIFY(!w.Panel0->isVisible());
        for (int i = 0; i < 5; ++i) enter(true);
        enter();
        QCOMPARE(page(), QString("TabSheet2"));
        QVERIFY(!w.Timer1->isActive() && !w.Panel0->isVisible());
        QCOMPARE(w.Label5->text(), QString("1"));
        // After the last question it ends the run as the button does.
        answerQ2(w, true);
        enter();
        QVERIFY(!w.isVisible());
        QCOMPARE(lab::tag(Form1->Label4()), 2);
    }

    // Each action: "pick X" clicks source X, "place N" clicks slot N.
    void pickAndPlace_data() {
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QString>("slot1");
        QTest::addColumn<QString>("slot2");
        QTest::addColumn<QString>("marked");   // source shown as picked at the end
        QTest::newRow("nothing picked writes the placeholder")
            << QStringList{"place 1"} << "?" << "?" << "";
        QTest::newRow("pick and place")
            << QStringList{"pick A", "place 1", "pick B", "place 2"} << "A" << "B" << "";
        QTest::newRow("a placement uses the pick up")
            << QStringList{"pick A", "place 1", "place 2"} << "A" << "?" << "";
        QTest::newRow("second click on the same slot clears it")
            << QStringList{"pick A", "place 1", "place 1"} << "?" << "?" << "";
        QTest::newRow("the same name twice")
            << QStringList{"pick A", "place 1", "pick A", "place 2"} << "A" << "A" << "";
        QTest::newRow("the last pick counts")
            << QStringList{"pick A", "pick B", "place 2"} << "?" << "B" << "";
        QTest::newRow("overwrite a placed name")
            << QStringList{"pick A", "place 1", "pick B", "place 1"} << "B" << "?" << "";
        QTest::newRow("picked, waiting")
            << QStringList{"pick A"} << "?" << "?" << "A";
        QTest::newRow("a new pick moves the mark")
            << QStringList{"pick A", "pick B"} << "?" << "?" << "B";
        QTest::newRow("picked after a placement")
            << QStringList{"pick A", "place 1", "pick B"} << "A" << "?" << "B";
    }
    void pickAndPlace() {
        QFETCH(QStringList, actions);
        QFETCH(QString, slot1);
        QFETCH(QString, slot2);
        QFETCH(QString, marked);
        Quiz w;
        w.show();
        answerQ1(w, true);
        tu::click(w.Button1);
        QVERIFY(!tu::pickMarked(&w, w.Source1) && !tu::pickMarked(&w, w.Source2));
        for (const QString& a : actions) {
            const QString arg = a.section(' ', 1);
            if (a.startsWith("pick")) tu::click(arg == "A" ? w.Source1 : w.Source2);
            else tu::click(arg == "1" ? w.Slot1 : w.Slot2);
        }
        QCOMPARE(w.Slot1->caption(), slot1);
        QCOMPARE(w.Slot2->caption(), slot2);
        QCOMPARE(w.Source1->caption(), QString("A"));   // sources stay where they are
        QCOMPARE(tu::pickMarked(&w, w.Source1), marked == "A");
        QCOMPARE(tu::pickMarked(&w, w.Source2), marked == "B");
        tu::click(w.Accept2);
        tick(w);
        QVERIFY(!tu::pickMarked(&w, w.Source1) && !tu::pickMarked(&w, w.Source2));
        const bool right = slot1 == "A" && slot2 == "B";
        QCOMPARE(w.rightValue->text(), right ? QString("2") : QString("1"));
        QCOMPARE(w.Slot1->caption(), QString("A"));    // the right order is shown
        QCOMPARE(w.Slot2->caption(), QString("B"));
    }

    // One table of allowed characters, held by every route text can take.
    void keyFilters_data() {
        QTest::addColumn<int>("keys");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("shown");
        const int latin = int(lab::Keys::CapitalLatin), bin = int(lab::Keys::Binary),
                  dig = int(lab::Keys::Digits), hex = int(lab::Keys::Hex), dot = int(lab::Keys::DigitsAndPoint);
        QTest::newRow("capitals typed") << latin << 4 << "type" << "MSU" << "MSU";
        QTest::newRow("lower case, blank, digit, Cyrillic refused") << latin << 4 << "type" << "m s1ФMSU" << "MSU";
        QTest::newRow("capitals stop at the length") << latin << 4 << "type" << "LSSUF" << "LSSU";
        QTest::newRow("capitals pasted") << latin << 4 << "paste" << "FISU" << "FISU";
        QTest::newRow("lower case paste refused") << latin << 4 << "paste" << "msu" << "";
        QTest::newRow("paste with a blank refused") << latin << 4 << "paste" << "M U" << "";
        QTest::newRow("long paste cut at the length") << latin << 4 << "paste" << "LSSUX" << "LSSU";
        QTest::newRow("lower case drop refused") << latin << 4 << "drop" << "fisu" << "";
        QTest::newRow("capitals dropped") << latin << 4 << "drop" << "MSU" << "MSU";
        QTest::newRow("Cyrillic from an input method refused") << latin << 4 << "im" << "МЅU" << "";
        QTest::newRow("Latin from an input method") << latin << 4 << "im" << "MSU" << "MSU";
        QTest::newRow("binary typed") << bin << 1 << "type" << "2a1" << "1";
        QTest::newRow("binary paste of 2 refused") << bin << 1 << "paste" << "2" << "";
        QTest::newRow("digits typed") << dig << 10 << "type" << "8a1.2,3 4" << "81234";
        QTest::newRow("digits paste with a minus refused") << dig << 10 << "paste" << "-5" << "";
        QTest::newRow("hex typed") << hex << 2 << "type" << "g8a5F" << "85";
        QTest::newRow("hex lower case refused") << hex << 2 << "type" << "af" << "";
        QTest::newRow("hex pasted") << hex << 2 << "paste" << "8F" << "8F";
        QTest::newRow("point typed, comma refused") << dot << 5 << "type" << "0,.005" << "0.005";
        QTest::newRow("five characters at most") << dot << 5 << "type" << "0.0050" << "0.005";
        QTest::newRow("comma paste refused") << dot << 5 << "paste" << "0,005" << "";
    }
    void keyFilters() {
        QFETCH(int, keys);
        QFETCH(int, maxLength);
        QFETCH(QString, route);
        QFETCH(QString, input);
        QFETCH(QString, shown);
        QWidget host;
        auto* filter = new lab::KeyFilter(lab::Keys(keys), "EditKeyPress", &host);
        auto* box = new DropEdit(&host);
        filter->attach(box, maxLength);
        host.show();
        box->setFocus();
        if (route == "type") {
            tu::typeText(box, input);
        } else if (route == "paste") {
            QApplication::clipboard()->setText(input);
            box->paste();
        } else if (route == "drop") {
            auto* md = new QMimeData;
            md->setText(input);
            QDropEvent drop(QPointF(5, 5), Qt::CopyAction, md, Qt::LeftButton, Qt::NoModifier);
            box->dropEvent(&drop);
            delete md;
        } else {
            QInputMethodEvent im;
            im.setCommitString(input);
            QApplication::sendEvent(box, &im);
        }
        QCOMPARE(box->text(), shown);
    }

    void backspaceIsRefusedDeleteWorks() {
        QWidget host;
        auto* filter = new lab::KeyFilter(lab::Keys::CapitalLatin, "Edit1KeyPress", &host);
        auto* box = new QLineEdit(&host);
        filter->attach(box, 4);
        host.show();
        tu::typeText(box, "MSU");
        tu::pressKey(box, Qt::Key_Backspace, "\b");
        QCOMPARE(box->text(), QString("MSU"));
        tu::pressKey(box, Qt::Key_Home);
        tu::pressKey(box, Qt::Key_Delete);
        QCOMPARE(box->text(), QString("SU"));
        box->selectAll();
        tu::typeText(box, "F");
        QCOMPARE(box->text(), QString("F"));
    }

    void allowedCharacters_data() {
        QTest::addColumn<int>("keys");
        QTest::addColumn<QString>("allowed");
        QTest::newRow("capital Latin") << int(lab::Keys::CapitalLatin) << "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        QTest::newRow("binary") << int(lab::Keys::Binary) << "01";
        QTest::newRow("digits") << int(lab::Keys::Digits) << "0123456789";
        QTest::newRow("hex") << int(lab::Keys::Hex) << "0123456789ABCDEF";
        QTest::newRow("digits and point") << int(lab::Keys::DigitsAndPoint) << "0123456789.";
    }
    void allowedCharacters() {
        QFETCH(int, keys);
        QFETCH(QString, allowed);
        QCOMPARE(lab::allowedKeys(lab::Keys(keys)), allowed);
        lab::KeyFilter f(lab::Keys(keys), "x", nullptr);
        for (int c = 0; c < 0x500; ++c)
            QCOMPARE(f.allows(QChar(c)), allowed.contains(QChar(c)));
    }

    // A missing or damaged sound file: the main window's error handler
    // names the file and what is wrong, once; the test runs without that
    // sound; its end closes the window, and the program that ran it ends.
    // Every file is checked whole: a file cut short once made the window's
    // close wait for ever on a loader that waited for the missing bytes.
    void damagedSoundIsReportedAndTheTestRunsSilently_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("damage");    // "write", or how else it is damaged
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("says");
        const QString clap = "sound/CLAP.WAV", glass = "sound/GLASS.WAV";
        const QByteArray good = goodWave();
        const QString cut = "обрезан", format = "формата звука неверно", foreign = "не воспроизводит";
        QTest::newRow("header only") << clap << "write" << good.left(44) << cut;
        QTest::newRow("cut in data") << clap << "write" << good.left(1000) << cut;
        QTest::newRow("glass cut in data") << glass << "write" << good.left(1000) << cut;
        QTest::newRow("cut in header") << clap << "write" << good.left(30) << cut;
        QTest::newRow("cut in a part's length") << clap << "write" << good.left(39) << cut;
        QTest::newRow("data size 0xFFFFFFF0") << clap << "write" << patched(good, 40, 0xFFFFFFF0, 4) << cut;
        QTest::newRow("format size 0xFFFFFFF0") << clap << "write" << patched(good, 16, 0xFFFFFFF0, 4) << cut;
        QTest::newRow("list part beyond the file")
            << clap << "write" << riff(fmt(1, 1, 8000, 8) + part("LIST", "x").left(4) + le(0x7FFFFFFF, 4)) << cut;
        QTest::newRow("no channels") << clap << "write" << riff(fmt(1, 0, 8000, 8) + part("data", "ab")) << format;
        QTest::newRow("rate 0") << clap << "write" << riff(fmt(1, 1, 0, 8) + part("data", "ab")) << format;
        QTest::newRow("0 bits") << clap << "write" << riff(fmt(1, 1, 8000, 0, 1) + part("data", "ab")) << format;
        QTest::newRow("65535 channels") << clap << "write" << riff(fmt(1, 65535, 8000, 16) + part("data", "ab")) << format;
        QTest::newRow("block size contradicts") << clap << "write" << riff(fmt(1, 2, 8000, 16, 3) + part("data", "abcd")) << format;
        QTest::newRow("rate 4 GHz") << clap << "write" << riff(fmt(1, 1, 0xFFFFFFFF, 8) + part("data", "ab")) << format;
        QTest::newRow("short format part") << clap << "write" << riff(part("fmt ", le(1, 2) + le(1, 2)) + part("data", "ab")) << format;
        QTest::newRow("float samples") << clap << "write" << riff(fmt(3, 1, 8000, 32) + part("data", "abcd")) << foreign;
        QTest::newRow("MP3 in a WAV") << clap << "write" << riff(fmt(0x55, 1, 8000, 0, 1) + part("data", "ab")) << foreign;
        QTest::newRow("24-bit PCM") << glass << "write" << riff(fmt(1, 1, 8000, 24) + part("data", "abc")) << foreign;
        QTest::newRow("six channels") << clap << "write" << riff(fmt(1, 6, 8000, 8) + part("data", "abcdef")) << foreign;
        QTest::newRow("no data part") << clap << "write" << riff(fmt(1, 1, 8000, 8)) << "нет звуковых данных";
        QTest::newRow("empty data part") << clap << "write" << riff(fmt(1, 1, 8000, 8) + part("data", "")) << "нет звуковых данных";
        QTest::newRow("data before format") << clap << "write" << riff(part("data", "ab") + fmt(1, 1, 8000, 8)) << "нет описания формата";
        QTest::newRow("RIFF/WAVE and nothing else") << clap << "write" << riff(QByteArray()) << "нет описания формата";
        QByteArray junk(4096, 0);
        for (int i = 0; i < junk.size(); ++i) junk[i] = char((i * 2654435761u) >> 13);
        QTest::newRow("junk") << clap << "write" << junk << "RIFF/WAVE";
        QTest::newRow("text") << clap << "write" << QByteArray("RIFF but not a wave file at all") << "RIFF/WAVE";
        QTest::newRow("glass empty") << glass << "write" << QByteArray() << "RIFF/WAVE";
        QTest::newRow("clap is a folder") << clap << "folder" << QByteArray() << "папка";
        QTest::newRow("clap is a named pipe") << clap << "pipe" << QByteArray() << "не обычный файл";
        QTest::newRow("no read permission") << clap << "unreadable" << good << "не открывается для чтения";
        QTest::newRow("clap missing") << clap << "remove" << QByteArray() << "не найден";
        QTest::newRow("glass missing") << glass << "remove" << QByteArray() << "не найден";
        QTest::newRow("whole folder missing") << "sound" << "no folder" << QByteArray() << "не найден";
    }
    void damagedSoundIsReportedAndTheTestRunsSilently() {
        QFETCH(QString, file);
        QFETCH(QString, damage);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, says);
        const QString path = stage.sounds->path() + '/' + file;
        if (damage == "write" || damage == "unreadable") stage.sounds->write(file, bytes);
        if (damage == "remove" || damage == "folder" || damage == "pipe") stage.sounds->remove(file);
        if (damage == "folder") QDir(stage.sounds->path()).mkpath(file);
        if (damage == "pipe") QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        if (damage == "no folder") QDir(stage.sounds->path() + "/sound").removeRecursively();
        if (damage == "unreadable") {
            QFile::setPermissions(path, QFileDevice::WriteOwner);
            // Permission bits do not stop the superuser; the row has nothing to show then.
            if (QFile(path).open(QIODevice::ReadOnly)) QSKIP("the file stays readable (run as root)");
        }

        // Opened through the main window, as a run opens it.
        bool shown = true;
        QStringList reports = stage.open<Quiz>(&shown);
        QVERIFY(shown);
        QCOMPARE(reports.size(), 1);
        const QStringList named = damage == "no folder" ? QStringList{"CLAP.WAV", "GLASS.WAV"}
                                                        : QStringList{QFileInfo(file).fileName()};
        for (const QString& n : named)
            QVERIFY2(reports[0].contains(n) && reports[0].contains(says), qPrintable(reports[0]));
        QVERIFY2(reports[0].contains("без звука"), qPrintable(reports[0]));

        // The run: the damaged sound is silent, the other one plays.
        reports.clear();
        lab::setErrorSink([&](const QString& t) { reports << t; });
        {
            Quiz w;
            w.show();
            QSignalSpy clap(w.MediaPlayer1, &SoundPlayer::started), glass(w.MediaPlayer2, &SoundPlayer::started);
            const bool clapDamaged = named.contains("CLAP.WAV"), glassDamaged = named.contains("GLASS.WAV");
            QCOMPARE(w.MediaPlayer1->canPlay(), !clapDamaged);
            QCOMPARE(w.MediaPlayer2->canPlay(), !glassDamaged);
            playBothAndFinish(w);
            QCOMPARE(clap.count(), clapDamaged ? 0 : 1);
            QCOMPARE(glass.count(), glassDamaged ? 0 : 1);
            QVERIFY(!w.isVisible());
            QCOMPARE(w.result(), int(QDialog::Accepted));
            QCOMPARE(lab::tag(Form1->Label4()), 1);
        }
        QCOMPARE(reports.size(), 1);

        // A program that ran the test with this file ends; one that hangs
        // on its way out is stopped here and fails the row.
        QProcess child;
        child.setWorkingDirectory(stage.sounds->path());
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--sound-child")});
        const bool ended = child.waitForFinished(60000);
        if (!ended) child.kill();
        QVERIFY2(ended, "the program did not end after its test window closed");
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QVERIFY2(child.exitCode() == 0, child.readAllStandardError().constData());
        QVERIFY2(child.readAllStandardOutput().contains(says.toUtf8()), "the child did not report the file");
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // Well-made files that are not the simplest kind still play: other
    // parts before the samples (one of odd length, padded), bytes after
    // them, a RIFF length that is wrong, an odd byte after the last sample.
    void wellMadeVariantsPlay_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("samples");   // bytes of sound that play
        const QByteArray f16 = fmt(1, 2, 44100, 16), data("0123456789abcdef");
        QTest::newRow("plain") << riff(f16 + part("data", data)) << 16;
        QTest::newRow("odd part before the samples") << riff(f16 + part("LIST", "abc") + QByteArray(1, 0) + part("data", data)) << 16;
        QTest::newRow("bytes after the samples") << riff(f16 + part("data", data) + "junk after") << 16;
        QTest::newRow("RIFF length wrong") << patched(riff(f16 + part("data", data)), 4, 0xFFFFFFF0, 4) << 16;
        QTest::newRow("half a frame at the end") << riff(f16 + part("data", data + "xyz")) << 16;
        QTest::newRow("extended format part") << riff(part("fmt ", fmt(1, 1, 22050, 8).mid(8) + le(0, 2)) + part("data", "ab")) << 2;
    }
    void wellMadeVariantsPlay() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, samples);
        stage.sounds->write("sound/CLAP.WAV", bytes);
        const SoundPlayer::Wave w = SoundPlayer::readWaveFile("sound/CLAP.WAV");
        QCOMPARE(w.problem, QString());
        QCOMPARE(w.samples.size(), samples);
        QCOMPARE(w.samples, bytes.mid(bytes.indexOf("data") + 8, samples));
    }

    // The error box belongs over the lab's window: the report about a
    // sound comes while the test window is being made, and the box is
    // centred on the main window then, not on the screen.
    void soundErrorBoxSitsOnTheLabWindow() {
        stage.sounds->remove("sound/CLAP.WAV");
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        QWidget* parent = nullptr;
        lab::setErrorSink([&](const QString&) { parent = lab::errorBoxParent(); });
        { Quiz q; }
        lab::setErrorSink(nullptr);
        Form1->hide();
        QCOMPARE(parent, static_cast<QWidget*>(Form1));
    }

    // Without an audio device a sound plays silently: nothing waits, nothing
    // is reported, and every play starts again.
    void playingNeverWaitsOrComplains() {
        QStringList reports;
        lab::setErrorSink([&](const QString& t) { reports << t; });
        QObject owner;
        SoundPlayer p("sound/CLAP.WAV", "MediaPlayer1", &owner);
        QSignalSpy spy(&p, &SoundPlayer::started);
        p.play();
        p.play();
        QCOMPARE(spy.count(), 2);
        QApplication::processEvents();
        QVERIFY(reports.isEmpty());
    }

    void shippedSoundsAreWaves_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("clap") << "CLAP.WAV";
        QTest::newRow("glass") << "GLASS.WAV";
    }
    void shippedSoundsAreWaves() {
        QFETCH(QString, file);
        const QString path = QFINDTESTDATA("../../sound/" + file);
        QVERIFY(!path.isEmpty());
        const SoundPlayer::Wave w = SoundPlayer::readWaveFile(path);
        QCOMPARE(w.problem, QString());
        // About a second of 16-bit mono sound: the whole file but its header.
        QCOMPARE(w.bitsPerSample, 16);
        QCOMPARE(w.channels, 1);
        QCOMPARE(w.samples.size(), QFileInfo(path).size() - 44);
        QVERIFY(w.samples.size() / 2 > w.sampleRate / 2);
    }
};

// The child of the damaged-sound rows: the program's run of a test in the
// working folder it is started in, and its end.
int soundChild(int argc, char** argv) {
    QApplication app(argc, argv);
    StageFixture stage;
    stage.start();
    lab::setErrorSink([](const QString& t) { fputs(t.toUtf8().constData(), stdout); });
    {
        Quiz w;
        w.show();
        QCoreApplication::processEvents();
        playBothAndFinish(w);
        QCoreApplication::processEvents();
        if (w.isVisible()) return 3;
    }
    stage.stop();
    return 0;
}

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], "--sound-child") == 0) return soundChild(argc, argv);
    QApplication app(argc, argv);
    TestFrameTests t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}
#include "tst_testframe.moc"
