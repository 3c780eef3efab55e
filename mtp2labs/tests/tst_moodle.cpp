// The question banks as Moodle XML, written by the program's own
// --export-moodle: well-formed, one category per work, every question of
// ours in the Moodle kind that asks it the same way with the same answers,
// and every picture a question refers to inside it.
#include "questionbank.h"
#include "questionillustrations.h"
#include "testwindow.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

struct Read {
    QString type, name, text;
    QStringList answers, fractions;
    QMap<QString, QByteArray> files;
};

// The questions of a Moodle XML file; the category questions carry their path as text.
QList<Read> parse(const QByteArray& xml, QString* error) {
    QList<Read> out;
    QXmlStreamReader x(xml);
    QStringList path;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            path << x.name().toString();
            if (x.name() == u"question") out.append({x.attributes().value("type").toString(), {}, {}, {}, {}, {}});
            else if (x.name() == u"answer" && path.value(path.size() - 2) == u"question")
                out.last().fractions << x.attributes().value("fraction").toString();
            else if (x.name() == u"file") {
                const QString name = x.attributes().value("name").toString();
                out.last().files[name] = QByteArray::fromBase64(x.readElementText().toLatin1());
            }
            else if (x.name() == u"text") {
                const QString t = x.readElementText();
                const QString in = path.value(path.size() - 2);
                if (in == u"name") out.last().name = t;
                else if (in == u"questiontext" || in == u"category") out.last().text = t;
                else if (in == u"answer" && path.value(path.size() - 3) == u"question") out.last().answers << t;
            }
            if (x.isEndElement()) path.removeLast();   // read to its end above
        } else if (x.isEndElement()) {
            path.removeLast();
        }
    }
    if (x.hasError()) *error = x.errorString();
    return out;
}

} // namespace

class TestMoodle : public QObject {
    Q_OBJECT
private slots:
    void banksGoToMoodleAsTheyAreAsked() {
        QTemporaryDir dir;
        QProcess p;
        p.start(QStringLiteral("./mtp2labs"), {QStringLiteral("--export-moodle"), dir.path()});
        QVERIFY(p.waitForFinished(120000));
        QCOMPARE(p.exitCode(), 0);
        QFile f(dir.filePath(QStringLiteral("mtp2labs.xml")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QString error;
        const QList<Read> read = parse(f.readAll(), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(read.size(), 4 * 55);

        static const QRegularExpression ref(QStringLiteral("@@PLUGINFILE@@/([^\"]+)\""));
        int at = 0;
        for (int work = 1; work <= 4; ++work) {
            const Read& cat = read[at++];
            QCOMPARE(cat.type, QStringLiteral("category"));
            QCOMPARE(cat.text, QStringLiteral("$course$/top/ОКС-7 МТР-2/Работа %1").arg(work));
            const Bank& bank = *bankForWork(QString::number(work));
            for (const vopr& q : bank) {
                const Read& m = read[at++];
                const QString where = m.name;
                QVERIFY2(m.text.contains(shownText(q.vopros).toHtmlEscaped().replace('\n', QStringLiteral("<br>"))),
                         qPrintable(where));
                if (kindOf(q) == QuestionKind::MultipleChoice) {
                    QCOMPARE(m.type, QStringLiteral("multichoice"));
                    QStringList options, right;
                    for (int i = 0; i < 7; ++i)
                        if (!q.varianty[i].isEmpty()) {
                            options << q.varianty[i].toHtmlEscaped();
                            if (q.verno[i]) right << q.varianty[i].toHtmlEscaped();
                        }
                    QCOMPARE(m.answers, options);
                    QStringList paid;
                    for (int i = 0; i < m.answers.size(); ++i)
                        if (m.fractions[i].toDouble() > 0) paid << m.answers[i];
                    QCOMPARE(paid, right);
                } else {
                    QVERIFY2(m.type == QLatin1String("shortanswer") || m.type == QLatin1String("numerical"),
                             qPrintable(where));
                    QStringList accepted;
                    for (const QString& a : q.otvet)
                        if (!a.isEmpty()) accepted << a;
                    QCOMPARE(m.answers, accepted);
                    for (const QString& fr : m.fractions) QCOMPARE(fr, QStringLiteral("100"));
                    if (m.type == QLatin1String("numerical"))
                        for (const QString& a : accepted) QVERIFY2(a.toInt() || a == QLatin1String("0"), qPrintable(where));
                }
                // A picture or scene of ours is in the question, whole; nothing
                // is referred to that is not there.
                QStringList refs;
                for (auto it = ref.globalMatch(m.text); it.hasNext();) refs << it.next().captured(1);
                const bool drawn = isRoutingPicture(q.image) || isLinksPicture(q.image) || isPcrScene(q.anima) ||
                                   isBasicScene(q.anima);
                QCOMPARE(refs.size(), drawn ? 1 : 0);
                QCOMPARE(QStringList(m.files.keys()), refs);
                for (const QString& r : refs) QVERIFY2(!QImage::fromData(m.files[r], "PNG").isNull(), qPrintable(where));
                QCOMPARE(m.text.contains(QStringLiteral("анимация")), isPcrScene(q.anima) || isBasicScene(q.anima));
            }
        }
    }

    void unwritableFolderFailsPlainly() {
        QTemporaryDir dir;
        QFile plain(dir.filePath(QStringLiteral("plain")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        QProcess p;
        p.start(QStringLiteral("./mtp2labs"), {QStringLiteral("--export-moodle"), plain.fileName() + QStringLiteral("/x")});
        QVERIFY(p.waitForFinished(120000));
        QCOMPARE(p.exitCode(), 1);
        QVERIFY(!p.readAllStandardError().isEmpty());
    }
};

QTEST_MAIN(TestMoodle)
#include "tst_moodle.moc"
