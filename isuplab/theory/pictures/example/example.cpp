// The coding example of theory section two: one IAM written out in hex and
// taken apart octet by octet. The eight segment buttons show the octets in
// coloured hex digits; head.png is the heading row of the decoding table and
// decode22..29.png its rows, one picture per segment. The rows come from the
// ISUP decoder, so every value they state is what the octets say.
//
// The window lays transparent links over some rows of the decoding tables;
// each lies over the heading of the field it opens. Those places are fixed
// here as anchors, and a row heading that misses its link stops the render.
#include "picturekit.h"

#include "../../../isupref/isupdecode.h"

namespace {

using isupdecode::Item;

const char* const kUnit =
    "D7 C9 25 85 C1 64 00 38 03 00 01 01 48 00 0A 03 02 0A 08 "
    "83 90 93 25 22 89 28 0F 0A 07 03 13 24 24 55 46 18 08 01 00 00";

const char* const kSet = "isuplab/theory/pictures/example";

struct Segment {
    int first, last;    // octets, counted from 1
    QColor colour;      // of its hex digits, on its button and in its table
};

// Neighbouring segments differ in hue, so the two lines of buttons read as
// eight groups.
const Segment kSegments[8] = {
    {1, 4, QColor(0x1A, 0x4F, 0xA0)},   {5, 10, QColor(0xB0, 0x21, 0x1C)},  {11, 12, QColor(0x1D, 0x7A, 0x32)},
    {13, 14, QColor(0x7A, 0x2E, 0x95)}, {15, 19, QColor(0xA6, 0x5A, 0x00)}, {20, 27, QColor(0x0B, 0x6F, 0x78)},
    {28, 36, QColor(0xB0, 0x21, 0x6E)}, {37, 40, QColor(0x3C, 0x5C, 0x14)},
};

const QByteArray& unitOctets() {
    static const QByteArray a = isupdecode::fromHex(QString::fromLatin1(kUnit));
    return a;
}

const QVector<Item>& rows() {
    static const QVector<Item> r = isupdecode::explain(isupdecode::decode(unitOctets()));
    return r;
}

// A segment's octets in its colour, as its button shows them.
void segmentButton(pk::Canvas& c, int index) {
    const Segment& s = kSegments[index];
    QStringList hex;
    for (int i = s.first; i <= s.last; ++i) hex << isupdecode::hex2(quint8(unitOctets()[i - 1]));
    pk::hexChip(c, hex.join(QLatin1Char(' ')), s.colour);
}

// The decoder's explanation in the toolkit's rows; a band's number columns
// name the octets it spans.
pk::DecodeRow rowOf(const Item& it) {
    pk::DecodeRow r;
    r.kind = it.kind == Item::Band ? pk::DecodeRow::Band
             : it.kind == Item::Note ? pk::DecodeRow::Note
                                     : pk::DecodeRow::Octet;
    r.octet = it.octet;
    r.value = it.value;
    for (const isupdecode::Group& g : it.groups) r.groups.push_back({g.bits, g.field});
    r.title = it.title;
    if (it.kind == Item::Band) r.range = QStringLiteral("октеты %1").arg(it.range);
    for (const isupdecode::Line& l : it.lines) r.lines.push_back({l.text, l.field});
    return r;
}

// The rows of one segment's table: every entry about its octets.
void decodeTable(pk::Canvas& c, int index, const QVector<pk::DecodeAnchor>& anchors) {
    const Segment& s = kSegments[index];
    QVector<pk::DecodeRow> table;
    for (const Item& it : rows())
        if (it.octet >= s.first && it.octet <= s.last) table << rowOf(it);
    pk::decodeTable(c, table, s.colour, anchors);
}

void head(pk::Canvas& c) {
    pk::decodeHead(c, {QStringLiteral("№\nоктета"), QStringLiteral("HEX"), QStringLiteral("Двоичный код"),
                       QStringLiteral("Комментарий")});
}

// Each picture by its own name, so the registry can hold them.
void seg22(pk::Canvas& c) { segmentButton(c, 0); }
void seg23(pk::Canvas& c) { segmentButton(c, 1); }
void seg24(pk::Canvas& c) { segmentButton(c, 2); }
void seg25(pk::Canvas& c) { segmentButton(c, 3); }
void seg26(pk::Canvas& c) { segmentButton(c, 4); }
void seg27(pk::Canvas& c) { segmentButton(c, 5); }
void seg28(pk::Canvas& c) { segmentButton(c, 6); }
void seg29(pk::Canvas& c) { segmentButton(c, 7); }

QRectF link(double x, double y, double w, double h) { return QRectF(x, y, w, h); }

void decode22(pk::Canvas& c) { decodeTable(c, 0, {}); }
void decode23(pk::Canvas& c) { decodeTable(c, 1, {{"Этикетка маршрутизации", link(248, 32, 289, 25)}}); }
void decode24(pk::Canvas& c) {
    decodeTable(c, 2, {{"Тип сообщения", link(248, 5, 225, 25)},
                       {"Индикаторы характера соединения", link(248, 34, 417, 25)}});
}
void decode25(pk::Canvas& c) { decodeTable(c, 3, {{"Индикаторы вызова прямого направления", link(248, 2, 353, 25)}}); }
void decode26(pk::Canvas& c) {
    decodeTable(c, 4, {{"Категория вызывающего абонента", link(248, 2, 353, 25)},
                       {"Требование к среде передачи", link(248, 66, 417, 25)}});
}
void decode27(pk::Canvas& c) { decodeTable(c, 5, {{"Номер вызываемого абонента", link(248, 2, 329, 25)}}); }
void decode28(pk::Canvas& c) {
    decodeTable(c, 6, {{"Имя 0Ah", link(248, 2, 393, 25)},
                       {"Номер вызывающего абонента", link(248, 50, 329, 25)}});
}
void decode29(pk::Canvas& c) {
    decodeTable(c, 7, {{"Имя 08h", link(248, 2, 393, 25)},
                       {"Необязательные индикаторы вызова прямого направления", link(248, 50, 417, 25)},
                       {"Конец необязательных параметров", link(240, 218, 393, 39)}});
}

} // namespace

PK_PICTURE(kSet, "seg22.png", 121, 25, seg22);
PK_PICTURE(kSet, "seg23.png", 209, 25, seg23);
PK_PICTURE(kSet, "seg24.png", 73, 30, seg24);
PK_PICTURE(kSet, "seg25.png", 68, 30, seg25);
PK_PICTURE(kSet, "seg26.png", 169, 30, seg26);
PK_PICTURE(kSet, "seg27.png", 266, 27, seg27);
PK_PICTURE(kSet, "seg28.png", 286, 27, seg28);
PK_PICTURE(kSet, "seg29.png", 117, 27, seg29);
PK_PICTURE(kSet, "head.png", 684, 56, head);
PK_PICTURE(kSet, "decode22.png", 684, 234, decode22);
PK_PICTURE(kSet, "decode23.png", 684, 252, decode23);
PK_PICTURE(kSet, "decode24.png", 681, 190, decode24);
PK_PICTURE(kSet, "decode25.png", 681, 380, decode25);
PK_PICTURE(kSet, "decode26.png", 681, 200, decode26);
PK_PICTURE(kSet, "decode27.png", 681, 318, decode27);
PK_PICTURE(kSet, "decode28.png", 681, 369, decode28);
PK_PICTURE(kSet, "decode29.png", 677, 276, decode29);
