/*
 * Turns the octets of one signal unit into numbers, and those into rows of Russian text that
 * explain them bit by bit. decode fills a Unit, which keeps the octets too, and stops early on
 * short or inconsistent input, leaving the later fields at their defaults. explain then walks that
 * Unit and emits Items, reading the defaults to tell how far decoding got, so it needs a Unit that
 * came from decode. Positions in Unit are indexes from 0, while the octet numbers shown in Item
 * count from 1.
 */
#pragma once
// A small decoder of an ISUP message signal unit written without flags
// (BSN/BIB, FSN/FIB, LI, SIO, routing label, CIC, message type, parameters).
// It gives the decoded values and, for teaching, the unit explained octet by
// octet: the bits of each octet grouped by field and a Russian comment that
// names each field and its value. The coding example's decoding tables are
// drawn from these rows, so what they state is what the octets say.
//
// Header only: the picture definitions (built into the picture toolkit) and
// the program's tests both use it.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include "isupdata.h"

namespace isupdecode {

// An address (Q.763 called/calling party number).
struct Number {
    int oddEven = 0;        // 1: odd number of address signals
    int nature = 0;         // nature of address indicator, 7 bits
    int flag = 0;           // called: INN indicator; calling: number incomplete
    int plan = 0;           // numbering plan indicator, 3 bits
    int presentation = 0;   // calling only: address presentation restricted, 2 bits
    int screening = 0;      // calling only: screening indicator, 2 bits
    // Codes 10, 13 and 14 have no character here and appear as '?', so each signal other than ST
    // still takes one place in the string.
    QString digits;         // address signals 0-9 (and * / # for codes 11, 12)
    bool st = false;        // the end-of-pulsing signal ST (1111) closes the address
    // One more than the length of digits for each ST met, since ST is counted but adds no
    // character.
    int signalCount = 0;    // address signals including ST
    int filler = -1;        // the filler nibble after an odd count, -1 if none
};

// One entry of the optional part. value holds only the octets after the name and length octets, so
// the next name stands at index at + 2 + length: a parameter at 20 with length 1 is followed by
// one at 23.
struct OptionalParameter {
    int code = 0;
    int at = 0;             // index of its name octet in the unit
    int length = 0;
    QByteArray value;
};

// Fields that start at -1 keep that value when decode stopped before them or the part is absent,
// and explain tests for it. Fields that start at 0 cannot show this, because 0 is also a possible
// decoded value; for them the size of octets tells whether they were read.
struct Unit {
    QByteArray octets;
    int bsn = 0, bib = 0, fsn = 0, fib = 0, li = 0, liSpare = 0;
    int ni = 0, sioSpare = 0, si = 0;
    int dpc = 0, opc = 0, sls = 0;
    int cic = 0, cicSpare = 0;
    // -1 when the unit has fewer than 11 octets.
    int messageType = -1;
    // IAM mandatory fixed part
    int nci = -1, fci = -1, cpc = -1, tmr = -1;
    // pointers: their values and the index of the octet each points to
    int pointerVariable = -1, pointerOptional = -1;
    // Indexes from 0, already worked out from the pointers. optionalAt stays -1 when the optional
    // pointer is 0.
    int variableAt = -1, optionalAt = -1;
    // Set only after the whole number is known to lie inside the unit, so 2 or more also means
    // that called has been filled.
    int calledLength = -1;
    Number called;
    bool hasCalling = false;
    Number calling;
    int callingLength = -1;
    // First value octet of parameter 08h; -1 when the unit has no such parameter with a value.
    int ofci = -1;
    QVector<OptionalParameter> optional;
    int endAt = -1;         // index of the end-of-optional-parameters octet
    bool complete = false;  // every octet up to the end octet was understood
};

// ---------------------------------------------------------------- values

inline int bitsOf(int v, int hi, int lo) { return (v >> (lo - 1)) & ((1 << (hi - lo + 1)) - 1); }

// Two upper-case digits with a leading zero, so 10 gives "0A". The mask keeps the result at two
// digits for larger or negative values.
inline QString hex2(int v) { return QStringLiteral("%1").arg(v & 0xFF, 2, 16, QLatin1Char('0')).toUpper(); }

// `width` bits of v, most significant first, in groups of four from the right
// ("10 0100 1100 0001").
inline QString binary(int v, int width) {
    // The blank goes in when the number of bits still to come is a multiple of four, so a width of
    // 7 splits as three and four: 87 becomes "101 0111". Leading zeros are kept, because the text
    // must show the field's full width.
    QString s;
    for (int i = width - 1; i >= 0; --i) {
        s += QLatin1Char((v >> i) & 1 ? '1' : '0');
        if (i > 0 && i % 4 == 0) s += QLatin1Char(' ');
    }
    return s;
}

// Maps one address nibble to its character. The callers handle 1111 (ST) before coming here;
// otherwise it would show as '?'.
inline QChar addressSignal(int nibble) {
    if (nibble <= 9) return QLatin1Char(char('0' + nibble));
    if (nibble == 11) return QLatin1Char('*');
    if (nibble == 12) return QLatin1Char('#');
    return QLatin1Char('?');
}

// Reads the address signalCount of a number: in each octet the low nibble comes
// first; with an odd count the high nibble of the last octet is the filler.
inline void readSignals(Number& n, const QByteArray& a, int from, int to) {
    // ST does not end the reading: the nibbles after it, if there are any, are still counted and
    // added.
    auto take = [&](int nib) {
        ++n.signalCount;
        if (nib == 0xF) n.st = true;
        else n.digits += addressSignal(nib);
    };
    // Octets 21 43 with an even count give "1234". Octets 21 03 with an odd count give "123",
    // signalCount 3 and filler 0. When from equals to, the number has no signals and filler stays
    // -1.
    for (int i = from; i < to; ++i) {
        const int v = quint8(a[i]);
        take(v & 0xF);
        if (i == to - 1 && n.oddEven) n.filler = v >> 4;
        else take(v >> 4);
    }
}

// Decodes the value of a number parameter, whose first octet is at from. Precondition: length is
// at least 2 and from + length does not pass the end of a, because both indicator octets are read
// without a check. decode tests this before each call.
inline Number readNumber(const QByteArray& a, int from, int length, bool called) {
    Number n;
    const int o1 = quint8(a[from]), o2 = quint8(a[from + 1]);
    n.oddEven = bitsOf(o1, 8, 8);
    n.nature = bitsOf(o1, 7, 1);
    n.flag = bitsOf(o2, 8, 8);
    n.plan = bitsOf(o2, 7, 5);
    // For a called number these four bits are spare, so presentation and screening stay 0;
    // explainNumber reads the spare bits from the octet itself.
    if (!called) {
        n.presentation = bitsOf(o2, 4, 3);
        n.screening = bitsOf(o2, 2, 1);
    }
    // The two indicator octets are part of length, so the signals fill the remaining length - 2
    // octets.
    readSignals(n, a, from + 2, from + length);
    return n;
}

// Decodes as far as the octets allow and returns what it has at the first check that fails. The
// caller sees success in complete. Message types other than 01h are decoded up to the type octet
// only, so complete stays false for them.
inline Unit decode(const QByteArray& a) {
    Unit u;
    u.octets = a;
    // Reads past the end give 0 instead of failing. The optional loop relies on this when a name
    // octet is the last one of the unit.
    auto at = [&](int i) { return i < a.size() ? int(quint8(a[i])) : 0; };
    if (a.size() < 3) return u;
    // The octets D7 C9 25 85 give BIB 1 and BSN 87, FIB 1 and FSN 73, LI 37, then NI 2 and SI 5.
    u.bsn = bitsOf(at(0), 7, 1);
    u.bib = bitsOf(at(0), 8, 8);
    u.fsn = bitsOf(at(1), 7, 1);
    u.fib = bitsOf(at(1), 8, 8);
    u.li = bitsOf(at(2), 6, 1);
    u.liSpare = bitsOf(at(2), 8, 7);
    // Ten octets cover the SIO, the routing label and the CIC, which are read together or not at
    // all. explain uses the same limit.
    if (a.size() < 10) return u;
    u.si = bitsOf(at(3), 4, 1);
    u.sioSpare = bitsOf(at(3), 6, 5);
    u.ni = bitsOf(at(3), 8, 7);
    // The routing label is 32 bits sent least significant first: DPC in
    // bits 1-14, OPC in 15-28, SLS in 29-32.
    const quint32 label = quint32(at(4)) | quint32(at(5)) << 8 | quint32(at(6)) << 16 | quint32(at(7)) << 24;
    // The octets 01 80 00 10 make the label 10008001h: its low 14 bits give DPC 1, the next 14
    // give OPC 2 and the top four give SLS 1.
    u.dpc = int(label & 0x3FFF);
    u.opc = int((label >> 14) & 0x3FFF);
    // The label is unsigned, so this shift brings in zeros and SLS stays within 0 to 15 even when
    // the top bit is set.
    u.sls = int(label >> 28);
    // The CIC has 12 bits, low octet first: 05 01 gives 105h, that is 261. The high nibble of the
    // second octet is kept apart as spare.
    u.cic = at(8) | (at(9) & 0x0F) << 8;
    u.cicSpare = at(9) >> 4;
    if (a.size() < 11) return u;
    u.messageType = at(10);
    // Index 18 is the first octet after the two pointers, so 19 octets guarantee that the whole
    // fixed part and both pointers can be read. A shorter IAM leaves nci at -1, which explain
    // takes as the sign to stop after the message type.
    if (u.messageType != 0x01 || a.size() < 19) return u;
    u.nci = at(11);
    // The first octet sent becomes the low byte; explain splits the value again into the same two
    // octets.
    u.fci = at(12) | at(13) << 8;
    u.cpc = at(14);
    u.tmr = at(15);
    u.pointerVariable = at(16);
    u.pointerOptional = at(17);
    // A pointer counts from its own octet, not from the start of the unit. The first pointer is at
    // index 16, so the value 2 leads to index 18, right behind the second pointer.
    u.variableAt = 16 + u.pointerVariable;
    // The second pointer is at index 17. Its value 0 means that there is no optional part, so it
    // must not be turned into an index.
    u.optionalAt = u.pointerOptional ? 17 + u.pointerOptional : -1;
    if (u.variableAt >= a.size()) return u;
    // Kept in a local until it passes the check below, so that a bad length never reaches the Unit
    // and explain does not try to explain a number that was not read.
    const int calledLength = at(u.variableAt);
    // At least two octets are needed for the indicators, and the number must end inside the unit.
    // With the length octet at 18 and length 7, the value fills indexes 19 to 25, so 26 octets are
    // enough.
    if (calledLength < 2 || u.variableAt + 1 + calledLength > a.size()) return u;
    u.calledLength = calledLength;
    u.called = readNumber(a, u.variableAt + 1, u.calledLength, true);
    if (u.optionalAt < 0) {
        // Without an optional part there is no end octet to look for, so the called number itself
        // must close the unit exactly; extra octets leave complete false.
        u.complete = u.variableAt + 1 + u.calledLength == a.size();
        return u;
    }
    int i = u.optionalAt;
    // A zero name octet marks the end of the optional part. If optionalAt lies beyond the unit the
    // loop is not entered and complete stays false.
    while (i < a.size() && at(i) != 0) {
        OptionalParameter p;
        p.code = at(i);
        p.at = i;
        p.length = at(i + 1);
        // A parameter that runs past the end stops the decoding. The parameters before it stay in
        // optional, while endAt stays -1 and complete false. A name octet without a length octet
        // is caught here too: its length reads as 0, but i + 2 is already past the size.
        if (i + 2 + p.length > a.size()) return u;
        p.value = a.mid(i + 2, p.length);
        // A calling number too short for its two indicator octets is kept in optional as plain
        // octets, and hasCalling is not set by it. explain repeats this test to choose between the
        // number rows and the plain ones.
        if (p.code == 0x0A && p.length >= 2) {
            u.hasCalling = true;
            u.callingLength = p.length;
            u.calling = readNumber(a, i + 2, p.length, false);
        }
        if (p.code == 0x08 && p.length >= 1) u.ofci = quint8(p.value[0]);
        u.optional += p;
        // Moves on by at least two octets even for an empty value, so the loop always ends.
        i += 2 + p.length;
    }
    if (i < a.size()) {
        // Reached with i inside the unit only when the loop stopped at a zero name octet. Running
        // off the end without one leaves endAt at -1.
        u.endAt = i;
        u.complete = true;
    }
    return u;
}

// Octets given as hex pairs separated by blanks ("D7 C9 25 85").
inline QByteArray fromHex(const QString& text) {
    // QByteArray::fromHex skips characters that are not hex digits, which is why the blanks need
    // no handling; a mistyped letter is dropped in the same silent way and shifts the pairs after
    // it.
    return QByteArray::fromHex(text.toLatin1());
}

// ---------------------------------------------------------- explanation

// Consecutive bits of one octet belonging to one field, from bit 8 down.
struct Group {
    // The groups of one octet stand in the order in which its bits are written, high bits first,
    // and their widths must add up to 8.
    int bits;
    QString field;          // the field's short name: groups and lines of the same field belong together
};

// A line of comment, about one field (or about none). A line about several
// fields is cut by '|' into pieces, one for each of the '|'-separated names
// in `field`, in the same order.
struct Line {
    // May hold several pieces cut by '|'. Their order may differ from that of the groups; the
    // names in field link the two, so text and field need the same number of pieces.
    QString text;
    QString field;
};

// One entry of the explanation: a heading band over a field that spans
// several octets, one octet, or a note that sums up the octets above it.
struct Item {
    // The kind decides which of the fields below are filled: a Band has title and range, a Note
    // has only lines, and an Octet has value and groups.
    enum Kind { Band, Octet, Note };
    Kind kind = Octet;
    int octet = 0;          // number of the octet in the unit, counted from 1 (a band: its first octet; a note: its last)
    int value = 0;
    QVector<Group> groups;  // Octet: sum of bits is 8
    QString title;          // Band: its text; Octet: the heading of the field the octet begins (may be empty)
    QString range;          // Band: the octets it spans ("5–8")
    QVector<Line> lines;
};

namespace detail {

inline QString messageName(int mt) {
    // A type not found in the table falls back to its hex code, so the row still says which octet
    // was met.
    if (const isupdata::MessageType* m = isupdata::messageType(mt))
        return QStringLiteral("%1 (%2)").arg(QString::fromUtf8(m->mnemonic), QString::fromUtf8(m->russian));
    return QStringLiteral("код %1h").arg(hex2(mt));
}

// A parameter's name as the course's parameter table gives it.
inline QString parameterTitle(int code) {
    if (const isupdata::Parameter* p = isupdata::parameter(code)) return QString::fromUtf8(p->russian);
    return QStringLiteral("Параметр %1h").arg(hex2(code));
}

inline QString lowerFirst(QString s) {
    // The check is needed because an empty string has no first character to change. s is a
    // by-value copy, so the caller's string stays as it was.
    if (!s.isEmpty()) s[0] = s[0].toLower();
    return s;
}

// Takes the two-bit BA field, so the only value that reaches the last return from explain is 3.
inline QString satellite(int v) {
    switch (v) {
    case 0: return QStringLiteral("спутниковых каналов в соединении нет");
    case 1: return QStringLiteral("в соединении один спутниковый канал");
    case 2: return QStringLiteral("в соединении два спутниковых канала");
    }
    return QStringLiteral("резерв");
}

inline QString continuity(int v) {
    switch (v) {
    case 0: return QStringLiteral("проверка непрерывности не требуется");
    case 1: return QStringLiteral("проверка непрерывности на этом канале");
    case 2: return QStringLiteral("проверка выполнена на предыдущем канале");
    }
    return QStringLiteral("резерв");
}

inline QString category(int v) {
    switch (v) {
    case 0x00: return QStringLiteral("категория неизвестна");
    case 0x0A: return QStringLiteral("обычный абонент");
    case 0x0B: return QStringLiteral("абонент с приоритетом");
    case 0x0C: return QStringLiteral("передача данных");
    case 0x0D: return QStringLiteral("испытательный вызов");
    case 0x0F: return QStringLiteral("таксофон");
    }
    // The range test comes after the switch, so codes 01h to 05h share one text; other codes
    // without a text are shown in hex, 0Eh as "код 0Eh".
    if (v >= 0x01 && v <= 0x05) return QStringLiteral("оператор");
    return QStringLiteral("код %1h").arg(hex2(v));
}

inline QString medium(int v) {
    switch (v) {
    case 0: return QStringLiteral("речь");
    case 2: return QStringLiteral("64 кбит/с без ограничений");
    case 3: return QStringLiteral("звуковой канал 3,1 кГц");
    }
    return QStringLiteral("код %1h").arg(hex2(v));
}

inline QString nature(int v) {
    switch (v) {
    case 1: return QStringLiteral("номер абонента");
    case 2: return QStringLiteral("неизвестен");
    case 3: return QStringLiteral("национальный (значащий) номер");
    case 4: return QStringLiteral("международный номер");
    }
    // Shown in decimal, unlike the hex fallback of category and medium; the row puts the seven
    // bits in front of it.
    return QStringLiteral("код %1").arg(v);
}

inline QString plan(int v) {
    switch (v) {
    case 1: return QStringLiteral("ISDN/телефонный план E.164");
    case 3: return QStringLiteral("план передачи данных X.121");
    case 4: return QStringLiteral("телексный план F.69");
    case 5: return QStringLiteral("частный план");
    }
    return QStringLiteral("код %1").arg(v);
}

inline QString parameterName(int code) { return lowerFirst(parameterTitle(code)); }

inline QString b(int v, int width) { return binary(v, width); }

// The rows of a number parameter's value: indicators and address signalCount.
inline void explainNumber(QVector<Item>& out, const Unit& u, int from, int length, bool called) {
    // Values come from the decoded Number but positions from from and length, so both must
    // describe the same parameter. The length must be at least 2, as for readNumber.
    const Number& n = called ? u.called : u.calling;
    const int o1 = quint8(u.octets[from]), o2 = quint8(u.octets[from + 1]);
    Item i1;
    // from is an index, so its octet number is from + 1. Only this first row gets a title, which
    // heads the whole parameter.
    i1.octet = from + 1;
    i1.value = o1;
    i1.title = parameterTitle(called ? 0x04 : 0x0A);
    i1.groups = {{1, "OE"}, {7, "NA"}};
    i1.lines = {{QStringLiteral("%1: %2 число сигналов адреса").arg(n.oddEven)
                     .arg(n.oddEven ? QStringLiteral("нечётное") : QStringLiteral("чётное")), "OE"},
                {QStringLiteral("%1: %2").arg(b(n.nature, 7), nature(n.nature)), "NA"}};
    out += i1;
    Item i2;
    i2.octet = from + 2;
    i2.value = o2;
    if (called) {
        i2.groups = {{1, "INN"}, {3, "NP"}, {4, "SP"}};
        i2.lines = {{QStringLiteral("INN = %1: маршрутизация к внутреннему номеру сети %2")
                         .arg(n.flag).arg(n.flag ? QStringLiteral("запрещена") : QStringLiteral("разрешена")), "INN"},
                    {QStringLiteral("%1: %2").arg(b(n.plan, 3), plan(n.plan)), "NP"},
                    {QStringLiteral("%1: резерв").arg(b(bitsOf(o2, 4, 1), 4)), "SP"}};
    } else {
        static const char* const pres[] = {"представление номера разрешено", "представление номера ограничено",
                                           "адрес недоступен", "резерв"};
        static const char* const scr[] = {"введён абонентом, не проверен", "введён абонентом, проверен",
                                          "введён абонентом, проверка не прошла", "предоставлен сетью"};
        // The four widths follow the same bit positions that readNumber uses: 8, 7 to 5, 4 to 3, 2
        // to 1. The presentation and screening fields have two bits each, so they cannot index
        // past the four texts above.
        i2.groups = {{1, "NI"}, {3, "NP"}, {2, "PR"}, {2, "SC"}};
        i2.lines = {{QStringLiteral("NI = %1: номер %2").arg(n.flag)
                         .arg(n.flag ? QStringLiteral("неполный") : QStringLiteral("полный")), "NI"},
                    {QStringLiteral("%1: %2").arg(b(n.plan, 3), plan(n.plan)), "NP"},
                    {QStringLiteral("%1: %2").arg(b(n.presentation, 2), QString::fromUtf8(pres[n.presentation])), "PR"},
                    {QStringLiteral("%1: %2").arg(b(n.screening, 2), QString::fromUtf8(scr[n.screening])), "SC"}};
    }
    out += i2;
    int k = 0;   // address signalCount told so far
    // Repeats the walk of readSignals to give each octet a row. The order of nibbles and the rule
    // for the filler must stay the same in both, or the signal numbers here will disagree with the
    // total in the note.
    for (int i = from + 2; i < from + length; ++i) {
        const int v = quint8(u.octets[i]);
        const int lo = v & 0xF, hi = v >> 4;
        Item d;
        d.octet = i + 1;
        d.value = v;
        d.groups = {{4, "D2"}, {4, "D1"}};
        auto say = [&](int nib) {
            // Counts ST as well as digits, as signalCount does; the filler does not come through
            // here.
            ++k;
            if (nib == 0xF) return QStringLiteral("сигнал %1: ST (конец набора)").arg(k);
            return QStringLiteral("сигнал %1: цифра %2").arg(k).arg(addressSignal(nib));
        };
        // the low nibble is sent first; the pieces of the line follow the
        // signals' order, the bits stand high nibble first
        const bool lastOdd = (i == from + length - 1) && n.oddEven;
        // Must be worked out before second, because each call of say takes the next signal number.
        const QString first = say(lo);
        const QString second = lastOdd ? QStringLiteral("заполнитель %1").arg(b(hi, 4)) : say(hi);
        // The text runs D1 then D2 while the groups run D2 then D1. The field names keep each
        // piece tied to its own nibble.
        d.lines = {{first + QStringLiteral("  |  ") + second, QStringLiteral("D1|D2")}};
        out += d;
    }
    Item note;
    note.kind = Item::Note;
    // The index from plus length is already the number, counted from 1, of the last octet of the
    // value.
    note.octet = from + length;
    QString number = QStringLiteral("Номер: %1").arg(n.digits);
    if (n.st) number += QStringLiteral(" + ST");
    number += QStringLiteral(" (%1 сигналов, первый — в младшей тетраде)").arg(n.signalCount);
    note.lines = {{number, ""}};
    out += note;
}

} // namespace detail

// Builds the rows in the same stages as decode and stops at the same points: after the CIC, after
// the message type, or after the pointers. A unit of fewer than 10 octets gives no rows at all,
// even though decode has filled its first fields.
inline QVector<Item> explain(const Unit& u) {
    using namespace detail;
    QVector<Item> out;
    const QByteArray& a = u.octets;
    // Gives a fresh Item, so assigning it to o also clears the title, groups and lines left from
    // the octet before.
    auto octet = [&](int i) {
        Item it;
        it.octet = i + 1;
        it.value = i < a.size() ? quint8(a[i]) : 0;
        return it;
    };
    if (a.size() < 10) return out;

    Item o = octet(0);
    o.groups = {{1, "BIB"}, {7, "BSN"}};
    o.lines = {{QStringLiteral("BIB = %1 — обратный бит-индикатор").arg(u.bib), "BIB"},
               {QStringLiteral("BSN = %1 = %2 — обратный порядковый номер").arg(b(u.bsn, 7)).arg(u.bsn), "BSN"}};
    out += o;
    o = octet(1);
    o.groups = {{1, "FIB"}, {7, "FSN"}};
    o.lines = {{QStringLiteral("FIB = %1 — прямой бит-индикатор").arg(u.fib), "FIB"},
               {QStringLiteral("FSN = %1 = %2 — прямой порядковый номер").arg(b(u.fsn, 7)).arg(u.fsn), "FSN"}};
    out += o;
    o = octet(2);
    o.groups = {{2, "SP"}, {6, "LI"}};
    // The kind follows from LI alone: 0 is a FISU, 1 and 2 an LSSU, anything larger an MSU.
    const QString kind = u.li == 0 ? QStringLiteral("FISU (заполняющая)")
                         : u.li <= 2 ? QStringLiteral("LSSU (статуса звена)")
                                     : QStringLiteral("MSU (значащая)");
    o.lines = {{QStringLiteral("%1 — резерв").arg(b(u.liSpare, 2)), "SP"},
               {QStringLiteral("LI = %1 = %2: сигнальная единица %3,").arg(b(u.li, 6)).arg(u.li).arg(kind), "LI"},
               {QStringLiteral("за LI следуют %1 октетов до проверочных битов CK").arg(u.li), "LI"}};
    out += o;
    o = octet(3);
    o.title = QStringLiteral("Октет служебной информации SIO = %1h").arg(hex2(quint8(a[3])));
    o.groups = {{2, "NI"}, {2, "SP"}, {4, "SI"}};
    static const char* const networks[] = {"международная сеть", "резерв (международная)", "национальная сеть",
                                           "резерв (национальная)"};
    const QString service = u.si == 5   ? QStringLiteral("подсистема ISUP")
                            : u.si == 4 ? QStringLiteral("подсистема TUP")
                            : u.si == 3 ? QStringLiteral("подсистема SCCP")
                            : u.si == 0 ? QStringLiteral("управление сетью сигнализации")
                                        : QStringLiteral("код %1").arg(u.si);
    // ni has two bits, so it always falls on one of the four network names.
    o.lines = {{QStringLiteral("NI = %1 — индикатор сети: %2").arg(b(u.ni, 2), QString::fromUtf8(networks[u.ni])), "NI"},
               {QStringLiteral("%1 — резерв").arg(b(u.sioSpare, 2)), "SP"},
               {QStringLiteral("SI = %1 — индикатор службы: %2").arg(b(u.si, 4), service), "SI"}};
    out += o;

    Item band;
    band.kind = Item::Band;
    band.octet = 5;
    // LI also counts the SIO, which is not part of the SIF. With LI 37 the SIF has 36 octets and,
    // starting at octet 5, ends at octet 40, which is LI + 3.
    band.title = QStringLiteral("Поле сигнальной информации SIF: %1 октетов (LI − 1)").arg(u.li - 1);
    band.range = QStringLiteral("5–%1").arg(u.li + 3);
    out += band;
    // The same Item is used again for the inner band. It keeps the kind and the first octet 5,
    // since both fields begin there.
    band.title = QStringLiteral("Этикетка маршрутизации (Routing label)");
    band.range = QStringLiteral("5–8");
    out += band;
    o = octet(4);
    o.groups = {{8, "DPC"}};
    o.lines = {{QStringLiteral("DPC, биты 8…1 (младшие)"), "DPC"}};
    out += o;
    o = octet(5);
    // The 14 bits of the DPC take all of the first label octet and the low six bits of this one,
    // so the OPC starts in its two high bits: 2 + 8 + 4 bits over three octets.
    o.groups = {{2, "OPC"}, {6, "DPC"}};
    o.lines = {{QStringLiteral("OPC, биты 2…1  |  DPC, биты 14…9 (старшие)"), "OPC|DPC"}};
    out += o;
    o = octet(6);
    o.groups = {{8, "OPC"}};
    o.lines = {{QStringLiteral("OPC, биты 10…3"), "OPC"}};
    out += o;
    o = octet(7);
    o.groups = {{4, "SLS"}, {4, "OPC"}};
    o.lines = {{QStringLiteral("SLS = %1 = %2  |  OPC, биты 14…11 (старшие)").arg(b(u.sls, 4)).arg(u.sls), "SLS|OPC"}};
    out += o;
    // A point code is read from its most significant bit, in the later
    // octet, down to bit 1 of the first.
    Item note;
    note.kind = Item::Note;
    note.octet = 8;
    note.lines = {{QStringLiteral("DPC = %1 = %2 (код пункта назначения)").arg(b(u.dpc, 14)).arg(u.dpc), "DPC"},
                  {QStringLiteral("OPC = %1 = %2 (код исходящего пункта)").arg(b(u.opc, 14)).arg(u.opc), "OPC"}};
    out += note;
    o = octet(8);
    o.groups = {{8, "CIC"}};
    o.lines = {{QStringLiteral("CIC (код идентификации канала), биты 8…1"), "CIC"}};
    out += o;
    o = octet(9);
    o.groups = {{4, "SP"}, {4, "CIC"}};
    o.lines = {{QStringLiteral("резерв  |  CIC, биты 12…9: CIC = %1 = %2").arg(b(u.cic, 12)).arg(u.cic), "SP|CIC"}};
    out += o;

    // Nothing follows the CIC when the unit had no message type octet.
    if (u.messageType < 0) return out;
    o = octet(10);
    o.groups = {{8, "MT"}};
    o.lines = {{QStringLiteral("Тип сообщения %1h: %2").arg(hex2(u.messageType), messageName(u.messageType)), "MT"}};
    out += o;
    // A short IAM has its type but no fixed part, so nci is tested as well as the type.
    if (u.messageType != 0x01 || u.nci < 0) return out;

    o = octet(11);
    o.title = parameterTitle(0x06);
    o.groups = {{3, "SP"}, {1, "E"}, {2, "DC"}, {2, "BA"}};
    o.lines = {{QStringLiteral("%1 — резерв").arg(b(bitsOf(u.nci, 8, 6), 3)), "SP"},
               {QStringLiteral("E = %1: эхоподавитель %2").arg(bitsOf(u.nci, 5, 5))
                    .arg(bitsOf(u.nci, 5, 5) ? QStringLiteral("включён") : QStringLiteral("не включён")), "E"},
               {QStringLiteral("DC = %1: %2").arg(b(bitsOf(u.nci, 4, 3), 2), continuity(bitsOf(u.nci, 4, 3))), "DC"},
               {QStringLiteral("BA = %1: %2").arg(b(bitsOf(u.nci, 2, 1), 2), satellite(bitsOf(u.nci, 2, 1))), "BA"}};
    out += o;

    // Undoes the join made in decode: f1 is the octet sent first, f2 the second. The letters of
    // the groups run from bit 8 down, so HG is bits 8 and 7 of f1.
    const int f1 = u.fci & 0xFF, f2 = u.fci >> 8;
    static const char* const e2e[] = {"сквозной метод недоступен (только от звена к звену)", "метод передачи по цепочке",
                                      "метод SCCP", "метод по цепочке и метод SCCP"};
    static const char* const pref[] = {"ISUP предпочтительна на всём пути", "ISUP требуется не на всём пути",
                                       "ISUP требуется на всём пути", "резерв"};
    static const char* const sccp[] = {"нет указания", "без установления соединения",
                                       "с установлением соединения", "оба метода"};
    o = octet(12);
    o.title = parameterTitle(0x07);
    o.groups = {{2, "HG"}, {1, "F"}, {1, "E"}, {1, "D"}, {2, "CB"}, {1, "A"}};
    o.lines = {{QStringLiteral("HG = %1: %2").arg(b(bitsOf(f1, 8, 7), 2), QString::fromUtf8(pref[bitsOf(f1, 8, 7)])), "HG"},
               {QStringLiteral("F = %1: ISUP %2").arg(bitsOf(f1, 6, 6))
                    .arg(bitsOf(f1, 6, 6) ? QStringLiteral("использовалась на всём пути")
                                          : QStringLiteral("использовалась не на всём пути")), "F"},
               {QStringLiteral("E = %1: сквозная информация %2").arg(bitsOf(f1, 5, 5))
                    .arg(bitsOf(f1, 5, 5) ? QStringLiteral("есть") : QStringLiteral("отсутствует")), "E"},
               {QStringLiteral("D = %1: %2").arg(bitsOf(f1, 4, 4))
                    .arg(bitsOf(f1, 4, 4) ? QStringLiteral("встречено взаимодействие с другой системой сигнализации")
                                          : QStringLiteral("взаимодействия не было (ОКС №7 на всём пути)")), "D"},
               {QStringLiteral("CB = %1: %2").arg(b(bitsOf(f1, 3, 2), 2), QString::fromUtf8(e2e[bitsOf(f1, 3, 2)])), "CB"},
               {QStringLiteral("A = %1: вызов %2").arg(bitsOf(f1, 1, 1))
                    .arg(bitsOf(f1, 1, 1) ? QStringLiteral("международный") : QStringLiteral("национальный")), "A"}};
    out += o;
    o = octet(13);
    o.groups = {{4, "PM"}, {1, "L"}, {2, "KJ"}, {1, "I"}};
    o.lines = {{QStringLiteral("P…M = %1: для национального использования").arg(b(bitsOf(f2, 8, 5), 4)), "PM"},
               {QStringLiteral("L = %1: резерв").arg(bitsOf(f2, 4, 4)), "L"},
               {QStringLiteral("KJ = %1: метод SCCP — %2").arg(b(bitsOf(f2, 3, 2), 2), QString::fromUtf8(sccp[bitsOf(f2, 3, 2)])), "KJ"},
               {QStringLiteral("I = %1: исходящий доступ %2").arg(bitsOf(f2, 1, 1))
                    .arg(bitsOf(f2, 1, 1) ? QStringLiteral("ISDN") : QStringLiteral("не ISDN")), "I"}};
    out += o;

    o = octet(14);
    o.title = parameterTitle(0x09);
    o.groups = {{8, "CPC"}};
    o.lines = {{QStringLiteral("%1h: %2").arg(hex2(u.cpc), category(u.cpc)), "CPC"}};
    out += o;
    o = octet(15);
    o.title = parameterTitle(0x02);
    o.groups = {{8, "TMR"}};
    o.lines = {{QStringLiteral("%1h: %2").arg(hex2(u.tmr), medium(u.tmr)), "TMR"}};
    out += o;
    o = octet(16);
    o.groups = {{8, "P1"}};
    o.lines = {{QStringLiteral("Указатель на обязательную переменную часть: %1 → октет %2")
                    .arg(u.pointerVariable).arg(u.variableAt + 1), "P1"}};
    out += o;
    o = octet(17);
    o.groups = {{8, "P2"}};
    o.lines = {{u.pointerOptional ? QStringLiteral("Указатель на необязательную часть: %1 → октет %2")
                                        .arg(u.pointerOptional).arg(u.optionalAt + 1)
                                  : QStringLiteral("Указатель 0: необязательной части нет"), "P2"}};
    out += o;
    // Still -1 when the called number did not fit in the unit. The optional parameters were not
    // decoded either, so the rows end with the pointers.
    if (u.calledLength < 2) return out;
    o = octet(u.variableAt);
    o.groups = {{8, "L"}};
    o.lines = {{QStringLiteral("Длина номера вызываемого абонента: %1 октетов").arg(u.calledLength), "L"}};
    out += o;
    explainNumber(out, u, u.variableAt + 1, u.calledLength, true);

    // Each parameter gives a name row and a length row, then value rows: spelled out for a number
    // or for 08h, one plain row per octet for the rest. An empty value adds no rows.
    for (const OptionalParameter& p : u.optional) {
        o = octet(p.at);
        o.groups = {{8, "N"}};
        o.lines = {{QStringLiteral("Имя %1h: %2").arg(hex2(p.code), parameterName(p.code)), "N"}};
        out += o;
        o = octet(p.at + 1);
        o.groups = {{8, "L"}};
        o.lines = {{QStringLiteral("Длина параметра: %1 %2").arg(p.length)
                        .arg(p.length == 1 ? QStringLiteral("октет") : p.length < 5 ? QStringLiteral("октета")
                                                                                   : QStringLiteral("октетов")), "L"}};
        out += o;
        // The same condition as in decode, so u.calling has been filled whenever this branch is
        // taken.
        if (p.code == 0x0A && p.length >= 2) {
            explainNumber(out, u, p.at + 2, p.length, false);
        } else if (p.code == 0x08 && p.length >= 1) {
            const int v = u.ofci;
            static const char* const cug[] = {"вызов вне замкнутой группы", "резерв",
                                              "вызов в замкнутой группе, исходящий доступ разрешён",
                                              "вызов в замкнутой группе, исходящий доступ запрещён"};
            o = octet(p.at + 2);
            o.title = parameterTitle(0x08);
            o.groups = {{1, "H"}, {4, "SP"}, {1, "C"}, {2, "BA"}};
            o.lines = {{QStringLiteral("H = %1: идентификация подключённой линии %2").arg(bitsOf(v, 8, 8))
                            .arg(bitsOf(v, 8, 8) ? QStringLiteral("запрошена") : QStringLiteral("не запрошена")), "H"},
                       {QStringLiteral("%1 — резерв").arg(b(bitsOf(v, 7, 4), 4)), "SP"},
                       {QStringLiteral("C = %1: %2").arg(bitsOf(v, 3, 3))
                            .arg(bitsOf(v, 3, 3) ? QStringLiteral("последует сегмент с дополнительной информацией")
                                                 : QStringLiteral("дополнительной информации не будет")), "C"},
                       {QStringLiteral("BA = %1: %2").arg(b(bitsOf(v, 2, 1), 2), QString::fromUtf8(cug[bitsOf(v, 2, 1)])), "BA"}};
            out += o;
        } else {
            for (int i = 0; i < p.length; ++i) {
                o = octet(p.at + 2 + i);
                o.groups = {{8, "V"}};
                o.lines = {{QStringLiteral("значение параметра, октет %1").arg(i + 1), "V"}};
                out += o;
            }
        }
    }
    if (!u.optional.isEmpty()) {
        QStringList codes;
        for (const OptionalParameter& p : u.optional) codes << hex2(p.code) + QLatin1Char('h');
        const OptionalParameter& lastParameter = u.optional.last();
        Item sum;
        sum.kind = Item::Note;
        // Number of the last octet of the last parameter: with the name at index 20 and length 1,
        // the value is octet 23.
        sum.octet = lastParameter.at + 2 + lastParameter.length;
        sum.lines = {{QStringLiteral("Необязательная часть (с октета %1): %2 %3,")
                          .arg(u.optionalAt + 1)
                          .arg(u.optional.size() == 1 ? QStringLiteral("параметр") : QStringLiteral("параметры"),
                               codes.join(QStringLiteral(" и "))), ""},
                     {QStringLiteral("каждый записан как имя, длина и значение"), ""}};
        out += sum;
    }
    // The closing row is given only when decode met the end octet. It has a title but no lines.
    if (u.endAt >= 0) {
        o = octet(u.endAt);
        o.title = parameterTitle(0x00);
        o.groups = {{8, "END"}};
        out += o;
    }
    return out;
}

} // namespace isupdecode
