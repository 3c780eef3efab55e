// The pictures of the work-1 theory pane (signal-unit formats, the status
// octet, the SIO, the routing label, load sharing, the label types and the
// opened-out MSU). The pane shows each at its own size, never scaled.
//
// Fields are drawn in the order of ITU-T Q.703/Q.704 figures: the first bit
// transmitted is at the right, so a signal unit reads from right to left.
#include "picturekit.h"

namespace {

using pk::Canvas;
using pk::pen;
using pk::rgb;

const QColor Ink = Qt::black;
const QColor Fill = Qt::white;
const QColor Spare = rgb("#E4E4E4");
const QColor Title = rgb("#800000");
const QColor Accent = rgb("#0000A0");

using pk::u;

void text(Canvas& c, double x, double y, const char* s, double size = 10, Canvas::Anchor anchor = Canvas::Middle,
          bool bold = false, const QColor& colour = Ink, bool italic = false) {
    c.label({x, y}, u(s), pk::sans(size, bold, italic), colour, anchor);
}

void rect(Canvas& c, double x, double y, double w, double h, const QColor& fill = Fill) {
    c.rect({x, y, w, h}, fill, pen(Ink));
}

// A field: top label, bottom label, width in bits as text, box width, fill.
struct Field { const char* top; const char* bottom; const char* bits; double w; QColor fill = Fill; };

// Fields from left to right; returns the left edge of each box and the
// right end of the strip.
std::pair<QVector<double>, double> strip(Canvas& c, double x, double y, double h, const QVector<Field>& fields,
                                         double size = 10) {
    QVector<double> lefts;
    for (const Field& f : fields) {
        lefts << x;
        rect(c, x, y, f.w, h, f.fill);
        if (*f.bottom) {
            text(c, x + f.w / 2, y + h / 2 - 2, f.top, size, Canvas::Middle, true);
            text(c, x + f.w / 2, y + h / 2 + size - 1, f.bottom, size - 1);
        } else {
            text(c, x + f.w / 2, y + h / 2 + size / 2 - 1, f.top, size, Canvas::Middle, true);
        }
        if (*f.bits) text(c, x + f.w / 2, y + h + size + 1, f.bits, size - 1, Canvas::Middle, false, Accent);
        x += f.w;
    }
    return {lefts, x};
}

double width(const QVector<Field>& fields) {
    double w = 0;
    for (const Field& f : fields) w += f.w;
    return w;
}

// "first bit transmitted" over the right end of a strip; the caption ends
// short of the arrow, whose head reaches up beside it.
void firstBit(Canvas& c, double x, double yText, double yTip, double size = 9) {
    text(c, x - 6, yText, "первый передаваемый бит", size, Canvas::End);
    c.arrow({x - 2, yText + 2}, {x - 2, yTip}, Ink, 1, 7);
}

// A left-pointing arrow with its caption to its right.
void direction(Canvas& c, double x1, double y, double size = 9) {
    c.arrow({x1 + 60, y}, {x1, y}, Ink, 1, 7);
    text(c, x1 + 66, y + 3, "направление передачи", size, Canvas::Start);
}

// Field widths of the signal-unit strips; one set for all three units so
// that the figures line up one below another on the pane.
const Field F{"F", "флаг", "8", 34};
const Field CK{"CK", "ПБ", "16", 40};
const Field Spare2{"", "", "2", 14, Spare};
const Field LI{"LI", "ИД", "6", 30};
const Field FIB{"FIB", "ПБИ", "1", 30};
const Field FSN{"FSN", "ППН", "7", 36};
const Field BIB{"BIB", "ОБИ", "1", 30};
const Field BSN{"BSN", "ОПН", "7", 36};

void signalUnit(Canvas& c, const char* name, const QVector<Field>& middle, const char* note) {
    const double height = c.height();
    const QVector<Field> fields = QVector<Field>{F, CK} + middle + QVector<Field>{Spare2, LI, FIB, FSN, BIB, BSN, F};
    const double x0 = 481 - 4 - width(fields);
    text(c, 2, 11, name, 10, Canvas::Start, true, Title);
    firstBit(c, 479, 11, 17);
    const double right = strip(c, x0, 18, 28, fields).second;
    direction(c, x0, height - 5);
    if (*note) text(c, right, height - 2, note, 9, Canvas::End, false, Accent);
}

void image1(Canvas& c) {
    signalUnit(c, "Значащая сигнальная единица ЗНСЕ (MSU)",
               {{"SIF", "ПСИ", "8·n, n ≥ 2", 86}, {"SIO", "БСИ", "8", 36}}, "LI > 2 (от 3 до 63)");
}

void image2(Canvas& c) { signalUnit(c, "Заполняющая сигнальная единица ЗПСЕ (FISU)", {}, "LI = 0"); }

void image3(Canvas& c) {
    signalUnit(c, "Сигнальная единица состояния звена СЕСЗ (LSSU)", {{"SF", "ПСО", "8 или 16", 62}}, "LI = 1 или 2");
}

void image4(Canvas& c) {
    text(c, 79, 10, "Поле состояния ПСО (SF)", 9, Canvas::Middle, true, Title);
    const double x = 4, y = 15, cw = 19;
    rect(c, x, y, cw * 5, 22, Spare);
    text(c, x + cw * 5 / 2, y + 15, "резерв", 10);
    const char* cba[] = {"C", "B", "A"};
    for (int i = 0; i < 3; ++i) {
        rect(c, x + cw * (5 + i), y, cw, 22);
        text(c, x + cw * (5 + i) + cw / 2, y + 15, cba[i], 10, Canvas::Middle, true);
    }
    const char* names[] = {"H", "G", "F", "E", "D"};
    for (int i = 0; i < 5; ++i) text(c, x + cw * i + cw / 2, y + 33, names[i], 8, Canvas::Middle, false, Accent);
    text(c, x + cw * 6.5, y + 33, "индикация", 8, Canvas::Middle, false, Accent);
    text(c, 79, 58, "A передается первым", 8);
}

void image5(Canvas& c) {
    text(c, 240, 10, "Байт служебной информации БСИ (SIO)", 10, Canvas::Middle, true, Title);
    const double cw = 40, y = 28, h = 22;
    const double leftGroup = 60, rightGroup = leftGroup + cw * 4 + 40;
    text(c, leftGroup + cw * 2, 24, "Подполе подвида службы (SSF)", 9);
    text(c, rightGroup + cw * 2, 24, "Индикатор пользователя ИП (SI)", 9);
    const char* dcba[] = {"D", "C", "B", "A"};
    for (int i = 0; i < 4; ++i) {
        // The network indicator takes bits D and C; B and A are spare.
        rect(c, leftGroup + cw * i, y, cw, h, i < 2 ? Fill : Spare);
        text(c, leftGroup + cw * i + cw / 2, y + 15, dcba[i], 10, Canvas::Middle, true);
        rect(c, rightGroup + cw * i, y, cw, h);
        text(c, rightGroup + cw * i + cw / 2, y + 15, dcba[i], 10, Canvas::Middle, true);
    }
    c.line({leftGroup + cw * 4, y - 2}, {leftGroup + cw * 4, y + h + 2}, Ink, 2);
    text(c, leftGroup + cw, y + h + 11, "ИС (NI), 2 бита", 9, Canvas::Middle, false, Accent);
    text(c, leftGroup + cw * 3, y + h + 11, "резерв", 9, Canvas::Middle, false, Accent);
    text(c, rightGroup + cw * 2, y + h + 11, "код подсистемы, 4 бита", 9, Canvas::Middle, false, Accent);
    direction(c, leftGroup, 75, 8);
    text(c, rightGroup + cw * 4, 78, "бит A поля ИП передается первым", 8, Canvas::End);
}

void image6(Canvas& c) {
    text(c, 2, 11, "Этикетка маршрутизации (32 бита = 4 байта)", 10, Canvas::Start, true, Title);
    firstBit(c, 479, 11, 21);
    const auto [lefts, right] = strip(c, 481 - 4 - 440, 22, 34,
                                      {{"СЗС", "SLS", "4", 60},
                                       {"КИП", "OPC — код исходящего пункта", "14", 190},
                                       {"КПН", "DPC — код пункта назначения", "14", 190}});
    direction(c, lefts[0], 82);
    text(c, right, 85, "младший бит КПН передается первым", 9, Canvas::End, false, Accent);
}

void image7(Canvas& c) {
    const double ax = 40, bx = 361, w = 80, y = 5, h = 54;
    rect(c, ax, y, w, h, rgb("#FFF4D0"));
    rect(c, bx, y, w, h, rgb("#FFF4D0"));
    text(c, ax + w / 2, y + 24, "ПСa", 12, Canvas::Middle, true);
    text(c, ax + w / 2, y + 40, "КИП", 9);
    text(c, bx + w / 2, y + 24, "ПСb", 12, Canvas::Middle, true);
    text(c, bx + w / 2, y + 40, "КПН", 9);
    // The first link is named above its line, the second below it, so the
    // note between the lines stays clear of both names.
    c.line({ax + w, y + 14}, {bx, y + 14}, Ink, 2);
    text(c, 240, y + 10, "звено 1: SLS = XXX0", 10, Canvas::Middle, true, Accent);
    c.line({ax + w, y + 42}, {bx, y + 42}, Ink, 2);
    text(c, 240, y + 55, "звено 2: SLS = XXX1", 10, Canvas::Middle, true, Accent);
    text(c, 240, 35, "нагрузка делится по младшему биту СЗС", 9, Canvas::Middle, false, Ink, true);
}

void image8(Canvas& c) {
    text(c, 240, 10, "Типы этикеток (первый передаваемый бит — справа)", 10, Canvas::Middle, true, Title);
    const Field sls{"СЗС", "SLS", "4", 46}, slc{"КЗС", "SLC", "4", 46};
    const Field opc{"КИП", "OPC", "14", 112}, dpc{"КПН", "DPC", "14", 112};
    const Field cic{"КИК", "CIC", "12", 92};
    struct Row { const char* title; QVector<Field> fields; };
    const Row rows[] = {
        {"Тип A — сообщения управления сетью (MTP), 4 байта", {slc, opc, dpc}},
        {"Тип B — подсистема TUP, 5 байт; СЗС = 4 младших бита КИК", {cic, opc, dpc}},
        {"Тип C — подсистема ISUP, 6 байт", {{"резерв", "", "4", 40, Spare}, cic, sls, opc, dpc}},
        {"Тип D — подсистема SCCP, 4 байта", {sls, opc, dpc}},
    };
    double y = 28;
    for (const Row& r : rows) {
        text(c, 4, y, r.title, 10, Canvas::Start, true);
        strip(c, 481 - 4 - width(r.fields), y + 6, 30, r.fields);
        y += 74;
    }
}

void image9(Canvas& c) {
    text(c, 4, 10, "ЗНСЕ (MSU) с раскрытыми полями", 10, Canvas::Start, true, Title);
    text(c, 4, 22, "БСИ (SIO) и ПСИ (SIF)", 10, Canvas::Start, true, Title);
    // SIO opened out, above the unit.
    const double sioX = 236, sioY = 40;
    text(c, sioX + 42, 36, "подвид службы", 9, Canvas::Middle, false, Accent);
    text(c, sioX + 84 + 48, 36, "индикатор пользователя", 9, Canvas::Middle, false, Accent);
    strip(c, sioX, sioY, 28, {{"ИС", "NI", "", 44}, {"рез.", "", "", 40, Spare}, {"ИП", "SI", "", 96}}, 9);
    text(c, sioX + 22, sioY + 40, "2 бита", 8, Canvas::Middle, false, Accent);
    text(c, sioX + 64, sioY + 40, "2 бита", 8, Canvas::Middle, false, Accent);
    text(c, sioX + 132, sioY + 40, "4 бита", 8, Canvas::Middle, false, Accent);
    // The unit itself.
    const QVector<Field> fields = {{"F", "", "", 24},       {"CK", "", "", 30},      {"SIF", "ПСИ", "", 176},
                                   {"SIO", "БСИ", "", 60},  {"LI", "", "", 32},      {"FIB FSN", "", "", 63},
                                   {"BIB BSN", "", "", 63}, {"F", "", "", 24}};
    const double y0 = 112;
    firstBit(c, 491, y0 - 14, y0 - 1, 8);
    const QVector<double> lefts = strip(c, 493 - 4 - width(fields), y0, 30, fields).first;
    const double sifL = lefts[2], sifR = lefts[3], sioL = lefts[3], sioR = lefts[4];
    const QPen dashed = pen(Ink, 1, {3, 2});
    c.polyline({{sioL, y0}, {sioX, sioY + 28}}, dashed);
    c.polyline({{sioR, y0}, {sioX + 180, sioY + 28}}, dashed);
    // SIF opened out, below the unit.
    const double y = 180;
    c.polyline({{sifL, y0 + 30}, {4, y}}, dashed);
    c.polyline({{sifR, y0 + 30}, {489, y}}, dashed);
    const QVector<double> lefts2 = strip(c, 4, y, 32,
                                         {{"Сигнальная", "информация", "", 124},
                                          {"H1", "", "4", 30},
                                          {"H0", "", "4", 30},
                                          {"КИК", "CIC", "", 94},
                                          {"КИП", "OPC", "14", 103},
                                          {"КПН", "DPC", "14", 104}},
                                         9)
                                       .first;
    const double bracketY = y + 52;
    struct Bracket { double x1, x2; const char* line1; const char* line2; };
    const Bracket brackets[] = {{4, lefts2[1], "сигнальная информация:", "n байт"},
                                {lefts2[1], lefts2[3], "тип сообщения:", "1 байт (H0, H1)"},
                                {lefts2[3], 489, "этикетка: 4...6 байт", "(КИК, КИП, КПН)"}};
    for (const Bracket& b : brackets) {
        c.line({b.x1 + 2, bracketY - 4}, {b.x1 + 2, bracketY});
        c.line({b.x2 - 2, bracketY - 4}, {b.x2 - 2, bracketY});
        c.line({b.x1 + 2, bracketY}, {b.x2 - 2, bracketY});
        text(c, (b.x1 + b.x2) / 2, bracketY + 12, b.line1, 9);
        text(c, (b.x1 + b.x2) / 2, bracketY + 24, b.line2, 9);
    }
    direction(c, 4, 279, 8);
}

} // namespace

#define SET "mtp2labs/panes/pictures"
PK_PICTURE(SET, "Image1.png", 481, 77, image1);
PK_PICTURE(SET, "Image2.png", 481, 77, image2);
PK_PICTURE(SET, "Image3.png", 481, 72, image3);
PK_PICTURE(SET, "Image4.png", 159, 61, image4);
PK_PICTURE(SET, "Image5.png", 481, 80, image5);
PK_PICTURE(SET, "Image6.png", 481, 88, image6);
PK_PICTURE(SET, "Image7.png", 481, 64, image7);
PK_PICTURE(SET, "Image8.png", 481, 314, image8);
PK_PICTURE(SET, "Image9.png", 493, 284, image9);
