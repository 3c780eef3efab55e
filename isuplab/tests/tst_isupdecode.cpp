// The ISUP decoder behind the coding example's decoding tables, checked
// against values worked out by hand from the bits (Q.703 signal unit, Q.704
// routing label, Q.763 IAM parameters), and against the captured message of
// the second test, whose answers it must confirm.
#include <QtTest>

#include "isupdecode.h"

using namespace isupdecode;

namespace {

// The coding example: an IAM as a signal unit without flags.
const char* const kExample =
    "D7 C9 25 85 C1 64 00 38 03 00 01 01 48 00 0A 03 02 0A 08 "
    "83 90 93 25 22 89 28 0F 0A 07 03 13 24 24 55 46 18 08 01 00 00";
// The message captured for the second test.
const char* const kCaptured =
    "F4 DE 22 85 01 60 10 08 50 01 01 00 48 00 0A 03 02 0A 08 83 90 18 "
    "32 52 85 51 0F 0A 07 03 13 83 21 46 48 22 00";

Unit unitOf(const char* hex) { return decode(fromHex(QString::fromLatin1(hex))); }

// All comment text of the rows that explain octet `n` (counted from 1), and
// of the notes that close there.
QString commentOf(const QVector<Item>& items, int n) {
    QStringList s;
    for (const Item& it : items) {
        if (it.octet != n || it.kind == Item::Band) continue;
        if (!it.title.isEmpty()) s << it.title;
        for (const Line& l : it.lines) s << l.text;
    }
    return s.join(QLatin1Char('\n'));
}

} // namespace

class TestIsupDecode : public QObject {
    Q_OBJECT
private slots:
    void exampleFields_data();
    void exampleFields();
    void exampleStructure();
    void exampleNumbers();
    void capturedMessageAnswers_data();
    void capturedMessageAnswers();
    void capturedMessageBytes();
    void rowsSpellTheOctets_data();
    void rowsSpellTheOctets();
    void commentsStateTheValues_data();
    void commentsStateTheValues();
    void truncatedUnitsDoNotBreak();
};

void TestIsupDecode::exampleFields_data() {
    QTest::addColumn<int>("actual");
    QTest::addColumn<int>("expected");
    const Unit u = unitOf(kExample);
    // D7 = 1 101 0111: BIB is bit 8, BSN bits 7-1 = 0x57
    QTest::newRow("BSN") << u.bsn << 87;
    QTest::newRow("BIB") << u.bib << 1;
    // C9 = 1 100 1001: FSN = 0x49
    QTest::newRow("FSN") << u.fsn << 73;
    QTest::newRow("FIB") << u.fib << 1;
    // 25 = 00 10 0101
    QTest::newRow("LI") << u.li << 37;
    QTest::newRow("LI spare") << u.liSpare << 0;
    // 85 = 10 00 0101
    QTest::newRow("NI national") << u.ni << 2;
    QTest::newRow("SI ISUP") << u.si << 5;
    // C1 64 00 38: bits 32..1 = 0011 1000 0000 0000 0110 0100 1100 0001
    // DPC = bits 14..1 = 10 0100 1100 0001 = 0x24C1
    QTest::newRow("DPC") << u.dpc << 0x24C1;
    QTest::newRow("DPC decimal") << u.dpc << 9409;
    // OPC = bits 28..15 = 10 0000 0000 0001 = 0x2001
    QTest::newRow("OPC") << u.opc << 8193;
    // SLS = bits 32..29 = 0011
    QTest::newRow("SLS") << u.sls << 3;
    // 03 00: CIC = 0000 0000 0011
    QTest::newRow("CIC") << u.cic << 3;
    QTest::newRow("CIC spare") << u.cicSpare << 0;
    QTest::newRow("SLS = low bits of CIC") << u.sls << (u.cic & 0xF);
    QTest::newRow("message type IAM") << u.messageType << 1;
    // 01: BA = 01, one satellite circuit; DC = 00; E = 0
    QTest::newRow("NCI satellite") << bitsOf(u.nci, 2, 1) << 1;
    QTest::newRow("NCI continuity") << bitsOf(u.nci, 4, 3) << 0;
    QTest::newRow("NCI echo") << bitsOf(u.nci, 5, 5) << 0;
    // 48 = 0 1 0 0 1 0 0 0 (H..A), 00 = P..I
    QTest::newRow("FCI A national") << bitsOf(u.fci, 1, 1) << 0;
    QTest::newRow("FCI CB no end-to-end") << bitsOf(u.fci, 3, 2) << 0;
    QTest::newRow("FCI D interworking") << bitsOf(u.fci, 4, 4) << 1;
    QTest::newRow("FCI E") << bitsOf(u.fci, 5, 5) << 0;
    QTest::newRow("FCI F ISUP not all the way") << bitsOf(u.fci, 6, 6) << 0;
    QTest::newRow("FCI HG not required") << bitsOf(u.fci, 8, 7) << 1;
    QTest::newRow("FCI I non-ISDN access") << bitsOf(u.fci, 9, 9) << 0;
    QTest::newRow("FCI KJ") << bitsOf(u.fci, 11, 10) << 0;
    QTest::newRow("CPC ordinary") << u.cpc << 0x0A;
    QTest::newRow("TMR 3.1 kHz") << u.tmr << 3;
    QTest::newRow("pointer to variable part") << u.pointerVariable << 2;
    QTest::newRow("pointer to optional part") << u.pointerOptional << 0x0A;
    QTest::newRow("OFCI") << u.ofci << 0;
}

void TestIsupDecode::exampleFields() {
    QFETCH(int, actual);
    QFETCH(int, expected);
    QCOMPARE(actual, expected);
}

// The places the pointers and lengths lead to, counted by hand in the unit:
// octet 17 holds 02, so the called number's length is octet 19; octet 18
// holds 0A, so the optional part starts at octet 28.
void TestIsupDecode::exampleStructure() {
    const Unit u = unitOf(kExample);
    QVERIFY(u.complete);
    QCOMPARE(u.octets.size(), 40);
    // LI counts the octets after it up to the check bits (not in the record).
    QCOMPARE(u.li, u.octets.size() - 3);
    QCOMPARE(u.variableAt + 1, 19);
    QCOMPARE(u.calledLength, 8);
    QCOMPARE(u.optionalAt + 1, 28);
    QCOMPARE(u.optionalAt, u.variableAt + 1 + u.calledLength);
    QCOMPARE(u.optional.size(), 2);
    QCOMPARE(u.optional[0].code, 0x0A);   // calling party number
    QCOMPARE(u.optional[0].length, 7);
    QCOMPARE(u.optional[0].at + 1, 28);
    QCOMPARE(u.optional[1].code, 0x08);   // optional forward call indicators
    QCOMPARE(u.optional[1].at + 1, 37);
    QCOMPARE(u.optional[1].length, 1);
    QCOMPARE(u.optional[1].value, QByteArray(1, '\0'));
    QCOMPARE(u.endAt + 1, 40);
    QCOMPARE(int(quint8(u.octets[u.endAt])), 0);
}

void TestIsupDecode::exampleNumbers() {
    const Unit u = unitOf(kExample);
    // 83: odd, national number; 90: INN 1, ISDN plan
    QCOMPARE(u.called.oddEven, 1);
    QCOMPARE(u.called.nature, 3);
    QCOMPARE(u.called.flag, 1);
    QCOMPARE(u.called.plan, 1);
    // 93 25 22 89 28 0F, low nibble first: 3 9 5 2 2 2 9 8 8 2 F, filler 0
    QCOMPARE(u.called.digits, QStringLiteral("3952229882"));
    QVERIFY(u.called.st);
    QCOMPARE(u.called.filler, 0);
    QCOMPARE(u.called.signalCount, 11);
    QCOMPARE(u.called.signalCount % 2, u.called.oddEven);
    // 03: even, national number; 13: complete, ISDN plan, presentation
    // allowed, network provided
    QVERIFY(u.hasCalling);
    QCOMPARE(u.calling.oddEven, 0);
    QCOMPARE(u.calling.nature, 3);
    QCOMPARE(u.calling.flag, 0);
    QCOMPARE(u.calling.plan, 1);
    QCOMPARE(u.calling.presentation, 0);
    QCOMPARE(u.calling.screening, 3);
    // 24 24 55 46 18: 4 2 4 2 5 5 6 4 8 1
    QCOMPARE(u.calling.digits, QStringLiteral("4242556481"));
    QVERIFY(!u.calling.st);
    QCOMPARE(u.calling.filler, -1);
    QCOMPARE(u.calling.signalCount % 2, u.calling.oddEven);
}

// The answers of the second test about its captured message, as the test
// states them, must be what the message says.
void TestIsupDecode::capturedMessageAnswers_data() {
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");
    const Unit u = unitOf(kCaptured);
    QTest::newRow("FSN") << QString::number(u.fsn) << QStringLiteral("94");
    QTest::newRow("FIB") << QString::number(u.fib) << QStringLiteral("1");
    QTest::newRow("OPC") << QString::number(u.opc) << QStringLiteral("8257");
    QTest::newRow("SLS") << QString::number(u.sls) << QStringLiteral("0");
    // the point code the message is addressed to makes that point its end point
    QTest::newRow("DPC") << QString::number(u.dpc) << QStringLiteral("8193");
    QTest::newRow("CIC bits") << binary(u.cic, 12) << QStringLiteral("0001 0101 0000 ").trimmed();
    QTest::newRow("ISUP") << QString::number(u.si) << QStringLiteral("5");
    // national network: the long-distance network of the course
    QTest::newRow("network indicator") << binary(u.ni, 2) << QStringLiteral("10");
    QTest::newRow("called number") << u.called.digits << QStringLiteral("8123255815");
    QTest::newRow("no satellite circuit") << QString::number(bitsOf(u.nci, 2, 1)) << QStringLiteral("0");
    QTest::newRow("ordinary subscriber") << hex2(u.cpc) << QStringLiteral("0A");
    QTest::newRow("optional pointer") << hex2(u.pointerOptional) << QStringLiteral("0A");
    QTest::newRow("calling number length") << hex2(u.callingLength) << QStringLiteral("07");
    // what the decoding of the captured message says in words
    const QVector<Item> items = explain(u);
    QTest::newRow("satellite in words")
        << QString::number(commentOf(items, 12).contains(QStringLiteral("BA = 00: спутниковых каналов в соединении нет")))
        << QStringLiteral("1");
    QTest::newRow("category in words")
        << QString::number(commentOf(items, 15).contains(QStringLiteral("0Ah: обычный абонент"))) << QStringLiteral("1");
    QTest::newRow("calling party number in the optional part")
        << QString::number(commentOf(items, 28).contains(QStringLiteral("0Ah: номер вызывающего абонента")))
        << QStringLiteral("1");
}

void TestIsupDecode::capturedMessageAnswers() {
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

// The bytes the second test lets the student click: they sit in the trace's
// line "010:" (octets 17 to 32), first and last group of four.
void TestIsupDecode::capturedMessageBytes() {
    const Unit u = unitOf(kCaptured);
    QVERIFY(u.complete);
    QCOMPARE(u.li, u.octets.size() - 3);
    QCOMPARE(u.sls, u.cic & 0xF);
    // first group of "010:" is 02 0A 08 83; its second byte points to the optional part
    QCOMPARE(u.octets.mid(16, 4).toHex(' ').toUpper(), QByteArray("02 0A 08 83"));
    QCOMPARE(u.optionalAt, 17 + quint8(u.octets[17]));
    // last group is 07 03 13 83; its first byte is the calling number's length
    QCOMPARE(u.octets.mid(28, 4).toHex(' ').toUpper(), QByteArray("07 03 13 83"));
    QCOMPARE(u.optional.size(), 1);
    QCOMPARE(u.optional[0].code, 0x0A);
    QCOMPARE(u.optional[0].at + 1, 28);
    QCOMPARE(u.called.signalCount, 11);
    QVERIFY(u.called.st);
    QCOMPARE(u.calling.digits, QStringLiteral("3812648422"));
    QCOMPARE(u.endAt, u.octets.size() - 1);
}

void TestIsupDecode::rowsSpellTheOctets_data() {
    QTest::addColumn<QString>("hex");
    QTest::newRow("example") << QString::fromLatin1(kExample);
    QTest::newRow("captured") << QString::fromLatin1(kCaptured);
}

// Every octet is explained once, in order, with its own value, and its bits
// are shared out among fields without gaps.
void TestIsupDecode::rowsSpellTheOctets() {
    QFETCH(QString, hex);
    const QByteArray a = fromHex(hex);
    const QVector<Item> items = explain(decode(a));
    int next = 1;
    for (const Item& it : items) {
        if (it.kind != Item::Octet) continue;
        QCOMPARE(it.octet, next);
        QCOMPARE(it.value, int(quint8(a[next - 1])));
        int bits = 0;
        for (const Group& g : it.groups) {
            QVERIFY(g.bits > 0);
            bits += g.bits;
        }
        QCOMPARE(bits, 8);
        QVERIFY2(!it.title.isEmpty() || !it.lines.isEmpty(), qPrintable(QString::number(next)));
        ++next;
    }
    QCOMPARE(next - 1, a.size());
}

void TestIsupDecode::commentsStateTheValues_data() {
    QTest::addColumn<int>("octet");
    QTest::addColumn<QString>("text");
    QTest::newRow("BSN") << 1 << "BSN = 101 0111 = 87";
    QTest::newRow("BIB") << 1 << "BIB = 1";
    QTest::newRow("FSN") << 2 << "FSN = 100 1001 = 73";
    QTest::newRow("FIB") << 2 << "FIB = 1";
    QTest::newRow("LI") << 3 << "LI = 10 0101 = 37";
    QTest::newRow("MSU") << 3 << "MSU";
    QTest::newRow("NI") << 4 << "NI = 10 — индикатор сети: национальная сеть";
    QTest::newRow("SI") << 4 << "SI = 0101 — индикатор службы: подсистема ISUP";
    QTest::newRow("DPC") << 8 << "DPC = 10 0100 1100 0001 = 9409";
    QTest::newRow("OPC") << 8 << "OPC = 10 0000 0000 0001 = 8193";
    QTest::newRow("SLS") << 8 << "SLS = 0011 = 3";
    QTest::newRow("CIC") << 10 << "CIC = 0000 0000 0011 = 3";
    QTest::newRow("IAM") << 11 << "01h: IAM (Начальное адресное)";
    QTest::newRow("satellite") << 12 << "BA = 01: в соединении один спутниковый канал";
    QTest::newRow("FCI HG") << 13 << "HG = 01: ISUP требуется не на всём пути";
    QTest::newRow("FCI D") << 13 << "D = 1: встречено взаимодействие";
    QTest::newRow("FCI A") << 13 << "A = 0: вызов национальный";
    QTest::newRow("FCI I") << 14 << "I = 0: исходящий доступ не ISDN";
    QTest::newRow("CPC") << 15 << "0Ah: обычный абонент";
    QTest::newRow("TMR") << 16 << "03h: звуковой канал 3,1 кГц";
    QTest::newRow("pointer 1") << 17 << ": 2 → октет 19";
    QTest::newRow("pointer 2") << 18 << ": 10 → октет 28";
    QTest::newRow("called length") << 19 << "8 октетов";
    QTest::newRow("called odd") << 20 << "1: нечётное";
    QTest::newRow("called national") << 20 << "000 0011: национальный (значащий) номер";
    QTest::newRow("INN") << 21 << "INN = 1";
    QTest::newRow("E.164") << 21 << "001: ISDN";
    QTest::newRow("first digits") << 22 << "сигнал 1: цифра 3";
    QTest::newRow("second digit") << 22 << "сигнал 2: цифра 9";
    QTest::newRow("ST") << 27 << "сигнал 11: ST (конец набора)";
    QTest::newRow("filler") << 27 << "заполнитель 0000";
    QTest::newRow("called number") << 27 << "Номер: 3952229882 + ST";
    QTest::newRow("calling name") << 28 << "0Ah: номер вызывающего абонента";
    QTest::newRow("calling length") << 29 << "7 октетов";
    QTest::newRow("calling even") << 30 << "0: чётное";
    QTest::newRow("network provided") << 31 << "11: предоставлен сетью";
    QTest::newRow("calling number") << 36 << "Номер: 4242556481 (10";
    QTest::newRow("OFCI name") << 37 << "08h: необязательные индикаторы вызова прямого направления";
    QTest::newRow("OFCI length") << 38 << "1 октет";
    QTest::newRow("OFCI CUG") << 39 << "BA = 00: вызов вне замкнутой группы";
    QTest::newRow("optional part") << 39 << "Необязательная часть (с октета 28): параметры 0Ah и 08h";
    QTest::newRow("end") << 40 << "Конец необязательных параметров";
}

// What the decoding tables say about each octet, against the hand-worked values.
void TestIsupDecode::commentsStateTheValues() {
    QFETCH(int, octet);
    QFETCH(QString, text);
    const QString comment = commentOf(explain(unitOf(kExample)), octet);
    QVERIFY2(comment.contains(text), qPrintable(comment));
}

// A unit cut short anywhere is explained as far as it goes.
void TestIsupDecode::truncatedUnitsDoNotBreak() {
    const QByteArray a = fromHex(QString::fromLatin1(kExample));
    for (int n = 0; n < a.size(); ++n) {
        const Unit u = decode(a.left(n));
        QVERIFY(!u.complete);
        for (const Item& it : explain(u))
            QVERIFY(it.octet <= n + 1);
    }
}

QTEST_GUILESS_MAIN(TestIsupDecode)
#include "tst_isupdecode.moc"
