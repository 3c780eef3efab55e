// What reaches the journal from a run: every answer of the test windows as
// the student gave it, the results as the page shows them, a run left in
// the middle, and a journal that refuses the record.
#include "fcimagebtn.h"
#include "fclabel.h"
#include "fcshapebtn.h"
#include "journal.h"
#include "labpanel.h"
#include "mainwindow.h"
#include "part1window.h"
#include "runjournal.h"
#include "teststage.h"
#include "testutil.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

using Stage = TForm1::Stage;

namespace {

// Test part one answered through its controls: the steps of each question
// ("tick"/"click" names, "type" name text, "place" captions, "accept").
void act(Tpart1& w, const QString& script) {
    for (const QString& step : script.split(';', Qt::SkipEmptyParts)) {
        const QStringList a = step.trimmed().split(' ', Qt::SkipEmptyParts);
        if (a[0] == "click") {
            for (int i = 1; i < a.size(); ++i) tu::click(w.findChild<QWidget*>(a[i]));
        } else if (a[0] == "type") {
            tu::typeText(w.findChild<QLineEdit*>(a[1]), a[2]);
        } else if (a[0] == "place") {
            const QVector<FcShapeBtn*> cells = w.slots9();
            for (int i = 1; i < a.size(); ++i)
                for (FcLabel* l : w.Panel9->findChildren<FcLabel*>())
                    if (l->caption() == a[i]) {
                        tu::click(l);
                        tu::click(cells[i - 1]);
                        break;
                    }
        } else {   // accept: the question's "Принять"
            const char* names[] = {"", "fcImageBtn1", "", "", "fcImageBtn2", "fcImageBtn3", "",
                                   "fcImageBtn4", "fcImageBtn5", "fcImageBtn6", "fcImageBtn7"};
            tu::click(w.findChild<FcImageBtn*>(names[w.QuestionNo]));
        }
    }
    QVERIFY(w.Timer1->isActive());
    w.Timer1Timer();
    tu::click(w.Button1);
}

// Each question's answer and what the journal must read of it.
struct Step { const char* script; const char* given; bool right; };
const Step kPart1[] = {
    {"click CheckBox1 CheckBox4; accept", "Физический, Сетевой", false},
    {"click fcShapeBtn2", "MTP-2 (Q.703) (Сигнальные терминалы типа ST2, SILT, ...)", true},
    {"click Image3", "Сигнальная единица с полями F, CK, SF, X, LI, FIB, FSN, BIB, BSN, F", false},
    {"type Edit1 MSU; type Edit2 LSSU; type Edit3 FISU; accept", "MSU, LSSU, FISU", true},
    {"accept", "", false},
    {"click fcButtonGroup1fcShapeBtn1", nullptr, false},
    {"type Edit4 1; type Edit5 1; type Edit6 0; type Edit7 1; type Edit8 0; type Edit9 1; accept", "1, 1, 0, 1, 0, 1", true},
    {"click CheckBox11; accept", nullptr, true},
    {"place F CK SIO; accept", "F, CK, SIO, ?, ?, ?, ?, ?, ?, ?", false},
    {"type Edit10 85; accept", "85", true},
};

} // namespace

class TestRunJournal : public QObject {
    Q_OBJECT
    QTemporaryDir tmp;
    QString dir;
    SoundFolder* sounds = nullptr;

    // The main window with test part one real and the other stages skipped.
    struct Lab {
        TForm1 form;
        Lab() {
            form.openStage = [this](Stage s) {
                if (s != Stage::Part1) return;
                Tpart1 w;
                w.show();
                for (const Step& step : kPart1) act(w, QString::fromUtf8(step.script));
            };
            form.show();
        }
        void click(const char* name) { tu::click(tu::find<QWidget>(&form, name)); }
        void registerStudent() {
            click("fcImageBtn1");
            tu::typeText(form.Edit1(), QStringLiteral("Ким"));
            tu::typeText(form.Edit2(), QStringLiteral("С-41"));
            click("fcImageBtn2");
        }
    };

private slots:
    void initTestCase() {
        lab::registerLabFonts();
        QApplication::setFont(lab::defaultFont());
        qputenv("XDG_DATA_HOME", tmp.filePath(QStringLiteral("home-data")).toUtf8());
        sounds = new SoundFolder;
    }
    void cleanupTestCase() { delete sounds; }
    void init() {
        static int n = 0;
        dir = tmp.filePath(QStringLiteral("journal%1").arg(++n));
        qputenv("SS7LABS_JOURNAL", dir.toUtf8());
    }

    void runIsRecordedAnswerByAnswer() {
        {
            Lab lab;
            lab.registerStudent();
            lab.click("fcImageBtn3");   // test part one
            lab.click("fcImageBtn4");
            lab.click("fcImageBtn5");
            lab.click("fcImageBtn6");   // results
            QVERIFY(tu::find<QLabel>(&lab.form, "LabelJournal")->isHidden());
        }
        const journal::Contents c = journal::read(dir);
        QCOMPARE(c.records.size(), 1);
        const journal::Record& r = c.records.first();
        QCOMPARE(r.program, QStringLiteral("isuplab"));
        QCOMPARE(r.surname, QStringLiteral("Ким"));
        QCOMPARE(r.group, QStringLiteral("С-41"));
        QVERIFY(r.finished);
        QCOMPARE(r.asked, 30);
        const int right = int(std::count_if(std::begin(kPart1), std::end(kPart1), [](const Step& s) { return s.right; }));
        QCOMPARE(r.right, right);
        QCOMPARE(r.grade, TForm1::Grade(right));
        QCOMPARE(r.answers.size(), 10);
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(r.answers[i].right, kPart1[i].right);
            if (kPart1[i].given) QCOMPARE(r.answers[i].given, QString::fromUtf8(kPart1[i].given));
            QVERIFY2(!r.answers[i].asked.isEmpty(), qPrintable(QString::number(i + 1)));
        }
        QCOMPARE(r.answers[0].asked, QStringLiteral("Вопрос : Каким уровням ЭМВОС соответствуют уровни подсистемы "
                                                    "передачи сообщений МТР ?"));
    }

    void programClosedMidRunIsRecordedUnfinished() {
        {
            Lab lab;
            lab.registerStudent();
            lab.click("fcImageBtn3");
        }   // the program ends before the results
        const journal::Contents c = journal::read(dir);
        QCOMPARE(c.records.size(), 1);
        QVERIFY(!c.records.first().finished);
        QCOMPARE(c.records.first().answers.size(), 10);
        QCOMPARE(c.records.first().asked, 10);
    }

    void refusedJournalIsSaidOnTheResultsPage() {
        QFile plain(tmp.filePath(QStringLiteral("plain")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        qputenv("SS7LABS_JOURNAL", (plain.fileName() + QStringLiteral("/journal")).toUtf8());
        Lab lab;
        lab.registerStudent();
        lab.click("fcImageBtn3");
        lab.click("fcImageBtn4");
        lab.click("fcImageBtn5");
        lab.click("fcImageBtn6");
        auto* note = tu::find<QLabel>(&lab.form, "LabelJournal");
        QVERIFY(note->isVisible());
        QVERIFY2(note->text().contains(QDir::toNativeSeparators(journal::localFolder())), qPrintable(note->text()));
        QCOMPARE(journal::read(journal::localFolder()).records.last().surname, QStringLiteral("Ким"));
        // The results can still go on paper.
        QVERIFY(tu::find<QWidget>(&lab.form, "ButtonPrint")->isVisible());
        QVERIFY(tu::find<QWidget>(&lab.form, "ButtonPdf")->isVisible());
    }
};

QTEST_MAIN(TestRunJournal)
#include "tst_journal.moc"
