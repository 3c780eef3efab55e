#include "isupdata.h"

#include <QImage>
#include <QSet>
#include <QTest>
#include <QVector>

#include <span>

using namespace isupdata;

using ParamList = QVector<QPair<int, int>>;   // (parameter code, octets)

namespace {

// The two captured signal units the course decodes: the coding example of the
// theory (without flags) and the message of test part two.
const QVector<int> exampleUnit = {
    0xD7, 0xC9, 0x25, 0x85, 0xC1, 0x64, 0x00, 0x38, 0x03, 0x00, 0x01, 0x01, 0x48,
    0x00, 0x0A, 0x03, 0x02, 0x0A, 0x08, 0x83, 0x90, 0x93, 0x25, 0x22, 0x89, 0x28,
    0x0F, 0x0A, 0x07, 0x03, 0x13, 0x24, 0x24, 0x55, 0x46, 0x18, 0x08, 0x01, 0x00, 0x00};
const QVector<int> testUnit = {
    0xF4, 0xDE, 0x22, 0x85, 0x01, 0x60, 0x10, 0x08, 0x50, 0x01, 0x01, 0x00, 0x48,
    0x00, 0x0A, 0x03, 0x02, 0x0A, 0x08, 0x83, 0x90, 0x18, 0x32, 0x52, 0x85, 0x51,
    0x0F, 0x0A, 0x07, 0x03, 0x13, 0x83, 0x21, 0x46, 0x48, 0x22, 0x00};

// "0001 0000" -> 0x10; -1 when the text is not two groups of four bits.
int parseBits(const char* text) {
    const QByteArray t(text);
    if (t.size() != 9 || t[4] != ' ') return -1;
    int v = 0;
    for (char c : t.left(4) + t.mid(5)) {
        if (c != '0' && c != '1') return -1;
        v = v * 2 + (c - '0');
    }
    return v;
}

// Reads the fields of a bit-field model from the octets at `at`, lowest bits
// of the first octet first, as the link transmits them.
QVector<int> readFields(const QVector<int>& octets, int at, std::span<const BitField> fields) {
    QVector<int> values;
    int bit = 0;
    for (const auto& f : fields) {
        int v = 0;
        for (int i = 0; i < f.bits; ++i, ++bit)
            v |= ((octets[at + bit / 8] >> (bit % 8)) & 1) << i;
        values << v;
    }
    return values;
}

int totalBits(std::span<const BitField> fields) {
    int n = 0;
    for (const auto& f : fields) n += f.bits;
    return n;
}

// What the decoder below makes of an ISUP message: every parameter it met,
// by the row of the message's table it matched, with its octet count as the
// table counts it.
struct Decoded {
    int messageType = -1;
    QVector<QPair<int, int>> params;     // (parameter code, octets)
    QString error;
};

// Decodes an ISUP message (from the message type octet on) against the
// parameter table of its message: the fixed part by the table's lengths, one
// pointer per variable parameter and one to the optional part, then the
// optional parameters up to the end octet.
Decoded decodeIsup(const QVector<int>& m, int at, std::span<const Row> rows) {
    Decoded d;
    auto fail = [&](const QString& e) { d.error = e; return d; };
    d.messageType = m[at];
    if (rows.empty() || rows[0].code != messageTypeRow) return fail("table without message type");
    int i = at + 1;
    QVector<Row> variable, optional;
    for (const Row& r : rows.subspan(1)) {
        if (r.kind == Kind::F) {
            if (!variable.isEmpty() || !optional.isEmpty()) return fail("fixed row after others");
            d.params << qMakePair(r.code, r.minOctets);
            i += r.minOctets;
        } else if (r.kind == Kind::V) {
            if (!optional.isEmpty()) return fail("variable row after optional");
            variable << r;
        } else {
            optional << r;
        }
    }
    const int pointers = i;
    int expectedNext = pointers + variable.size() + (optional.isEmpty() ? 0 : 1);
    for (int v = 0; v < variable.size(); ++v) {
        const int p = pointers + v;
        const int start = p + m[p];
        if (start != expectedNext) return fail(QString("pointer %1 misses its parameter").arg(v));
        const int octets = 1 + m[start];
        const Row& r = variable[v];
        if (octets < r.minOctets || (r.maxOctets && octets > r.maxOctets))
            return fail(QString("variable parameter %1 has %2 octets").arg(r.code).arg(octets));
        d.params << qMakePair(r.code, octets);
        expectedNext = start + octets;
    }
    if (optional.isEmpty()) {
        if (expectedNext != m.size()) return fail("octets after the mandatory part");
        return d;
    }
    const int p = pointers + variable.size();
    if (p + m[p] != expectedNext) return fail("optional pointer misses the optional part");
    int o = p + m[p];
    while (true) {
        if (o >= m.size()) return fail("no end of optional parameters");
        const int code = m[o];
        const Row* row = nullptr;
        for (const Row& r : optional)
            if (r.code == code) row = &r;
        if (!row) return fail(QString("optional parameter %1 not in the table").arg(code, 2, 16));
        if (code == 0) {
            d.params << qMakePair(0, 1);
            if (o + 1 != m.size()) return fail("octets after the end of optional parameters");
            return d;
        }
        const int octets = 2 + m[o + 1];
        if (octets < row->minOctets || (row->maxOctets && octets > row->maxOctets))
            return fail(QString("optional parameter %1 has %2 octets").arg(code).arg(octets));
        d.params << qMakePair(code, octets);
        o += octets;
    }
}

} // namespace

class TestIsupData : public QObject {
    Q_OBJECT
private slots:
    // The hexadecimal and binary columns of the tables come from separate
    // entries; they must say the same, and no code may be listed twice.
    void codesAreWellFormedAndUnique() {
        QSet<int> codes;
        QSet<QByteArray> names;
        int last = -1;
        for (const auto& m : messageTypes) {
            QCOMPARE(parseBits(m.bits), int(m.code));
            QVERIFY2(!codes.contains(m.code), m.mnemonic);
            QVERIFY2(!names.contains(m.mnemonic), m.mnemonic);
            QVERIFY2(m.code > last, m.mnemonic);   // table ordered by code
            last = m.code;
            codes << m.code;
            names << m.mnemonic;
            QVERIFY(*m.english && *m.russian);
        }
        for (const auto& r : reservedCodes) {
            QCOMPARE(parseBits(r.bits), int(r.code));
            QVERIFY2(!codes.contains(r.code), r.mnemonic);
            QVERIFY2(!names.contains(r.mnemonic), r.mnemonic);
            codes << r.code;
            names << r.mnemonic;
        }
        QSet<int> params;
        last = -1;
        for (const auto& p : parameters) {
            QCOMPARE(parseBits(p.bits), int(p.code));
            QVERIFY2(!params.contains(p.code), p.english);
            QVERIFY2(p.code > last, p.english);
            last = p.code;
            params << p.code;
        }
    }

    // The codes the theory, the example and the test keys rely on.
    void courseMessageCodes_data() {
        QTest::addColumn<QString>("mnemonic");
        QTest::addColumn<QString>("bits");
        QTest::addColumn<QString>("hex");
        QTest::newRow("IAM") << "IAM" << "0000 0001" << "01";
        QTest::newRow("ACM") << "ACM" << "0000 0110" << "06";
        QTest::newRow("ANM") << "ANM" << "0000 1001" << "09";
        QTest::newRow("REL") << "REL" << "0000 1100" << "0C";
        QTest::newRow("RLC, key of the message-type question") << "RLC" << "0001 0000" << "10";
        QTest::newRow("GRS") << "GRS" << "0001 0111" << "17";
    }
    void courseMessageCodes() {
        QFETCH(QString, mnemonic);
        QFETCH(QString, bits);
        QFETCH(QString, hex);
        const MessageType* m = messageType(mnemonic.toLatin1().constData());
        QVERIFY(m);
        QCOMPARE(QString(m->bits), bits);
        QCOMPARE(QString("%1").arg(m->code, 2, 16, QChar('0')).toUpper(), hex);
    }

    // Every message table names parameters of the parameter table, starts
    // with the message type and ends with the end of optional parameters,
    // and keeps Q.763's order of the parts (fixed, variable, optional).
    void messageTablesUseTheParameterTable_data() {
        QTest::addColumn<QString>("message");
        QTest::newRow("IAM") << "IAM";
        QTest::newRow("ACM") << "ACM";
        QTest::newRow("ANM") << "ANM";
        QTest::newRow("REL") << "REL";
        QTest::newRow("RLC") << "RLC";
    }
    void messageTablesUseTheParameterTable() {
        QFETCH(QString, message);
        std::span<const Row> rows = message == "IAM" ? std::span<const Row>(iamRows)
                                  : message == "ACM" ? std::span<const Row>(acmRows)
                                  : message == "ANM" ? std::span<const Row>(anmRows)
                                  : message == "REL" ? std::span<const Row>(relRows)
                                                     : std::span<const Row>(rlcRows);
        QCOMPARE(rows.front().code, messageTypeRow);
        QCOMPARE(rows.front().kind, Kind::F);
        QCOMPARE(rows.front().minOctets, 1);
        QCOMPARE(rows.back().code, 0);
        QCOMPARE(rows.back().kind, Kind::O);
        QCOMPARE(rows.back().minOctets, 1);
        QCOMPARE(rows.back().maxOctets, 1);
        int part = 0;
        QSet<int> seen;
        for (const Row& r : rows.subspan(1)) {
            QVERIFY2(parameter(r.code), qPrintable(QString::number(r.code, 16)));
            QVERIFY(!seen.contains(r.code));
            seen << r.code;
            const int rank = r.kind == Kind::F ? 0 : r.kind == Kind::V ? 1 : 2;
            QVERIFY(rank >= part);
            part = rank;
            if (r.kind == Kind::F) QCOMPARE(r.maxOctets, r.minOctets);
            // A variable parameter has at least its length octet and one of
            // value; an optional one also its name (the end octet aside).
            if (r.kind == Kind::V) QVERIFY(r.minOctets >= 2);
            if (r.kind == Kind::O && r.code != 0) QVERIFY(r.minOctets >= 3);
            if (r.maxOctets) QVERIFY(r.maxOctets >= r.minOctets);
        }
    }

    // The header of both captured units read with the field models that the
    // structure and routing-label pictures draw: the values the questions
    // and the example state.
    void capturedUnitsThroughTheFieldModels_data() {
        QTest::addColumn<QVector<int>>("unit");
        QTest::addColumn<QVector<int>>("header");
        QTest::addColumn<QVector<int>>("sio");
        QTest::addColumn<QVector<int>>("label");
        // BSN BIB FSN FIB LI spare / SI spare NI / DPC OPC SLS CIC spare
        QTest::newRow("coding example") << exampleUnit << QVector<int>{87, 1, 73, 1, 37, 0}
                                        << QVector<int>{5, 0, 2} << QVector<int>{9409, 8193, 3, 3, 0};
        QTest::newRow("test part two") << testUnit << QVector<int>{116, 1, 94, 1, 34, 0}
                                       << QVector<int>{5, 0, 2} << QVector<int>{8193, 8257, 0, 336, 0};
    }
    void capturedUnitsThroughTheFieldModels() {
        QFETCH(QVector<int>, unit);
        QFETCH(QVector<int>, header);
        QFETCH(QVector<int>, sio);
        QFETCH(QVector<int>, label);
        QCOMPARE(totalBits(mtp2Header), 24);
        QCOMPARE(totalBits(serviceInformation), 8);
        QCOMPARE(totalBits(routingLabelAndCic), 48);
        QCOMPARE(readFields(unit, 0, mtp2Header), header);
        QCOMPARE(header[4], unit.size() - 3);        // LI counts SIO and SIF
        QCOMPARE(readFields(unit, 3, serviceInformation), sio);
        QCOMPARE(sio[0], serviceIndicatorIsup);
        const QVector<int> rl = readFields(unit, 4, routingLabelAndCic);
        QCOMPARE(rl, label);
        QCOMPARE(rl[2], rl[3] & 0xF);                // SLS = four low bits of the CIC
    }

    // The CIC of the test message in the bit pattern of its answer key.
    void cicOfTheTestMessage() {
        const int cic = readFields(testUnit, 4, routingLabelAndCic)[3];
        const QString bits = QString("%1").arg(cic, 12, 2, QChar('0'));
        QCOMPARE(bits.left(4) + ' ' + bits.mid(4, 4) + ' ' + bits.mid(8) + ' ', QString("0001 0101 0000 "));
    }

    // Both captured messages decode, octet for octet, as the IAM table says:
    // message type 01, the fixed part 1 + 2 + 1 + 1, the pointer to the
    // called party number, whose length lies in the table's range, the
    // optional part with parameters of the table and its end octet.
    void capturedMessagesMatchTheIamTable_data() {
        QTest::addColumn<QVector<int>>("unit");
        QTest::addColumn<ParamList>("expected");
        QTest::newRow("coding example")
            << exampleUnit
            << ParamList{{0x06, 1}, {0x07, 2}, {0x09, 1}, {0x02, 1}, {0x04, 9}, {0x0A, 9},
                                        {0x08, 3}, {0x00, 1}};
        QTest::newRow("test part two")
            << testUnit
            << ParamList{{0x06, 1}, {0x07, 2}, {0x09, 1}, {0x02, 1}, {0x04, 9}, {0x0A, 9},
                                        {0x00, 1}};
    }
    void capturedMessagesMatchTheIamTable() {
        QFETCH(QVector<int>, unit);
        QFETCH(ParamList, expected);
        const int messageStart = 3 + 1 + 6;   // MTP-2 header, SIO, label and CIC
        const Decoded d = decodeIsup(unit, messageStart, iamRows);
        QVERIFY2(d.error.isEmpty(), qPrintable(d.error));
        QCOMPARE(d.messageType, int(messageType("IAM")->code));
        QCOMPARE(d.params, expected);
    }

    // The decoder refuses what the IAM table does not allow, so the test
    // above cannot pass by accident.
    void decoderRejectsMessagesOutsideTheTable_data() {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("error");
        const int mt = 10;
        QTest::newRow("pointer off by one") << mt + 6 << 0x03 << "pointer 0 misses its parameter";
        QTest::newRow("optional pointer off") << mt + 7 << 0x09 << "optional pointer misses the optional part";
        QTest::newRow("called number too long") << mt + 8 << 0x0B << "variable parameter 4 has 12 octets";
        QTest::newRow("unknown optional parameter") << mt + 17 << 0x29 << "optional parameter 29 not in the table";
    }
    void decoderRejectsMessagesOutsideTheTable() {
        QFETCH(int, offset);
        QFETCH(int, value);
        QFETCH(QString, error);
        QVector<int> unit = exampleUnit;
        unit[offset] = value;
        QCOMPARE(decodeIsup(unit, 10, iamRows).error, error);
    }

    // The rendered pictures are there under the names and in the sizes the
    // windows lay their controls out for.
    void picturesHaveTheirAgreedSizes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        const struct { const char* name; int w, h; } pics[] = {
            {"isupref/pictures/structure.png", 659, 804},
            {"isupref/pictures/table4_1.png", 661, 369},
            {"isupref/pictures/table4_2.png", 661, 383},
            {"isupref/pictures/params_1.png", 634, 393},
            {"isupref/pictures/params_2.png", 633, 392},
            {"isupref/pictures/iam_table.png", 557, 344},
            {"isupref/pictures/fci.png", 511, 114},
            {"isupref/pictures/cdpn.png", 492, 262},
            {"isupref/pictures/cgpn.png", 496, 236},
            {"isupref/pictures/nci.png", 470, 77},
            {"isupref/pictures/ofci.png", 470, 103},
            {"isupref/pictures/arrow_up.png", 25, 41},
            {"isupref/pictures/arrow_down.png", 25, 41},
            {"theory/pictures/teor2/callflow.png", 591, 517},
            {"theory/pictures/teor2/speech.png", 401, 35},
            {"theory/pictures/teor2/routing_label.png", 663, 432},
            {"theory/pictures/teor2/acm_table.png", 575, 473},
            {"theory/pictures/teor2/anm_table.png", 562, 465},
            {"theory/pictures/teor2/rel_table.png", 564, 449},
            {"theory/pictures/teor2/rlc_table.png", 552, 190},
            {"theory/pictures/teor2/bci.png", 511, 114},
            {"theory/pictures/teor2/cause.png", 491, 131},
            {"testframe/pictures/part2/routing_label.png", 663, 358},
            {"testframe/pictures/part2/oval.png", 100, 50},
            {"testframe/pictures/part2/ref_structure.png", 24, 24},
            {"testframe/pictures/part2/ref_table.png", 24, 24},
            {"testframe/pictures/part2/ref_params.png", 24, 24},
            {"testframe/pictures/part2/ref_iam.png", 24, 24},
        };
        for (const auto& p : pics) QTest::newRow(p.name) << QString(p.name) << QSize(p.w, p.h);
    }
    void picturesHaveTheirAgreedSizes() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        const QImage img(":/" + name);
        QVERIFY2(!img.isNull(), qPrintable(name));
        QCOMPARE(img.size(), size);
    }

    // Where the windows lay labels and buttons over a picture, the picture
    // must be plain, or its own drawing would show through or clash.
    void overlayPlacesAreBlank_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::newRow("structure: message type row") << "isupref/pictures/structure.png" << QRect(84, 216, 409, 16);
        QTest::newRow("structure: beside the routing label") << "isupref/pictures/structure.png"
                                                             << QRect(584, 109, 75, 107);
        QTest::newRow("structure: beside the parameters") << "isupref/pictures/structure.png"
                                                           << QRect(584, 400, 75, 166);
        QTest::newRow("IAM table: message type code") << "isupref/pictures/iam_table.png" << QRect(240, 8, 80, 16);
        QTest::newRow("parameter table: link to table 4") << "isupref/pictures/params_1.png"
                                                          << QRect(470, 37, 73, 15);
        QTest::newRow("call flow: between the exchanges") << "theory/pictures/teor2/callflow.png"
                                                          << QRect(238, 250, 135, 220);
    }
    void overlayPlacesAreBlank() {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        const QImage img = QImage(":/" + name).convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!img.isNull());
        const QRgb ground = img.pixel(place.topLeft());
        for (int y = place.top(); y <= place.bottom(); ++y)
            for (int x = place.left(); x <= place.right(); ++x)
                if (img.pixel(x, y) != ground)
                    QFAIL(qPrintable(QString("%1: drawing at (%2, %3)").arg(name).arg(x).arg(y)));
    }
};

QTEST_MAIN(TestIsupData)
#include "tst_isupdata.moc"
