// What reaches the journal from a test: a finished test whole, a test left
// before its end marked so, and a journal that refuses the record.
#include "forms.h"
#include "hellowindow.h"
#include "journal.h"
#include "menuwindow.h"
#include "questionbank.h"
#include "resultprint.h"
#include "resultwindow.h"
#include "testutil.h"
#include "testwindow.h"
#include "upperedit.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <algorithm>

class TestJournalRecords : public QObject {
    Q_OBJECT
    QTemporaryDir tmp;
    QString dir;

private slots:
    void initTestCase() {
        tu::setUpProgram();
        qputenv("XDG_DATA_HOME", tmp.filePath(QStringLiteral("home-data")).toUtf8());
    }
    void init() {
        static int n = 0;
        dir = tmp.filePath(QStringLiteral("journal%1").arg(++n));
        qputenv("SS7LABS_JOURNAL", dir.toUtf8());
    }
    void cleanup() { tu::tearDownProgram(); }

    void finishedTestIsRecordedAndPrintable() {
        tu::registerStudent(2, QStringLiteral("сидоров"), QStringLiteral("ИКТ-1"));
        tu::runTest(27, 65);
        const journal::Contents c = journal::read(dir);
        QVERIFY(c.warnings.isEmpty());
        QCOMPARE(c.records.size(), 1);
        const journal::Record& r = c.records.first();
        QCOMPARE(r.program, QStringLiteral("mtp2labs"));
        QCOMPARE(r.work, QStringLiteral("Фазирование"));
        QCOMPARE(r.surname, FormHello->EditSoname->text());
        QCOMPARE(r.group, FormHello->EditGroup->text());
        QVERIFY(r.finished);
        // As the result window shows them.
        QCOMPARE(QString::number(r.asked), FormOzenka->LabelVopros->text());
        QCOMPARE(QString::number(r.right), FormOzenka->LabelVerno->text());
        QCOMPARE(r.grade, FormOzenka->LabelResult->text());
        QCOMPARE(r.answers.size(), 30);
        QCOMPARE(std::count_if(r.answers.cbegin(), r.answers.cend(), [](const journal::Answer& a) { return a.right; }),
                 27);
        // Question 0 comes first, as the student read it.
        QCOMPARE(r.answers.first().asked, shownText(bankForWork(QStringLiteral("2"))->at(0).vopros));
        QVERIFY(r.start <= r.end);
        QVERIFY(FormOzenka->LabelJournal->isHidden());

        // "Сохранить PDF" writes the result on the page.
        const QString pdf = tmp.filePath(QStringLiteral("result.pdf"));
        journal::choosePdfPath = [&](QWidget*, const QString&) { return pdf; };
        FormOzenka->show();
        QVERIFY(FormOzenka->ButtonPdf->isEnabled());
        QTest::mouseClick(FormOzenka->ButtonPdf, Qt::LeftButton);
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().startsWith("%PDF"));
    }

    void testLeftBeforeItsEndIsRecordedUnfinished() {
        tu::registerStudent(4);
        tu::click(FormMenu->ToolButton2);
        QVERIFY(FormTest2->isVisible());
        for (bool right : {true, false, true}) tu::answer(right);
        FormTest2->close();
        const journal::Contents c = journal::read(dir);
        QCOMPARE(c.records.size(), 1);
        const journal::Record& r = c.records.first();
        QVERIFY(!r.finished);
        QCOMPARE(r.asked, 3);
        QCOMPARE(r.right, 2);
        QCOMPARE(r.answers.size(), 3);
        // The result window keeps what it had: nothing was finished.
        QCOMPARE(FormOzenka->LabelVopros->text(), QStringLiteral("0"));
        QVERIFY(!FormOzenka->ButtonPrint->isEnabled());
    }

    void refusedJournalIsSaidOnTheResultWindow() {
        QFile plain(tmp.filePath(QStringLiteral("plain")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        qputenv("SS7LABS_JOURNAL", (plain.fileName() + QStringLiteral("/journal")).toUtf8());
        tu::registerStudent(1);
        tu::runTest(10);
        FormOzenka->show();
        QVERIFY(FormOzenka->LabelJournal->isVisible());
        const QString kept = QDir::toNativeSeparators(journal::localFolder());
        QVERIFY2(FormOzenka->LabelJournal->text().contains(kept), qPrintable(FormOzenka->LabelJournal->text()));
        const journal::Contents c = journal::read(journal::localFolder());
        QVERIFY(!c.records.isEmpty());
        QCOMPARE(c.records.last().right, 10);
    }
};

QTEST_MAIN(TestJournalRecords)
#include "tst_journal.moc"
