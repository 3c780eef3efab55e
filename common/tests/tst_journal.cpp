// The journal of results: records written whole and read back, many writers
// in one folder, torn lines, folders that refuse a record, the exports.
#include "journal.h"
#include "journalexport.h"
#include "journalwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using journal::Record;

namespace {

Record sample(const QString& surname, const QString& group, int right, const QString& work = QStringLiteral("Фазирование")) {
    Record r;
    r.program = QStringLiteral("mtp2labs");
    r.work = work;
    r.surname = surname;
    r.group = group;
    r.start = QDateTime(QDate(2026, 12, 17), QTime(10, 0, 5));
    r.end = r.start.addSecs(65 + right);
    r.asked = 30;
    r.right = right;
    r.grade = QString::number(right > 26 ? 5 : 2);
    r.answers = {{QStringLiteral("Сколько бит в поле \"FSN\"?\r\nОтвет, числом"), QStringLiteral("7"), true},
                 {QStringLiteral("Что такое ПЦП, ЗНСЕ?"), QStringLiteral("a,b;\tc"), false}};
    return r;
}

QString todaysFile(const QString& dir) {
    return dir + QStringLiteral("/%1_%2.jsonl").arg(journal::pcName(), QDate::currentDate().toString(Qt::ISODate));
}

// A place where nothing can be made, even by root: under a regular file.
QString underAFile(const QTemporaryDir& tmp) {
    QFile f(tmp.filePath(QStringLiteral("plain-file")));
    if (!f.exists()) {
        f.open(QIODevice::WriteOnly);
        f.write("x");
    }
    return f.fileName() + QStringLiteral("/journal");
}

} // namespace

class TestJournal : public QObject {
    Q_OBJECT
    QTemporaryDir tmp;

private slots:
    void init() {
        // The fallback folders of a refused record: never the real home.
        qputenv("XDG_DATA_HOME", tmp.filePath(QStringLiteral("data")).toUtf8());
        qputenv("TMPDIR", tmp.filePath(QStringLiteral("tmp")).toUtf8());
        QDir(tmp.path()).mkpath(QStringLiteral("tmp"));
    }

    void recordsComeBackAsWritten() {
        const QString dir = tmp.filePath(QStringLiteral("roundtrip"));
        const QList<Record> written{sample(QStringLiteral("Иванов "), QStringLiteral("ИКТ-21"), 28),
                                    sample(QStringLiteral(""), QStringLiteral(""), 0)};
        for (const Record& r : written) {
            QVERIFY(!journal::toLine(r).contains('\n'));
            const journal::Written w = journal::write(r, dir);
            QVERIFY2(w.recorded, qPrintable(w.problem));
            QCOMPARE(w.file, todaysFile(dir));
            QVERIFY(journal::notice(w).isEmpty());
        }
        const journal::Contents c = journal::read(dir);
        QVERIFY(c.warnings.isEmpty());
        QCOMPARE(c.records.size(), 2);
        for (int i = 0; i < 2; ++i) {
            Record expected = written[i];
            expected.pc = journal::pcName();
            QCOMPARE(c.records[i], expected);
        }
    }

    void tornLastLineIsSkippedAndNothingElse() {
        const QString dir = tmp.filePath(QStringLiteral("torn"));
        journal::write(sample(QStringLiteral("Первый"), QStringLiteral("A"), 1), dir);
        journal::write(sample(QStringLiteral("Второй"), QStringLiteral("A"), 2), dir);
        // The power fails halfway through the third record.
        const QByteArray third = journal::toLine(sample(QStringLiteral("Третий"), QStringLiteral("A"), 3));
        QFile f(todaysFile(dir));
        QVERIFY(f.open(QIODevice::Append));
        f.write(third.left(third.size() / 2));
        f.close();

        journal::Contents c = journal::read(dir);
        QCOMPARE(c.records.size(), 2);
        QCOMPARE(c.warnings.size(), 1);
        QVERIFY(c.warnings.first().contains(QStringLiteral("строка 3")));

        // The PC comes back up: the next record is not glued to the torn one.
        journal::write(sample(QStringLiteral("Четвёртый"), QStringLiteral("A"), 4), dir);
        c = journal::read(dir);
        QStringList names;
        for (const Record& r : c.records) names << r.surname;
        QCOMPARE(names, QStringList({QStringLiteral("Первый"), QStringLiteral("Второй"), QStringLiteral("Четвёртый")}));
        QCOMPARE(c.warnings.size(), 1);
    }

    void twoProcessesWriteOneFolderAtOnce() {
        const QString dir = tmp.filePath(QStringLiteral("shared"));
        const int each = 200;
        QProcess a, b;
        for (auto [p, tag] : {std::pair{&a, "A"}, std::pair{&b, "B"}})
            p->start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--write"), dir, QString::number(each), QLatin1String(tag)});
        for (QProcess* p : {&a, &b}) {
            QVERIFY(p->waitForFinished(120000));
            QCOMPARE(p->exitCode(), 0);
        }
        const journal::Contents c = journal::read(dir);
        QVERIFY2(c.warnings.isEmpty(), qPrintable(c.warnings.join('\n')));
        QCOMPARE(c.records.size(), 2 * each);
        // Each writer's records all there, whole, in the order it wrote them.
        for (const char* tag : {"A", "B"}) {
            int next = 0;
            for (const Record& r : c.records) {
                if (r.group != QLatin1String(tag)) continue;
                QCOMPARE(r.surname, QStringLiteral("Студент %1").arg(next++));
                QCOMPARE(r.answers.size(), 30);
            }
            QCOMPARE(next, each);
        }
    }

    void refusedRecordIsKeptAndSaidWhere_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("folder that cannot be made") << "under-file";
        QTest::newRow("file that cannot be opened") << "file-is-folder";
        QTest::newRow("disk full") << "dev-full";
    }
    void refusedRecordIsKeptAndSaidWhere() {
        QFETCH(QString, how);
        QString dir = tmp.filePath(QStringLiteral("refusing-") + how);
        if (how == QLatin1String("under-file")) {
            dir = underAFile(tmp);
        } else if (how == QLatin1String("file-is-folder")) {
            QVERIFY(QDir().mkpath(todaysFile(dir)));
        } else {
            if (!QFile::exists(QStringLiteral("/dev/full"))) QSKIP("no /dev/full here");
            QVERIFY(QDir().mkpath(dir));
            QVERIFY(QFile::link(QStringLiteral("/dev/full"), todaysFile(dir)));
        }
        const Record r = sample(QStringLiteral("Петров"), QStringLiteral("Б-1"), 20);
        const journal::Written w = journal::write(r, dir);
        QVERIFY(!w.recorded);
        QVERIFY(!w.problem.isEmpty());
        // Kept in the student's own data folder, and the page says so.
        QCOMPARE(w.file, todaysFile(journal::localFolder()));
        QVERIFY(journal::notice(w).contains(QDir::toNativeSeparators(w.file)));
        const journal::Contents kept = journal::read(journal::localFolder());
        QVERIFY(!kept.records.isEmpty());
        QCOMPARE(kept.records.last().surname, r.surname);
        QFile::remove(w.file);
    }

    void recordThatNoFolderTakesIsSaidToBeOnScreenOnly() {
        qputenv("XDG_DATA_HOME", underAFile(tmp).toUtf8());
        qputenv("TMPDIR", underAFile(tmp).toUtf8());
        const journal::Written w = journal::write(sample(QStringLiteral("Сидоров"), QStringLiteral("В"), 5), underAFile(tmp));
        QVERIFY(!w.recorded);
        QVERIFY2(w.file.isEmpty(), qPrintable(w.file));
        QVERIFY(journal::notice(w).contains(QStringLiteral("только на этом экране")));
    }

    void folderIsChosenByEnvironmentThenSystemSettings() {
        QTemporaryDir etc;
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, etc.path());
        {
            QSettings s(QSettings::SystemScope, QStringLiteral("ss7labs"));
            s.setValue(QStringLiteral("journal/folder"), QStringLiteral("/mnt/класс/журнал"));
        }
        QVERIFY2(QFile::exists(etc.filePath(QStringLiteral("ss7labs.conf"))),
                 qPrintable(QSettings(QSettings::SystemScope, QStringLiteral("ss7labs")).fileName()));
        const QByteArray saved = qgetenv("SS7LABS_JOURNAL");
        qputenv("SS7LABS_JOURNAL", "/srv/share");
        QCOMPARE(journal::folder(), QStringLiteral("/srv/share"));
        qunsetenv("SS7LABS_JOURNAL");
        QCOMPARE(journal::folder(), QStringLiteral("/mnt/класс/журнал"));
        QFile::remove(etc.filePath(QStringLiteral("ss7labs.conf")));
        QCOMPARE(journal::folder(), tmp.filePath(QStringLiteral("data")) + QStringLiteral("/ss7labs"));
        qputenv("SS7LABS_JOURNAL", saved);
    }

    void csvKeepsCyrillicQuotesAndCommas() {
        Record r = sample(QStringLiteral("Щукин, \"младший\""), QStringLiteral("ЁЖ-1"), 27);
        const QByteArray csv = journal::toCsv({r});
        QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
        const QString text = QString::fromUtf8(csv.mid(3));
        const QStringList lines = text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[0].startsWith(QStringLiteral("\"Программа\",\"Работа\",\"Фамилия\",\"Группа\"")));
        QVERIFY(lines[1].contains(QStringLiteral("\"Щукин, \"\"младший\"\"\",\"ЁЖ-1\"")));
        QVERIFY(lines[1].contains(QStringLiteral("\"17.12.2026\",\"10:00\",\"10:01\",\"1:32\",\"30\",\"27\",\"5\"")));
    }

    void windowFiltersSortsShowsAnswersAndExports() {
        const QString dir = tmp.filePath(QStringLiteral("window"));
        journal::write(sample(QStringLiteral("Антонов"), QStringLiteral("Г1"), 28), dir);
        journal::write(sample(QStringLiteral("Борисов"), QStringLiteral("Г2"), 10, QStringLiteral("ПЦП")), dir);
        Record left = sample(QStringLiteral("Власов"), QStringLiteral("Г1"), 3);
        left.finished = false;
        journal::write(left, dir);
        QFile torn(todaysFile(dir));
        QVERIFY(torn.open(QIODevice::Append));
        torn.write("{\"program\":\"mtp2");
        torn.close();

        JournalWindow w(dir);
        w.show();
        QCOMPARE(w.table->model()->rowCount(), 3);
        QVERIFY(w.status->text().contains(QStringLiteral("Пропущено повреждённых строк: 1")));

        w.groupFilter->setCurrentText(QStringLiteral("Г1"));
        QCOMPARE(w.shownRecords().size(), 2);
        w.table->sortByColumn(9, Qt::AscendingOrder);   // "Верно"
        QCOMPARE(w.shownRecords().first().surname, QStringLiteral("Власов"));
        QCOMPARE(w.shownRecords().first().finished, false);
        w.workFilter->setCurrentText(QStringLiteral("ПЦП"));
        QCOMPARE(w.shownRecords().size(), 0);
        w.groupFilter->setCurrentIndex(0);
        QCOMPARE(w.shownRecords().size(), 1);
        QCOMPARE(w.shownRecords().first().surname, QStringLiteral("Борисов"));

        w.table->selectRow(0);
        QCOMPARE(w.answers->rowCount(), 2);
        QCOMPARE(w.answers->item(1, 2)->text(), QStringLiteral("a,b;\tc"));
        QCOMPARE(w.answers->item(1, 3)->text(), QStringLiteral("неверно"));

        // The exports take the rows on screen.
        QString asked;
        w.chooseSavePath = [&](const QString&, const QString&, const QString& suggested) {
            asked = suggested;
            return tmp.filePath(suggested);
        };
        QTest::mouseClick(w.csvButton, Qt::LeftButton);
        QFile csv(tmp.filePath(asked));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(csv.readAll());
        QVERIFY(text.contains(QStringLiteral("Борисов")));
        QVERIFY(!text.contains(QStringLiteral("Антонов")));
        QTest::mouseClick(w.pdfButton, Qt::LeftButton);
        QFile pdf(tmp.filePath(asked));
        QVERIFY(asked.endsWith(QStringLiteral(".pdf")));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.readAll().startsWith("%PDF"));
    }

    void resultSheetIsOnePageWhateverTheAnswers() {
        Record r = sample(QStringLiteral("Дмитриев"), QStringLiteral("Д"), 15);
        r.answers.clear();
        for (int i = 0; i < 30; ++i)
            r.answers.append({QString(QStringLiteral("Очень длинный вопрос о сигнальных единицах ")).repeated(4),
                              QStringLiteral("ответ %1").arg(i), i % 2 == 0});
        const QString path = tmp.filePath(QStringLiteral("sheet.pdf"));
        QVERIFY(journal::writeResultPdf(r, path));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray pdf = f.readAll();
        QCOMPARE(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 1);
        QString problem;
        QVERIFY(!journal::writeResultPdf(r, underAFile(tmp) + QStringLiteral(".pdf"), &problem));
        QVERIFY(!problem.isEmpty());
    }
};

// Run as "--write DIR N TAG", the test is one of the writers of the
// two-process case: N records of group TAG, as fast as it can.
int main(int argc, char** argv) {
    if (argc == 5 && QByteArray(argv[1]) == "--write") {
        QCoreApplication app(argc, argv);
        const QString dir = QString::fromLocal8Bit(argv[2]);
        const int n = QByteArray(argv[3]).toInt();
        for (int i = 0; i < n; ++i) {
            Record r = sample(QStringLiteral("Студент %1").arg(i), QString::fromLatin1(argv[4]), i % 31);
            r.answers.clear();
            for (int q = 0; q < 30; ++q)
                r.answers.append({QStringLiteral("Вопрос %1 о звене сигнализации").arg(q), QStringLiteral("ответ"), q % 3 == 0});
            if (!journal::write(r, dir).recorded) return 1;
        }
        return 0;
    }
    QApplication app(argc, argv);
    TestJournal t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_journal.moc"
