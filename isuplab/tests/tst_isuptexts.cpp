// The ISUP texts (reference pages and theory section two): every text fits
// the label that shows it, and every code a text quotes for a field of the
// course's captured messages means there what the message carries.
#include "labfonts.h"
#include "pagekit.h"
#include "parampages.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <QTest>

namespace {

// Codes are kept together on one line by no-break spaces; the checks read
// them as plain blanks.
QString plain(QString s) { return s.replace(QChar(0x00A0), QLatin1Char(' ')); }
QString teor2Raw(const QString& label) {
    return lab::resourceText(QStringLiteral(":/theory/texts/teor2/") + label + QStringLiteral(".txt"));
}
QString teor2(const QString& label) { return plain(teor2Raw(label)); }
QString ref(const char* label) { return plain(isupref::parameterText(label)); }

// The two messages of the course, as captured (message signal units without
// flags and check bits): the coding example and the message of the test.
const char* const ExampleMsu =
    "D7 C9 25 85 C1 64 00 38 03 00 01 01 48 00 0A 03 02 0A 08 83 90 93 25 22 89 28 0F "
    "0A 07 03 13 24 24 55 46 18 08 01 00 00";
const char* const TestMsu =
    "F4 DE 22 85 01 60 10 08 50 01 01 00 48 00 0A 03 02 0A 08 83 90 18 32 52 85 51 0F "
    "0A 07 03 13 83 21 46 48 22 00";

// An initial address message taken apart the way Q.763 lays it out.
struct Iam {
    QByteArray o;
    int li, si, dpc, opc, sls, cic, type, nci, fci1, fci2, cpc, tmr;
    QByteArray cdpn;                    // value of the called party number
    QMap<int, QByteArray> optional;     // name -> value
    int cdpnLength;                     // octets in the message, with the length octet

    explicit Iam(const char* hex) {
        o = QByteArray::fromHex(QByteArray(hex).replace(' ', ""));
        auto u = [this](int i) { return int(quint8(o.at(i))); };
        li = u(2) & 0x3F;
        si = u(3) & 0x0F;
        const quint32 label = quint32(u(4)) | quint32(u(5)) << 8 | quint32(u(6)) << 16 | quint32(u(7)) << 24;
        dpc = label & 0x3FFF;
        opc = (label >> 14) & 0x3FFF;
        sls = label >> 28;
        cic = u(8) | u(9) << 8;
        type = u(10);
        nci = u(11);
        fci1 = u(12);
        fci2 = u(13);
        cpc = u(14);
        tmr = u(15);
        const int cdpnAt = 16 + u(16);
        cdpn = o.mid(cdpnAt + 1, u(cdpnAt));
        cdpnLength = 1 + u(cdpnAt);
        for (int at = 17 + u(17); u(at) != 0; at += 2 + u(at + 1))
            optional.insert(u(at), o.mid(at + 2, u(at + 1)));
    }
};

QString bits(int value, int width) {
    QString s = QString::number(value, 2).rightJustified(width, QLatin1Char('0'));
    // Long codes are written in groups of four from the right: "000 0011".
    if (width > 4) s.insert(width - 4, QLatin1Char(' '));
    return s;
}

QString digits(const QByteArray& octets, bool* stop = nullptr) {
    QString d;
    if (stop) *stop = false;
    for (char c : octets)
        for (int nibble : {quint8(c) & 0x0F, quint8(c) >> 4}) {
            if (nibble == 0x0F) {
                if (stop) *stop = true;
                return d;
            }
            d += QString::number(nibble);
        }
    return d;
}

// The line of a text that describes a field: the first line containing `lead`.
QString fieldLine(const QString& text, const QString& lead) {
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (line.contains(lead)) return line;
    return QString();
}

// What the text says a value of a field means: in the field's line the words
// after "<value> — " up to the next ";".
QString meaning(const QString& text, const QString& lead, const QString& value) {
    const QString line = fieldLine(text, lead);
    QRegularExpression re(QStringLiteral("(?:^|: |; |\\s)") + QRegularExpression::escape(value) +
                          QStringLiteral("(?: \\([0-9A-F]{2}h\\))? — ([^;]*)"));
    const auto m = re.match(line);
    return m.hasMatch() ? m.captured(1) : QString();
}

struct Box {
    const char* label;
    int width, height;
    QFont font;
};

} // namespace

class TestIsupTexts : public QObject {
    Q_OBJECT
    Iam example{ExampleMsu};
    Iam test{TestMsu};

private slots:
    void initTestCase() { lab::registerLabFonts(); }

    // The two messages are the initial address messages the texts explain.
    void messagesAreWhatTheTextsSayTheyAre() {
        for (const Iam* m : {&example, &test}) {
            QCOMPARE(m->li, m->o.size() - 3);
            QCOMPARE(m->si, 0x5);   // ISUP
            QCOMPARE(m->type, 0x01);
            QCOMPARE(m->sls, m->cic & 0x0F);
        }
    }

    void theoryTextsFitTheirLabels() {
        const QFont sans = lab::font("MS Sans Serif", 13);
        const Box boxes[] = {
            {"Label1", 657, 433, sans},
            {"Label23", 695, 97, sans},
            {"Label5", 697, 89, lab::font("MS Sans Serif", 16)},
            {"Label7", 689, 137, sans},
            {"Label24", 705, 137, sans},
            {"Label25", 705, 188, sans},
            {"Label8", 689, 153, sans},
            {"Label3", 689, 129, sans},
            {"Label15", 537, 105, sans},
            {"Label29", 601, 137, sans},
            {"Label30", 641, 113, sans},
            {"Label31", 569, 121, sans},
            {"Label46", 649, 369, sans},
            {"Label47", 637, 400, sans},
            {"Label51", 649, 329, sans},
            {"Label52", 649, 393, sans},
            // The help text stays inside its frame, which ends 8 pixels above
            // the label's bottom.
            {"Label22", 593, 425, lab::font("Times New Roman", 21, true)},
        };
        QStringList over;
        for (const Box& b : boxes) {
            const QString text = teor2Raw(QLatin1String(b.label));
            QVERIFY2(text.size() > 150, b.label);
            const int need = QFontMetrics(b.font)
                                 .boundingRect(QRect(0, 0, b.width, 10000), Qt::TextWordWrap | Qt::AlignLeft, text)
                                 .height();
            if (need > b.height) over << QStringLiteral("%1 needs %2 of %3").arg(b.label).arg(need).arg(b.height);
        }
        QVERIFY2(over.isEmpty(), qPrintable(over.join(QStringLiteral("; "))));
    }

    // Wherever a text gives a code both in bits and in hex, or a cause value
    // both in decimal and in bits, the two agree.
    void codesAgreeWithThemselves() {
        QStringList texts;
        for (const char* l : {"Label16", "Label17", "Label18", "Label21", "Label26", "Label28", "Label27"})
            texts << ref(l);
        for (const char* l : {"Label3", "Label8", "Label15", "Label29", "Label30", "Label31", "Label46",
                              "Label47", "Label51", "Label52"})
            texts << teor2(QLatin1String(l));
        const QRegularExpression hex(QStringLiteral("\\b([01]{4}) ([01]{4}) \\(([0-9A-F]{2})h\\)"));
        const QRegularExpression cause(QStringLiteral("\\b(\\d{1,3}) \\(([01]{3}) ([01]{4})\\)"));
        int pairs = 0, causes = 0;
        for (const QString& t : texts) {
            for (auto it = hex.globalMatch(t); it.hasNext();) {
                const auto m = it.next();
                QCOMPARE((m.captured(1) + m.captured(2)).toInt(nullptr, 2), m.captured(3).toInt(nullptr, 16));
                ++pairs;
            }
            for (auto it = cause.globalMatch(t); it.hasNext();) {
                const auto m = it.next();
                QCOMPARE((m.captured(2) + m.captured(3)).toInt(nullptr, 2), m.captured(1).toInt());
                ++causes;
            }
        }
        // Both forms are really used (a changed notation must not silently
        // switch the check off).
        QVERIFY(pairs >= 20);
        QVERIFY(causes >= 40);
    }

    // The codes of the message types (Q.763, table 4) in the message texts;
    // the one of the IAM as both messages carry it.
    void messageTypeCodes_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("mnemonic");
        QTest::addColumn<int>("code");
        QTest::newRow("IAM") << "Label3" << "IAM" << example.type;
        QTest::newRow("ACM") << "Label15" << "ACM" << 0x06;
        QTest::newRow("ANM") << "Label29" << "ANM" << 0x09;
        QTest::newRow("REL") << "Label30" << "REL" << 0x0C;
        QTest::newRow("RLC") << "Label31" << "RLC" << 0x10;
    }
    void messageTypeCodes() {
        QFETCH(QString, label);
        QFETCH(QString, mnemonic);
        QFETCH(int, code);
        const QString text = teor2(label);
        QVERIFY(text.contains(mnemonic));
        QVERIFY2(text.contains(QStringLiteral("код ") + bits(code, 8)), qPrintable(bits(code, 8)));
    }

    // Parameter names (Q.763, table 5): those of the optional parameters as
    // the example message carries them, the others from the table.
    void parameterNames_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("name");
        const QList<int> carried = example.optional.keys();
        QCOMPARE(carried, (QList<int>{0x08, 0x0A}));
        QTest::newRow("calling party number") << ref("Label26") << carried.at(1);
        QTest::newRow("optional forward call ind.") << ref("Label27") << carried.at(0);
        QTest::newRow("forward call ind.") << ref("Label16") << 0x07;
        QTest::newRow("calling party's category") << ref("Label17") << 0x09;
        QTest::newRow("transmission medium req.") << ref("Label18") << 0x02;
        QTest::newRow("called party number") << ref("Label21") << 0x04;
        QTest::newRow("nature of connection ind.") << ref("Label28") << 0x06;
        QTest::newRow("backward call ind.") << teor2("Label46") << 0x11;
        QTest::newRow("cause indicators") << teor2("Label51") << 0x12;
    }
    void parameterNames() {
        QFETCH(QString, text);
        QFETCH(int, name);
        const QString first = text.section(QLatin1Char('\n'), 0, 0);
        const QString code = bits(name, 8) + QStringLiteral(" (%1h)").arg(name, 2, 16, QLatin1Char('0')).toUpper()
                                                 .replace(QLatin1String("H)"), QLatin1String("h)"));
        QVERIFY2(first.contains(code), qPrintable(code));
    }

    // Field by field: what the texts say the values of both messages mean.
    void fieldsOfTheMessages_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("lead");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("means");
        const QString nci = ref("Label28"), fci = ref("Label16"), cpc = ref("Label17"), tmr = ref("Label18"),
                      cd = ref("Label21"), cg = ref("Label26"), ofci = ref("Label27");
        for (const Iam* m : {&example, &test}) {
            const char* which = m == &example ? "example " : "test ";
            // One row: the text, the lead of the field's line, the value, the meaning.
            struct Row {
                QString tag;
                void operator()(const QString& text, const QString& lead, const QString& value,
                                const QString& means) const {
                    QTest::newRow(qPrintable(tag)) << text << lead << value << means;
                }
            };
            auto row = [which](const char* field) { return Row{QLatin1String(which) + QLatin1String(field)}; };
            const int ba = m->nci & 3, dc = (m->nci >> 2) & 3, e = (m->nci >> 4) & 1;
            row("NCI satellite")(nci, "Биты BA", bits(ba, 2), QString(ba == 0 ? "спутниковых каналов в соединении нет" : "один спутниковый канал"));
            row("NCI continuity")(nci, "Биты DC", bits(dc, 2), QStringLiteral("не требуется"));
            row("NCI echo")(nci, "Бит E", bits(e, 1), QStringLiteral("не включено"));
            QCOMPARE(dc, 0);
            QCOMPARE(e, 0);
            const int f = m->fci1, g = m->fci2;
            row("FCI A")(fci, "Бит A —", bits(f & 1, 1), QStringLiteral("национальный"));
            row("FCI CB")(fci, "Биты CB", bits((f >> 1) & 3, 2), QStringLiteral("недоступен"));
            row("FCI D")(fci, "Бит D", bits((f >> 3) & 1, 1), QStringLiteral("встретилось взаимодействие"));
            row("FCI E")(fci, "Бит E", bits((f >> 4) & 1, 1), QStringLiteral("сквозной информации нет"));
            row("FCI F")(fci, "Бит F", bits((f >> 5) & 1, 1), QStringLiteral("не на всем пути"));
            row("FCI HG")(fci, "Биты HG", bits((f >> 6) & 3, 2), QStringLiteral("не требуется на всем пути"));
            row("FCI I")(fci, "Бит I", bits(g & 1, 1), QStringLiteral("исходящий доступ не ЦСИС"));
            row("FCI KJ")(fci, "Биты KJ", bits((g >> 1) & 3, 2), QStringLiteral("нет указаний"));
            QCOMPARE(g >> 3, 0);   // L spare, M-P national: nothing to explain
            row("CPC")(cpc, bits(m->cpc, 8), bits(m->cpc, 8), QStringLiteral("обычный абонент"));
            row("TMR")(tmr, bits(m->tmr, 8), bits(m->tmr, 8), QStringLiteral("аудио 3,1 кГц"));
            const int c1 = quint8(m->cdpn.at(0)), c2 = quint8(m->cdpn.at(1));
            row("CdPN O/E")(cd, "Октет 1, бит H", bits(c1 >> 7, 1), QStringLiteral("нечетное число"));
            row("CdPN NAI")(cd, "Октет 1, биты G–A", bits(c1 & 0x7F, 7), QStringLiteral("национальный (значащий) номер"));
            row("CdPN INN")(cd, "Октет 2, бит H", bits(c2 >> 7, 1), QStringLiteral("не разрешена"));
            row("CdPN NPI")(cd, "Октет 2, биты G–E", bits((c2 >> 4) & 7, 3), QStringLiteral("план нумерации ЦСИС (E.164)"));
            const int last = quint8(m->cdpn.back());
            row("CdPN ST")(cd, "Коды сигналов", bits(last & 0x0F, 4), QStringLiteral("ST"));
            row("CdPN filler")(cd, "заполнитель", bits(last >> 4, 4), QString());
            const QByteArray cgpn = m->optional.value(0x0A);
            const int g1 = quint8(cgpn.at(0)), g2 = quint8(cgpn.at(1));
            row("CgPN O/E")(cg, "Октет 1, бит H", bits(g1 >> 7, 1), QStringLiteral("четное число"));
            row("CgPN NAI")(cg, "Октет 1, биты G–A", bits(g1 & 0x7F, 7), QStringLiteral("национальный (значащий) номер"));
            row("CgPN NI")(cg, "Октет 2, бит H", bits(g2 >> 7, 1), QStringLiteral("номер полный"));
            row("CgPN NPI")(cg, "Октет 2, биты G–E", bits((g2 >> 4) & 7, 3), QStringLiteral("план нумерации ЦСИС (E.164)"));
            row("CgPN APRI")(cg, "Октет 2, биты DC", bits((g2 >> 2) & 3, 2), QStringLiteral("представление разрешено"));
            row("CgPN SI")(cg, "Октет 2, биты BA", bits(g2 & 3, 2), QStringLiteral("предоставлен сетью"));
            if (m->optional.contains(0x08)) {
                const int o = quint8(m->optional.value(0x08).at(0));
                row("OFCI CUG")(ofci, "Биты BA", bits(o & 3, 2), QStringLiteral("вызов вне CUG"));
                row("OFCI segmentation")(ofci, "Бит C", bits((o >> 2) & 1, 1), QStringLiteral("дополнительной информации не будет"));
                row("OFCI CLI request")(ofci, "Бит H", bits(o >> 7, 1), QStringLiteral("не запрашивается"));
            }
        }
    }
    void fieldsOfTheMessages() {
        QFETCH(QString, text);
        QFETCH(QString, lead);
        QFETCH(QString, value);
        QFETCH(QString, means);
        QVERIFY2(!fieldLine(text, lead).isEmpty(), qPrintable(lead));
        if (means.isEmpty()) {
            // The filler is named with its code, not explained as a value.
            QVERIFY(fieldLine(text, lead).contains(value));
            return;
        }
        const QString said = meaning(text, lead, value);
        QVERIFY2(said.contains(means), qPrintable(lead + ' ' + value + ": \"" + said + "\""));
    }

    // The worked examples in the texts: the octets they quote are those of
    // the coding example, and what they decode matches the decoder.
    void workedExamples() {
        const QString hex = QString::fromLatin1(ExampleMsu);
        bool stop = false;
        const QString called = digits(example.cdpn.mid(2), &stop);
        QVERIFY(stop);
        // ST is an address signal too: it counts for the odd/even indicator.
        QCOMPARE((called.size() + 1) % 2 == 1, (quint8(example.cdpn.at(0)) >> 7) == 1);
        const QString cd = fieldLine(ref("Label21"), "Пример");
        QVERIFY(hex.contains(cd.section(QStringLiteral("Пример: "), 1).section(QStringLiteral(" —"), 0, 0)));
        QVERIFY(cd.contains(called));
        QVERIFY(example.cdpnLength >= 4 && example.cdpnLength <= 11);
        QVERIFY(test.cdpnLength >= 4 && test.cdpnLength <= 11);
        QVERIFY(ref("Label21").contains(QStringLiteral("от 4 до 11 октетов")));

        const QByteArray cgpn = example.optional.value(0x0A);
        const QString cg = fieldLine(ref("Label26"), "Пример");
        QVERIFY(hex.contains(cg.section(QStringLiteral("Пример: "), 1).section(QStringLiteral(" —"), 0, 0)));
        QVERIFY(cg.contains(digits(cgpn.mid(2))));
        QVERIFY(cg.contains(QStringLiteral("длина %1").arg(cgpn.size())));

        QVERIFY(fieldLine(ref("Label16"), "Пример").contains(QStringLiteral("%1 %2")
                .arg(example.fci1, 2, 16, QLatin1Char('0')).arg(example.fci2, 2, 16, QLatin1Char('0')).toUpper()));
        QVERIFY(hex.contains(fieldLine(ref("Label27"), "Пример").section(QStringLiteral("Пример: "), 1)
                                 .section(QStringLiteral(" —"), 0, 0) + QStringLiteral(" 00")));

        // The routing label page: the CIC of the example, its timeslot and
        // the SLS taken from it.
        const QString rl = teor2("Label25");
        QVERIFY(rl.contains(QStringLiteral("CIC = %1 %2").arg(hex.section(' ', 8, 8), hex.section(' ', 9, 9))));
        QVERIFY(rl.contains(QStringLiteral("канальный интервал %1 системы с номером %2")
                                .arg(example.cic & 0x1F).arg(example.cic >> 5)));
        QVERIFY(rl.contains(QStringLiteral("SLS = ") + bits(example.sls, 4)));
    }

    // A few causes of Q.850 by the meaning they carry.
    void causeValues_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("means");
        QTest::newRow("unallocated") << teor2("Label51") << 1 << "номер не присвоен";
        QTest::newRow("normal clearing") << teor2("Label51") << 16 << "нормальное разъединение";
        QTest::newRow("user busy") << teor2("Label51") << 17 << "абонент занят";
        QTest::newRow("no answer") << teor2("Label51") << 19 << "не отвечает";
        QTest::newRow("no circuit") << teor2("Label52") << 34 << "нет свободного канала";
        QTest::newRow("congestion") << teor2("Label52") << 42 << "перегрузка";
        QTest::newRow("timer expiry") << teor2("Label52") << 102 << "таймера";
        QTest::newRow("interworking") << teor2("Label52") << 127 << "взаимодействие";
    }
    void causeValues() {
        QFETCH(QString, text);
        QFETCH(int, value);
        QFETCH(QString, means);
        const QString code = QStringLiteral("%1 (%2)").arg(value).arg(bits(value, 7));
        QRegularExpression re(QStringLiteral("(?:^|; |\\s)") + QRegularExpression::escape(code) + QStringLiteral(" — ([^;]*)"));
        const auto m = re.match(text);
        QVERIFY2(m.hasMatch(), qPrintable(code));
        QVERIFY2(m.captured(1).contains(means), qPrintable(m.captured(1)));
    }
};

QTEST_MAIN(TestIsupTexts)
#include "tst_isuptexts.moc"
