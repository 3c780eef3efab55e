// The pictures of test part one:
//   levels.png      the levels of SS7 (ОКС №7) against the seven OSI layers, with
//                   the three MTP rows where the question's buttons lie
//   msu.png, lssu.png, fisu.png
//                   the formats of the three signal units, fields with their
//                   lengths in bits, drawn right-aligned so the common fields
//                   line up when the pictures stand one above the other
//   sutypes.png     the table of signal-unit types; its first column stays empty
//                   for the answer boxes
//   retransmit.png  a message signal unit received in error and the request for
//                   retransmission going back, its BSN and BIB left as "?"
//   sio.png         the service information octet: SSF (NI and two spare bits)
//                   and SI, with empty cells for the six answer boxes
//   tile.png        the small seamless texture tiled behind the question panels
// Places inside the pictures follow the controls that lie over them (see the
// comments at each picture).
#include "picturekit.h"
#include "../../retransmitcase.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace {

using pk::Canvas;
using pk::pen;
using pk::rgb;

using pk::sans;
using pk::u;

// A rectangle with the drawings' default 1.5 px black outline.
void rect(Canvas& c, double x, double y, double w, double h, const QColor& fill, const QPen& p = pen(Qt::black, 1.5),
          double radius = 0) {
    c.rect({x, y, w, h}, fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush), p, radius);
}

// Several lines, `top` the top of the first one.
void lines(Canvas& c, double x, double top, const QStringList& texts, const pk::Font& f,
           Canvas::Anchor anchor = Canvas::Middle, const QColor& colour = Qt::black, double gap = 0) {
    if (gap <= 0) gap = std::round(f.px * 1.2);
    for (int i = 0; i < texts.size(); ++i) c.label({x, top + f.px + i * gap}, texts[i], f, colour, anchor);
}

// Lines centred in a box.
void centred(Canvas& c, double x, double y, double w, double h, const QStringList& texts, const pk::Font& f,
             const QColor& colour = Qt::black) {
    const double gap = std::round(f.px * 1.2);
    const double block = f.px + gap * (texts.size() - 1);
    lines(c, x + w / 2, y + (h - block) / 2 - f.px * 0.1, texts, f, Canvas::Middle, colour, gap);
}

// ---- signal-unit field strips ------------------------------------------------

QColor fieldColour(const QString& name) {
    static const QHash<QString, const char*> colours = {
        {"F", "#F4B6B6"},  {"CK", "#CDE6CD"}, {"SIF", "#B9DEDE"}, {"SIO", "#DADADA"},
        {"SF", "#E8D9B0"}, {"X", "#FFFFFF"},  {"LI", "#E6E2B0"},  {"FIB", "#C9DDF5"},
        {"FSN", "#E4E4E4"}, {"BIB", "#C9DDF5"}, {"BSN", "#E4E4E4"}};
    return rgb(colours.value(name, "#FFFFFF"));
}

struct Field { const char* name; double width; const char* bits; };   // width in the big pictures
using Fields = QVector<Field>;

const Fields Fisu = {{"F", 55, "8"},   {"CK", 75, "16"}, {"X", 50, "2"},  {"LI", 60, "6"}, {"FIB", 60, "1"},
                     {"FSN", 70, "7"}, {"BIB", 60, "1"}, {"BSN", 70, "7"}, {"F", 55, "8"}};
Fields lssu() { return Fisu.mid(0, 2) + Fields{{"SF", 85, "8 или 16"}} + Fisu.mid(2); }
Fields msu() { return Fisu.mid(0, 2) + Fields{{"SIF", 100, "8n, n ≥ 2"}, {"SIO", 65, "8"}} + Fisu.mid(2); }

// Draws fields ending at x = right; returns the left edge.
double strip(Canvas& c, const Fields& fields, double right, double top, double height, double scale = 1.0,
             double nameSize = 18, double bitsSize = 13, double bitsGap = 18) {
    double total = 0;
    for (const Field& f : fields) total += std::round(f.width * scale);
    double x = right - total;
    const double left = x;
    for (const Field& f : fields) {
        const double w = std::round(f.width * scale);
        rect(c, x, top, w, height, fieldColour(QString::fromLatin1(f.name)));
        c.label({x + w / 2, top + height / 2 + nameSize * 0.36}, u(f.name), sans(nameSize, true), Qt::black,
                Canvas::Middle);
        c.label({x + w / 2, top + height + bitsGap}, u(f.bits), sans(bitsSize), Qt::black, Canvas::Middle);
        x += w;
    }
    return left;
}

void signalUnit(Canvas& c, const Fields& fields, double right) {
    const double left = strip(c, fields, right, 8, 48, 1.0, 18, 14, 20);
    c.label({left, 98}, u("длина полей — в битах"), sans(12), rgb("#333333"));
    // The first bit leaves on the right: the usual way of drawing the formats.
    c.arrow({right, 94}, {right - 120, 94}, Qt::black, 1.5, 8);
    c.label({right - 126, 98}, u("направление передачи"), sans(12), rgb("#333333"), Canvas::End);
}

// Right edges chosen so the common fields stand at the same place on the
// question panel: the pictures start at x 170, 88 and 16 there.
void fisu(Canvas& c) { signalUnit(c, Fisu, 585); }
void lssuPicture(Canvas& c) { signalUnit(c, lssu(), 667); }
void msuPicture(Canvas& c) { signalUnit(c, msu(), 739); }

// ---- the pictures -------------------------------------------------------------

// 711 x 966. The question's buttons lie over the picture (in its own
// coordinates): МТР-3 at x 228..448, y 685..760; MTP-2 at x 228..606,
// y 760..816; MTP-1 at x 228..606, y 817..873. The rows under them carry
// the same names, so the picture is right even where a button is moved.
void levels(Canvas& c) {
    const QColor navy = rgb("#1F3F7F"), maroon = rgb("#800000"), grey = rgb("#333333");
    rect(c, 0, 0, 711, 966, rgb("#FFFFF6"), Qt::NoPen);
    rect(c, 1, 1, 709, 964, QColor(), pen(navy, 2));
    lines(c, 355, 10, {u("Уровни ОКС №7 и уровни эталонной модели"), u("взаимодействия открытых систем (ЭМВОС)")},
          sans(20, true), Canvas::Middle, navy);
    centred(c, 8, 68, 212, 40, {u("Уровни ЭМВОС")}, sans(16, true), maroon);
    centred(c, 228, 68, 378, 40, {u("Подсистемы ОКС №7")}, sans(16, true), maroon);
    centred(c, 608, 68, 100, 40, {u("Уровни"), u("ОКС №7")}, sans(14, true), maroon);
    c.line({8, 112}, {703, 112}, navy, 1);

    // Left: the seven OSI layers, drawn at the height of what they match.
    struct Osi { const char* num; const char* title; double y1, y2; };
    const Osi osi[] = {{"7", "Прикладной", 215, 313}, {"6", "Представлений", 313, 411},
                       {"5", "Сеансовый", 411, 509},  {"4", "Транспортный", 509, 610},
                       {"3", "Сетевой", 610, 760},    {"2", "Канальный", 760, 817},
                       {"1", "Физический", 817, 873}};
    for (const Osi& o : osi) {
        rect(c, 8, o.y1, 212, o.y2 - o.y1, rgb("#E3ECFA"));
        centred(c, 8, o.y1, 212, o.y2 - o.y1, {u(o.num) + ". " + u(o.title)}, sans(17, true));
    }
    rect(c, 8, 125, 212, 80, Qt::white, pen(Qt::black, 1.5, {6, 4}));
    centred(c, 8, 125, 212, 80, {u("Прикладные"), u("процессы")}, sans(15), grey);

    // Middle: users, user parts, SCCP/TCAP and the three MTP levels.
    struct User { const char* title; double x1, x2; };
    const User users[] = {{"ТфОП", 228, 336}, {"ISDN", 338, 448}, {"GSM", 452, 527}, {"IN", 531, 606}};
    c.label({417, 122}, u("Пользователи"), sans(13, false, true), grey, Canvas::Middle);
    for (const User& us : users) {
        rect(c, us.x1, 128, us.x2 - us.x1, 74, rgb("#FFF4D6"), pen(Qt::black, 1.5), 8);
        centred(c, us.x1, 128, us.x2 - us.x1, 74, {u(us.title)}, sans(17, true));
    }
    rect(c, 228, 215, 108, 468, rgb("#FCE3C8"));
    centred(c, 228, 215, 108, 468, {"TUP", "", u("Q.721–"), "Q.725"}, sans(17, true));
    rect(c, 338, 215, 110, 468, rgb("#FAD2C0"));
    centred(c, 338, 215, 110, 468, {"ISUP", "", u("Q.761–"), "Q.764"}, sans(17, true));
    // TCAP is the lower part of the application layer; layers 4 to 6 are
    // left empty in SS7 (the intermediate service part is not used).
    rect(c, 452, 215, 75, 48, rgb("#E6D9F2"));
    centred(c, 452, 215, 75, 48, {"MAP", "GSM 09.02"}, sans(12, true));
    rect(c, 531, 215, 75, 48, rgb("#E6D9F2"));
    centred(c, 531, 215, 75, 48, {"INAP", "Q.1218"}, sans(12, true));
    rect(c, 452, 265, 154, 48, rgb("#DCCBEA"));
    centred(c, 452, 265, 154, 48, {"TCAP", u("Q.771–Q.775")}, sans(14, true));
    rect(c, 452, 315, 154, 293, rgb("#F8F8F8"), pen(grey, 1.5, {6, 4}));
    centred(c, 452, 315, 154, 293, {"ISP", u("(уровни 4–6"), u("в ОКС №7"), u("не заняты)")}, sans(14), grey);
    rect(c, 452, 610, 154, 73, rgb("#CFE3C8"));
    centred(c, 452, 610, 154, 73, {"SCCP", u("Q.711–Q.714")}, sans(16, true));
    rect(c, 228, 685, 378, 75, rgb("#F7C6C6"));
    centred(c, 228, 685, 220, 75, {u("МТР-3 (Q.704)")}, sans(16, true));
    centred(c, 448, 685, 158, 75, {u("обработка"), u("сообщений,"), u("управление сетью")}, sans(13));
    rect(c, 228, 760, 378, 57, rgb("#C6F0F0"));
    centred(c, 228, 760, 378, 57, {u("МТР-2 (Q.703): звено сигнализации")}, sans(16, true));
    rect(c, 228, 817, 378, 56, rgb("#CFF5C6"));
    centred(c, 228, 817, 378, 56, {u("МТР-1 (Q.702): физический канал")}, sans(16, true));

    // Right: the four levels of SS7, with the MTP bracket.
    struct Level { QStringList title; double y1, y2; };
    const Level right[] = {{{u("Уровень 4:"), u("подсисте-"), u("мы пользо-"), u("вателей")}, 215, 683},
                           {{u("Уровень 3")}, 685, 760},
                           {{u("Уровень 2")}, 760, 817},
                           {{u("Уровень 1")}, 817, 873}};
    for (const Level& l : right) {
        rect(c, 610, l.y1, 74, l.y2 - l.y1, rgb("#F2F2F2"));
        centred(c, 610, l.y1, 74, l.y2 - l.y1, l.title, sans(12, true));
    }
    c.line({687, 687}, {692, 687}, Qt::black, 1.5);
    c.line({692, 687}, {692, 871}, Qt::black, 1.5);
    c.line({687, 871}, {692, 871}, Qt::black, 1.5);
    c.label({705, 779}, u("МТР"), sans(13, true), Qt::black, Canvas::Middle, 0, -90);

    lines(c, 16, 884,
          {u("МТР — подсистема передачи сообщений (Q.701–Q.704)"),
           u("SCCP — подсистема управления соединениями сигнализации"),
           u("TCAP — прикладная подсистема возможностей транзакций"), u("ТфОП — телефонная сеть общего пользования")},
          sans(14), Canvas::Start, navy, 19);
}

// 634 x 390. The answer boxes lie in the first column: x 2..64 at
// y 78..106, 184..212 and 296..324; the "Принять" button covers x 112..209,
// y 288..345 of the third row, which the (short) FISU strip leaves free.
void suTypes(Canvas& c) {
    rect(c, 0, 0, 634, 390, Qt::white, Qt::NoPen);
    const double cols[] = {0, 72, 560, 634};
    const double rows[] = {0, 40, 145, 252, 368};
    for (double x : cols) {
        const double at = x ? x : 1;
        c.line({at, 0}, {at, 368}, Qt::black, x == 0 || x == 634 ? 2 : 1.5);
    }
    c.line({633, 0}, {633, 368}, Qt::black, 2);
    for (double y : rows) {
        const double at = y ? y : 1;
        c.line({0, at}, {634, at}, Qt::black, y == 0 || y == 368 ? 2 : 1.5);
    }
    rect(c, 1, 1, 632, 39, rgb("#E8F0E8"), Qt::NoPen);
    centred(c, 0, 0, 72, 40, {u("Тип СЕ")}, sans(14, true));
    centred(c, 72, 0, 488, 40, {u("Формат сигнальной единицы (длина полей в битах)")}, sans(15, true));
    centred(c, 560, 0, 74, 40, {"LI"}, sans(15, true));
    for (double y : {0.0, 40.0, 368.0}) {
        const double at = y + (y == 0 ? 1 : 0);
        c.line({0, at}, {634, at}, Qt::black, y != 40 ? 2 : 1.5);
    }
    struct Unit { const char* title; Fields fields; const char* li; };
    const Unit units[] = {{"Значащая сигнальная единица (ЗНСЕ)", msu(), "LI > 2"},
                          {"Сигнальная единица состояния звена (СЕСЗ)", lssu(), "LI = 1, 2"},
                          {"Заполняющая сигнальная единица (ЗПСЕ)", Fisu, "LI = 0"}};
    for (int i = 0; i < 3; ++i) {
        const double y1 = rows[i + 1], y2 = rows[i + 2];
        c.label({80, y1 + 22}, u(units[i].title), sans(15, true), rgb("#000080"));
        const double top = y2 - y1 > 110 ? y2 - 72 : y1 + 36;
        strip(c, units[i].fields, 552, top, 36, 0.6, 13, 11, 15);
        centred(c, 560, y1, 74, y2 - y1, {u(units[i].li)}, sans(15, true));
    }
    c.label({8, 385}, u("Поле SIF — от 2 до 272 октетов; SF — 1 или 2 октета."), sans(13), rgb("#333333"));
}

// 628 x 213: A sends, B has accepted FSN 125 with FIB 1, the next MSU is
// corrupted, B asks for retransmission: BSN and BIB are the question.
void retransmission(Canvas& c) {
    const QColor navy = rgb("#000080"), maroon = rgb("#800000"), red = rgb("#E00000");
    rect(c, 0, 0, 628, 213, Qt::white, Qt::NoPen);
    const double ax = 70, bx = 430;
    rect(c, ax - 40, 4, 80, 24, rgb("#E3ECFA"), pen(Qt::black, 1.5), 4);
    centred(c, ax - 40, 4, 80, 24, {u("Пункт А")}, sans(14, true));
    rect(c, bx - 40, 4, 80, 24, rgb("#E3ECFA"), pen(Qt::black, 1.5), 4);
    centred(c, bx - 40, 4, 80, 24, {u("Пункт В")}, sans(14, true));
    c.line({ax, 28}, {ax, 208}, Qt::black, 2);
    c.line({bx, 28}, {bx, 208}, Qt::black, 2);
    const part1::SentUnit& taken = part1::kRetransmitSent[0];
    const part1::SentUnit& lost = part1::kRetransmitSent[1];
    const auto fields = [](const part1::SentUnit& su) {
        return QStringLiteral("FSN = %1, FIB = %2").arg(su.fsn).arg(su.fib);
    };
    // 1: accepted.
    c.arrow({ax, 40}, {bx, 74}, navy, 2, 11);
    c.label({250, 47}, "MSU: " + fields(taken), sans(14, true), navy, Canvas::Middle);
    lines(c, bx + 8, 50, {u("принята верно:"), fields(taken)}, sans(13), Canvas::Start, rgb("#006000"));
    // 2: corrupted on the way.
    c.arrow({ax, 90}, {bx, 124}, navy, 2, 11);
    c.label({250, 97}, "MSU: " + fields(lost), sans(14, true), navy, Canvas::Middle);
    const double cx = bx - 40, cy = 121;
    c.line({cx - 9, cy - 9}, {cx + 9, cy + 9}, red, 3);
    c.line({cx - 9, cy + 9}, {cx + 9, cy - 9}, red, 3);
    lines(c, bx + 8, 108, {u("принята"), u("с ошибкой")}, sans(13), Canvas::Start, red);
    // 3: the request for retransmission.
    c.arrow({bx, 148}, {ax, 190}, maroon, 2, 11);
    c.label({250, 158}, u("BSN = ?, BIB = ?"), sans(16, true), maroon, Canvas::Middle);
    lines(c, bx + 8, 150, {u("запрос"), u("повторной"), u("передачи")}, sans(13), Canvas::Start, maroon);
}

// 484 x 162. The answer boxes of question 7 (20 x 30) lie at y 88..118
// and x 29, 88 (the two NI bits) and 259, 320, 379, 432 (the four SI bits),
// each inside its bit cell.
void sio(Canvas& c) {
    rect(c, 0, 0, 484, 162, Qt::white, Qt::NoPen);
    const double cells[] = {10, 69, 128, 187, 246, 299, 360, 418, 474};
    const char letters[] = "DCBADCBA";
    rect(c, 10, 4, 236, 24, rgb("#FDE9C8"));
    centred(c, 10, 4, 236, 24, {"SSF"}, sans(16, true));
    rect(c, 246, 4, 228, 24, rgb("#D6E8F8"));
    centred(c, 246, 4, 228, 24, {"SI"}, sans(16, true));
    rect(c, 10, 28, 118, 24, rgb("#FDF3E0"));
    centred(c, 10, 28, 118, 24, {"NI"}, sans(15, true));
    rect(c, 128, 28, 118, 24, rgb("#FDF3E0"));
    centred(c, 128, 28, 118, 24, {u("резерв")}, sans(14));
    rect(c, 246, 28, 228, 24, rgb("#EAF3FC"));
    centred(c, 246, 28, 228, 24, {u("индикатор службы")}, sans(14));
    for (int i = 0; i < 8; ++i) {
        const double x1 = cells[i], x2 = cells[i + 1];
        rect(c, x1, 52, x2 - x1, 26, rgb("#F4F4F4"));
        centred(c, x1, 52, x2 - x1, 26, {QString(QLatin1Char(letters[i]))}, sans(15, true));
        rect(c, x1, 82, x2 - x1, 40, Qt::white, pen(Qt::black, 2));
        if (i == 2 || i == 3) centred(c, x1, 82, x2 - x1, 40, {"X"}, sans(22, true), rgb("#606060"));
    }
    c.label({242, 142}, u("SIO — октет служебной информации (биты 8…1)"), sans(13), rgb("#333333"), Canvas::Middle);
    c.label({242, 158}, u("X — резервные биты"), sans(12), rgb("#333333"), Canvas::Middle);
}

// A pale, softly mottled texture that tiles without seams, in a light blue-grey.
void tile(Canvas& c) {
    const pk::NoiseField n = pk::tileFractal(128, 5, {4, 8, 16, 32}, {1 / 1.875, 0.5 / 1.875, 0.25 / 1.875, 0.125 / 1.875});
    QImage& img = c.image();
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const double v = n.at(x, y) - 0.5;
            line[x] = qRgb(std::clamp(int(222 + 26 * v), 0, 255), std::clamp(int(228 + 24 * v), 0, 255),
                           std::clamp(int(236 + 20 * v), 0, 255));
        }
    }
}

} // namespace

#define SET "isuplab/testframe/pictures/part1"
PK_PICTURE(SET, "levels.png", 711, 966, levels);
PK_PICTURE(SET, "fisu.png", 597, 101, fisu);
PK_PICTURE(SET, "lssu.png", 684, 106, lssuPicture);
PK_PICTURE(SET, "msu.png", 765, 105, msuPicture);
PK_PICTURE(SET, "sutypes.png", 634, 390, suTypes);
PK_PICTURE(SET, "retransmit.png", 628, 213, retransmission);
PK_PICTURE(SET, "sio.png", 484, 162, sio);
PK_PICTURE(SET, "tile.png", 128, 128, tile);
