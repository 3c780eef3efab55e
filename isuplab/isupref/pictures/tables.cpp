// The tables of the ISUP reference pages: message types (table 4 of Q.763),
// the parameter name codes, and the parameters of the initial address
// message. Every row comes from isupdata.h.
#include "isupdraw.h"

using namespace isupdraw;

namespace {

// Table 4 in two halves; the first ends with the facility messages.
constexpr int table4Split = 27;

void table4(Canvas& c, int from, int to, bool withNotes) {
    c.fill(Qt::white);
    const Font f{Font::Sans, 11};
    const Font fb{Font::Sans, 11, true};
    const Font fm{Font::Mono, 12, true};
    Canvas::Table t;
    t.widths = {228, 226, 52, 40, 104};
    t.header = {u("Сообщение"), u("Message"), u("Обозн."), u("HEX"), u("Код (биты 8…1)")};
    t.font = f;
    t.headFont = fb;
    t.headHeight = 16;
    // A row holds its text whole: the next row's ground, drawn after it,
    // would cut the descenders of a text as tall as the row.
    t.rowHeight = 13;
    t.headFill = headFill;
    // Rows this close read better told apart by stripes than by rules
    // that the descenders would touch.
    t.grid = Qt::transparent;
    t.stripe = QColor(0xDC, 0xE5, 0xF6);
    t.align = {Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignCenter,
               Qt::AlignCenter, Qt::AlignCenter};
    for (int i = from; i < to; ++i) {
        const auto& m = isupdata::messageTypes[i];
        QString name = u(m.russian);
        QString mnem = u(m.mnemonic) + (m.national ? u("*") : QString());
        t.rows << QStringList{name, u(m.english), mnem, QString(), QString()};
        checkFits(QRectF(0, 0, t.widths[0] - 8, t.rowHeight - 0.5), name, f);
        checkFits(QRectF(0, 0, t.widths[1] - 8, t.rowHeight - 0.5), u(m.english), f);
    }
    const double x = 4;
    const double bottom = c.table(QPointF(x, 1), t);
    double colX = x;
    for (int col = 0; col < t.widths.size(); ++col) {
        if (col > 0) c.line(QPointF(colX, 1), QPointF(colX, bottom), QColor(0xA0, 0xA8, 0xB8), 1);
        colX += t.widths[col];
    }
    c.line(QPointF(x, 1 + t.headHeight), QPointF(colX, 1 + t.headHeight), gridColour, 1);
    c.box(QRectF(x, 1, colX - x, bottom - 1), Qt::transparent, gridColour, 1);
    // Codes in a monospaced face so the bit columns line up down the table.
    double y = 1 + t.headHeight;
    const double hexX = x + t.widths[0] + t.widths[1] + t.widths[2];
    const double bitsX = hexX + t.widths[3];
    for (int i = from; i < to; ++i) {
        const auto& m = isupdata::messageTypes[i];
        c.text(QRectF(hexX, y, t.widths[3], t.rowHeight + 1), hex2(m.code), fm, navy);
        c.text(QRectF(bitsX, y, t.widths[4], t.rowHeight + 1), u(m.bits), fm, navy);
        y += t.rowHeight;
    }
    if (withNotes) {
        QStringList reserved;
        for (const auto& r : isupdata::reservedCodes)
            reserved << u("%1 (%2)").arg(hex2(r.code)).arg(u(r.mnemonic));
        const QString notes =
            u("* — для национального использования.\nКоды %1 использовались в версии 1988 г. и зарезервированы.")
                .arg(reserved.join(u(", ")));
        fitText(c, QRectF(x + 2, bottom + 3, c.width() - 2 * x, c.height() - bottom - 4), notes, f, Qt::black,
                Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
    }
}

void table4_1(Canvas& c) { table4(c, 0, table4Split, false); }
void table4_2(Canvas& c) { table4(c, table4Split, int(std::size(isupdata::messageTypes)), true); }

// The parameter table in two halves; the first starts with the message type,
// which has no parameter code: its code cell is left white for the link to
// the table of message types.
constexpr int paramsSplit = 17;

void params(Canvas& c, int from, int to, bool withMessageType) {
    c.fill(Qt::white);
    const Font f{Font::Sans, 12};
    const Font fb{Font::Sans, 12, true};
    const Font fm{Font::Mono, 13, true};
    Canvas::Table t;
    t.widths = {262, 200, 88, 78};
    t.header = {u("Параметр"), u("Parameter"), u("Код (биты)"), u("Код HEX")};
    t.font = f;
    t.headFont = fb;
    t.headHeight = 26;
    t.headFill = headFill;
    t.grid = gridColour;
    t.stripe = stripe;
    t.align = {Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignCenter,
               Qt::AlignCenter};
    QVector<int> codes;
    if (withMessageType) {
        t.rows << QStringList{u("Тип сообщения"), u("Message type"), QString(), QString()};
        codes << -1;
    }
    for (int i = from; i < to; ++i) {
        const auto& p = isupdata::parameters[i];
        t.rows << QStringList{u(p.russian), u(p.english), QString(), QString()};
        codes << p.code;
    }
    // Rows as high as their longest name needs; the rest of the picture's
    // height is shared out evenly.
    QVector<double> need;
    double sum = 0;
    for (const QStringList& r : t.rows) {
        double h = 0;
        for (int col = 0; col < 2; ++col)
            h = std::max(h, Canvas::textSize(r[col], f, t.widths[col] - 8).height());
        need << h + 4;
        sum += h + 4;
    }
    const double top = 0.5;
    const double avail = c.height() - 1 - top - t.headHeight;
    const double extra = (avail - sum) / t.rows.size();
    for (double h : need) t.rowHeights << h + extra;
    if (withMessageType && t.rowHeights[0] < 28) {
        // Room for the link over the message-type row (y 37 to 52).
        const double grow = 28 - t.rowHeights[0];
        t.rowHeights[0] = 28;
        for (int i = 1; i < t.rowHeights.size(); ++i) t.rowHeights[i] -= grow / (t.rowHeights.size() - 1);
    }
    for (int i = 0; i < t.rows.size(); ++i)
        for (int col = 0; col < 2; ++col)
            checkFits(QRectF(0, 0, t.widths[col] - 8, t.rowHeights[i] - 2), t.rows[i][col], f);
    const double x = 2;
    c.table(QPointF(x, top), t);
    double y = top + t.headHeight;
    const double bitsX = x + t.widths[0] + t.widths[1];
    const double hexX = bitsX + t.widths[2];
    for (int i = 0; i < t.rows.size(); ++i) {
        if (codes[i] >= 0) {
            const auto* p = isupdata::parameter(codes[i]);
            c.text(QRectF(bitsX, y, t.widths[2], t.rowHeights[i]), u(p->bits), fm, navy);
            c.text(QRectF(hexX, y, t.widths[3], t.rowHeights[i]), hex2(p->code), fm, navy);
        }
        y += t.rowHeights[i];
    }
}

void params_1(Canvas& c) { params(c, 0, paramsSplit, true); }
void params_2(Canvas& c) { params(c, paramsSplit, int(std::size(isupdata::parameters)), false); }

// The IAM table: rows where the clickable labels of the page lie (picture
// coordinates), the code of the message type appears beside the title.
void iam_table(Canvas& c) {
    c.fill(Qt::white);
    const isupdata::MessageType* m = isupdata::messageType("IAM");
    const Font title{Font::Serif, 17, true};
    fitText(c, QRectF(8, 4, 226, 22), u("%1 (%2):").arg(u(m->english)).arg(u(m->mnemonic)), title, navy,
            Qt::AlignRight | Qt::AlignVCenter);
    fitText(c, QRectF(8, 27, 541, 20), u("%1 сообщение — параметры").arg(u(m->russian)),
            Font{Font::Sans, 13, true}, maroon);
    MessageTable t;
    t.x = 8;
    t.nameWidth = 345;
    t.kindWidth = 70;
    t.lengthWidth = 126;
    t.headTop = 50;
    t.headHeight = 24;
    t.font = Font{Font::Sans, 12};
    // Row edges around the label rectangles 76-96, 101-121, 124-144,
    // 147-167, 171-191, 196-216, 216-236, 240-257.
    const double edges[] = {74, 99, 122.5, 145.5, 169, 193.5, 216, 238, 258, 278};
    for (int i = 0; i + 1 < int(std::size(edges)); ++i) t.rowHeights << edges[i + 1] - edges[i];
    const double bottom = messageTable(c, isupdata::iamRows, t);
    kindLegend(c, isupdata::iamRows, 12, bottom + 6, 537, Font{Font::Sans, 12}, 15);
}

} // namespace

PK_PICTURE("isuplab/isupref/pictures", "table4_1.png", 661, 369, table4_1);
PK_PICTURE("isuplab/isupref/pictures", "table4_2.png", 661, 383, table4_2);
PK_PICTURE("isuplab/isupref/pictures", "params_1.png", 634, 393, params_1);
PK_PICTURE("isuplab/isupref/pictures", "params_2.png", 633, 392, params_2);
PK_PICTURE("isuplab/isupref/pictures", "iam_table.png", 557, 344, iam_table);
