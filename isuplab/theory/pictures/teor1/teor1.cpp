// The line drawings and textures of theory section one. Field orders, widths
// and codes follow ITU-T Q.701-Q.704; the level boxes of the reference model
// lie exactly where the window puts its level buttons.
#include "picturekit.h"

#include <QHash>
#include <cmath>
#include <cstring>

namespace {

using pk::Canvas;
using pk::pen;
using pk::rgb;

const QColor Red = rgb("#ff0000"), Aqua = rgb("#00ffff"), Lime = rgb("#00ff00");

using pk::sans;
pk::Font bold(double px) { return sans(px, true); }

using pk::u;

// Lines centred in a box: the middle of the block on the box's centre line,
// a baseline 0.35 of the character height below a line's middle.
void ctext(Canvas& c, double x, double y, double w, double h, const char* s, const pk::Font& f,
           const QColor& colour = Qt::black, double leading = 0) {
    const QString t = u(s);
    if (leading <= 0) leading = std::round(f.px * 1.2);
    const double total = leading * t.count(QLatin1Char('\n'));
    c.label({x + w / 2, y + h / 2 - total / 2 + f.px * 0.35}, t, f, colour, Canvas::Middle, leading);
}

struct BoxStyle {
    QColor fill = Qt::white;
    QColor stroke = Qt::black;
    double width = 1;
    double radius = 0;
    QVector<qreal> dash = {};
};

// A box with a centred label.
void box(Canvas& c, double x, double y, double w, double h, const char* label, const BoxStyle& st,
         const pk::Font& f = sans(13), const QColor& colour = Qt::black) {
    c.rect({x, y, w, h}, st.fill, pen(st.stroke, st.width, st.dash), st.radius);
    if (*label) ctext(c, x, y, w, h, label, f, colour);
}

void background(Canvas& c, const char* colour) { c.rect({0, 0, double(c.width()), double(c.height())}, rgb(colour)); }

void border(Canvas& c) {
    c.rect({0.5, 0.5, c.width() - 1.0, c.height() - 1.0}, Qt::NoBrush, pen(rgb("#808080")));
}

// ---- The reference model against the OSI levels (711 x 966) ---------------
// The level buttons cover x 228..606 (MTP-3 only 228..447) at tops 685, 760
// and 817 of the picture; the rest of the drawing is arranged around them.
void ss7Model(Canvas& c) {
    background(c, "#fbfbf4");
    struct Osi { const char* num; const char* name; double y1, y2; };
    const Osi osi[] = {{"7", "Прикладной", 180, 290}, {"6", "Представления", 290, 360},
                       {"5", "Сеансовый", 360, 430},  {"4", "Транспортный", 430, 500},
                       {"3", "Сетевой", 500, 760},    {"2", "Канальный", 760, 817},
                       {"1", "Физический", 817, 873}};
    ctext(c, 10, 32, 190, 30, "Уровни ЭМВОС", bold(16), rgb("#000080"));
    ctext(c, 228, 32, 378, 30, "Подсистемы ОКС №7", bold(16), rgb("#000080"));
    for (const Osi& o : osi) {
        box(c, 10, o.y1, 190, o.y2 - o.y1, "", {rgb("#e4ecf8"), rgb("#404060")});
        ctext(c, 10, o.y1, 40, o.y2 - o.y1, o.num, bold(22), rgb("#000080"));
        ctext(c, 46, o.y1, 154, o.y2 - o.y1, o.name, bold(15));
        c.polyline({{200, o.y1}, {612, o.y1}}, pen(rgb("#9090a0"), 1, {4, 3}));
    }
    c.polyline({{200, 873}, {612, 873}}, pen(rgb("#9090a0"), 1, {4, 3}));

    // Users of the signalling system: the networks it serves.
    box(c, 10, 72, 190, 92, "Пользователи\nОКС №7\n(сети связи)", {rgb("#fff4d0"), rgb("#806020")}, bold(15));
    struct User { const char* label; double x1, x2; };
    const User users[] = {{"ТфОП", 228, 300}, {"ЦСИС\n(ISDN)", 304, 400}, {"GSM", 404, 468},
                          {"ИС\n(IN)", 472, 536}, {"Сеть\nTMN", 540, 606}};
    for (const User& us : users) {
        box(c, us.x1, 92, us.x2 - us.x1, 56, us.label, {rgb("#fff4d0"), rgb("#806020"), 1, 12}, bold(13));
        c.line({(us.x1 + us.x2) / 2, 148}, {(us.x1 + us.x2) / 2, 180}, rgb("#806020"), 1.5);
    }

    // User and application parts.
    box(c, 228, 180, 72, 503, "", {rgb("#cfe6ff")});
    ctext(c, 228, 330, 72, 120, "TUP\n\nQ.721–\nQ.725", bold(13));
    box(c, 304, 180, 96, 503, "", {rgb("#cdf2cd")});
    ctext(c, 304, 330, 96, 120, "ISUP\n\nQ.761–\nQ.764", bold(13));
    struct Part { const char* label; double x1, x2; };
    for (const Part& p : {Part{"MAP", 404, 468}, Part{"INAP", 472, 536}, Part{"OMAP", 540, 606}})
        box(c, p.x1, 180, p.x2 - p.x1, 60, p.label, {rgb("#ffd8e8")}, bold(13));
    box(c, 404, 242, 202, 48, "TCAP (Q.771–Q.775)", {rgb("#ffe2c0")}, bold(13));
    box(c, 404, 292, 202, 208, "ISP\n(уровни 4–6\nв ОКС №7 не заняты)", {rgb("#f8f8f8"), Qt::black, 1, 0, {5, 3}},
        sans(13), rgb("#505050"));
    box(c, 404, 502, 202, 181, "SCCP\n\nQ.711–Q.714", {rgb("#fff7a8")}, bold(14));

    // The message transfer part; the window's buttons lie over these boxes.
    box(c, 228, 685, 378, 75, "", {Red, rgb("#800000")});
    ctext(c, 449, 685, 157, 75, "функции\nсигнальной сети:\nобработка сообщений,\nуправление сетью", bold(11), Aqua);
    box(c, 228, 760, 378, 56, "MTP-2 (Q.703)", {Aqua, rgb("#008080")}, bold(16), Red);
    box(c, 228, 817, 378, 56, "MTP-1 (Q.702)", {Lime, rgb("#008000")}, bold(16), rgb("#0000ff"));

    // Braces: MTP, and MTP with SCCP as the network service part.
    auto brace = [&](double x, double y1, double y2, const char* label) {
        c.polyline({{x, y1}, {x + 8, y1}, {x + 8, y2}, {x, y2}}, pen(rgb("#000080"), 2));
        c.line({x + 8, (y1 + y2) / 2}, {x + 14, (y1 + y2) / 2}, rgb("#000080"), 2);
        c.label({x + 24, (y1 + y2) / 2}, u(label), bold(14), rgb("#000080"), Canvas::Middle, 0, -90);
    };
    brace(610, 685, 873, "МТР");
    brace(648, 502, 873, "NSP = МТР + SCCP");

    box(c, 10, 888, 190, 62, "Физическая\nсреда", {rgb("#e8e8e8"), rgb("#606060")}, bold(15));
    box(c, 228, 888, 378, 62, "Среда передачи: каналы 64 кбит/с\nв цифровых трактах PDH (2048 кбит/с), SDH",
        {rgb("#e8e8e8"), rgb("#606060")}, bold(13));
    c.line({417, 873}, {417, 888}, Qt::black, 2);
}

// ---- Level 1: the signalling data link (606 x 345) ------------------------
void dataLink(Canvas& c) {
    // The page's text begins on the last row of the picture's place: the
    // drawing ends short of it.
    const double H = c.height() - 4;
    c.rect({0, 0, double(c.width()), H}, rgb("#ffffff"));
    c.rect({0.5, 0.5, c.width() - 1.0, H - 1.0}, Qt::NoBrush, pen(rgb("#808080")));
    for (auto [x0, name] : {std::pair{10.0, "Пункт сигнализации А"}, std::pair{406.0, "Пункт сигнализации Б"}}) {
        c.rect({x0, 12, 190, 282}, rgb("#f4f8ff"), pen(rgb("#4060a0"), 1, {6, 3}));
        ctext(c, x0, 14, 190, 22, name, bold(13), rgb("#203060"));
        box(c, x0 + 15, 42, 160, 52, "Сигнальный терминал\n(уровень 2 МТР)", {rgb("#cdf2cd")}, bold(12));
        box(c, x0 + 15, 136, 160, 52, "Цифровое\nкоммутационное поле", {rgb("#fff7c0")}, bold(12));
        box(c, x0 + 15, 230, 160, 52, "Оборудование\nмультиплексирования", {rgb("#ffe2c0")}, bold(12));
        const double cx = x0 + 95;
        for (auto [y1, y2] : {std::pair{94.0, 136.0}, std::pair{188.0, 230.0}}) {
            c.doubleArrow({cx, y1}, {cx, y2}, rgb("#ff0000"), 2, 8);
            c.label({cx + 8, (y1 + y2) / 2 + 4}, u("64 кбит/с"), sans(11), rgb("#800000"));
        }
    }
    // The 2048 kbit/s path between the multiplexers.
    c.line({190, 256}, {421, 256}, Qt::black, 4);
    c.line({190, 256}, {421, 256}, rgb("#ff6060"), 1.5);
    ctext(c, 200, 226, 206, 20, "Цифровой тракт 2048 кбит/с", bold(12));
    ctext(c, 200, 262, 206, 20, "сигнализация в КИ 16 (64 кбит/с)", sans(11), rgb("#800000"));
    // The signalling link between the terminals, and what level 1 is.
    c.doubleArrow({190, 68}, {421, 68}, rgb("#000080"), 1.5, 9);
    ctext(c, 200, 40, 206, 20, "Звено сигнализации", bold(12), rgb("#000080"));
    ctext(c, 200, 72, 206, 22, "(уровни 1 и 2 МТР)", sans(11), rgb("#000080"));
    ctext(c, 10, 300, 586, 36,
          "Звено данных сигнализации (уровень 1 МТР): двунаправленный канал\n"
          "64 кбит/с от терминала до терминала через коммутацию и мультиплексирование",
          bold(12), rgb("#c00000"));
}

// ---- Level 2: the signalling link between two terminals (620 x 376) -------
void signallingLink(Canvas& c) {
    // The page's text begins 8 pixels above the bottom of the picture's
    // place: the drawing ends short of it and the rest stays transparent.
    const double H = c.height() - 14;
    c.rect({0, 0, double(c.width()), H}, rgb("#ffffff"));
    c.rect({0.5, 0.5, c.width() - 1.0, H - 1.0}, Qt::NoBrush, pen(rgb("#808080")));
    const char* blocks[] = {"Разграничение СЕ флагами,\nвставка и удаление битов", "Обнаружение ошибок (CK)",
                            "Исправление ошибок:\nFSN, FIB / BSN, BIB, буфер", "Контроль частоты ошибок",
                            "Фазирование звена"};
    for (auto [x0, name] : {std::pair{10.0, "Сигнальный терминал А"}, std::pair{410.0, "Сигнальный терминал Б"}}) {
        box(c, x0, 10, 200, 34, "Уровень 3 МТР", {rgb("#ffd0d0")}, bold(13));
        c.doubleArrow({x0 + 100, 44}, {x0 + 100, 66}, Qt::black, 1.5, 7);
        c.rect({x0, 66, 200, 236}, rgb("#e8fff8"), pen(rgb("#008080"), 1.5));
        ctext(c, x0, 68, 200, 20, name, bold(13), rgb("#006060"));
        ctext(c, x0, 86, 200, 16, "уровень 2 МТР (Q.703)", sans(11), rgb("#006060"));
        double y = 106;
        for (const char* b : blocks) {
            const double h = std::strchr(b, '\n') ? 36 : 28;
            box(c, x0 + 10, y, 180, h, b, {}, sans(11));
            y += h + 4;
        }
    }
    // The two directions of the data link.
    c.arrow({210, 130}, {410, 130}, Qt::black, 2, 10);
    ctext(c, 214, 104, 192, 22, "ЗНСЕ (FSN, FIB), ЗПСЕ, СЕСЗ", bold(11));
    c.arrow({410, 240}, {210, 240}, Qt::black, 2, 10);
    ctext(c, 214, 244, 192, 22, "СЕ с подтверждениями (BSN, BIB)", bold(11));
    ctext(c, 214, 160, 192, 54, "Звено данных\nсигнализации\n64 кбит/с (уровень 1)", bold(12), rgb("#000080"));
    // A piece of the bit stream: units delimited by flags.
    c.label({310, 316}, u("Поток на звене (передача справа налево):"), bold(12), Qt::black, Canvas::Middle);
    struct Unit { const char* label; double w; const char* fill; };
    const Unit units[] = {{"F", 30, "#c0dcc0"},    {"ЗНСЕ", 110, "#cfe6ff"}, {"F", 30, "#c0dcc0"},
                          {"ЗПСЕ", 70, "#f0f0f0"}, {"F", 30, "#c0dcc0"},     {"СЕСЗ", 80, "#fff4d0"},
                          {"F", 30, "#c0dcc0"}};
    double total = 0;
    for (const Unit& un : units) total += un.w;
    double x = 310 - total / 2;
    for (const Unit& un : units) {
        box(c, x, 325, un.w, 30, un.label, {rgb(un.fill)}, bold(12));
        x += un.w;
    }
    c.label({x + 8, 345}, u("01111110 = F"), sans(11), rgb("#006000"));
}

// ---- Level 3: its structure (577 x 250) -----------------------------------
void level3(Canvas& c) {
    background(c, "#ffffff");
    box(c, 10, 4, 557, 30, "Уровень 4: подсистемы пользователей (ISUP, TUP, SCCP)", {rgb("#cdf2cd")}, bold(13));
    box(c, 10, 216, 557, 30, "Уровень 2: звенья сигнализации", {rgb("#cfe6ff")}, bold(13));
    // Message handling.
    c.rect({10, 44, 316, 162}, rgb("#fff7e0"), pen(rgb("#806020"), 1.5));
    ctext(c, 10, 46, 270, 18, "Обработка сигнальных сообщений", bold(13), rgb("#804000"));
    box(c, 24, 74, 134, 42, "Распределение\nсообщений", {}, sans(12));
    box(c, 24, 150, 134, 42, "Различение\nсообщений", {}, sans(12));
    box(c, 180, 150, 134, 42, "Маршрутизация\nсообщений", {}, sans(12));
    c.arrow({60, 216}, {60, 192}, Qt::black, 1.5, 7);    // from level 2 to discrimination
    c.arrow({91, 150}, {91, 116}, Qt::black, 1.5, 7);    // to distribution
    c.arrow({91, 74}, {91, 34}, Qt::black, 1.5, 7);      // up to the user part
    c.arrow({158, 171}, {180, 171}, Qt::black, 1.5, 7);  // through traffic to routing
    c.arrow({296, 34}, {296, 150}, Qt::black, 1.5, 7);   // messages from the user part
    c.arrow({247, 192}, {247, 216}, Qt::black, 1.5, 7);  // out to level 2
    c.label({98, 136}, u("для этого пункта"), sans(10), rgb("#404040"));
    // Network management.
    c.rect({338, 44, 229, 162}, rgb("#f0f0ff"), pen(rgb("#404080"), 1.5));
    ctext(c, 338, 46, 229, 18, "Управление сетью сигнализации", bold(13), rgb("#202080"));
    const char* parts[] = {"Управление трафиком", "Управление звеньями", "Управление маршрутами"};
    for (int i = 0; i < 3; ++i) box(c, 352, 72 + i * 44, 200, 34, parts[i], {}, sans(12));
    c.polyline({{326, 125}, {338, 125}}, pen(rgb("#404080"), 1.5, {4, 2}));
    c.doubleArrow({452, 206}, {452, 216}, rgb("#404080"), 1.5, 6);
}

// ---- Acknowledgement procedures (652 x 556) -------------------------------
// The window lays its caption over the top (16..76) and its remark under the
// bottom (546..), so the drawing keeps to 84..540.
void acknowledgement(Canvas& c) {
    background(c, "#f8f8f8");
    const double ax = 160, bx = 492;

    auto frame = [&](double y1, double y2, const char* letter, const char* title) {
        c.rect({4, y1, 644, y2 - y1}, Qt::white, pen(rgb("#a0a0a0")));
        c.label({14, y1 + 22}, u(letter), {pk::Font::Serif, 18, true}, rgb("#000080"));
        c.label({40, y1 + 21}, u(title), bold(13), rgb("#000080"));
        for (auto [x, name] : {std::pair{ax, "Сторона А"}, std::pair{bx, "Сторона Б"}}) {
            c.label({x, y1 + 44}, u(name), bold(12), Qt::black, Canvas::Middle);
            c.line({x, y1 + 50}, {x, y2 - 6}, Qt::black, 2);
        }
    };
    auto su = [&](double y, const char* label, bool back = false, const QColor& colour = Qt::black, bool bad = false) {
        const double x1 = back ? bx : ax, x2 = back ? ax : bx;
        c.arrow({x1, y}, {x2, y + 22}, colour, 1.6, 9);
        // Above the line: it runs from y at one side to y + 22 at the other.
        c.label({(ax + bx) / 2, y + (back ? 4 : -1)}, u(label), bold(12), colour, Canvas::Middle);
        if (bad) {
            const double cx = ax + (bx - ax) * 0.72, cy = y + 22 * 0.72;
            c.line({cx - 7, cy - 7}, {cx + 7, cy + 7}, rgb("#ff0000"), 3);
            c.line({cx - 7, cy + 7}, {cx + 7, cy - 7}, rgb("#ff0000"), 3);
        }
    };
    auto note = [&](double x, double y, const char* t, const QColor& colour = rgb("#404040"),
                    Canvas::Anchor anchor = Canvas::Start) { c.label({x, y}, u(t), sans(11), colour, anchor, 13); };

    frame(84, 300, "а)", "положительное подтверждение");
    su(146, "ЗНСЕ: FSN=5, FIB=1");
    note(bx + 8, 172, "принята");
    su(184, "ЗНСЕ: FSN=6, FIB=1");
    note(bx + 8, 210, "принята");
    su(232, "ЗПСЕ: BSN=6, BIB=1", true, rgb("#006000"));
    note(bx + 8, 236, "подтверждение\nприема ЗНСЕ 5 и 6", rgb("#006000"));
    note(ax - 8, 150, "буфер\nповторной\nпередачи:\n5, 6", rgb("#404040"), Canvas::End);
    note(ax - 8, 262, "BIB не изменился:\n5 и 6 удаляются\nиз буфера", rgb("#006000"), Canvas::End);

    frame(306, 540, "б)", "отрицательное подтверждение");
    su(364, "ЗНСЕ: FSN=7, FIB=1");
    note(bx + 8, 390, "принята");
    su(398, "ЗНСЕ: FSN=8, FIB=1", false, rgb("#c00000"), true);
    note(bx + 8, 424, "искажена,\nотброшена", rgb("#c00000"));
    su(432, "ЗНСЕ: FSN=9, FIB=1");
    note(bx + 8, 458, "FSN≠8: вне\nочереди, отброшена");
    su(466, "BSN=7, BIB=0 (инверсия)", true, rgb("#c00000"));
    note(ax - 8, 494, "BIB≠FIB: повтор\nиз буфера с 8,\nFIB=0", rgb("#c00000"), Canvas::End);
    su(500, "ЗНСЕ: FSN=8, FIB=0 (повтор)", false, rgb("#000080"));
    note(bx + 8, 526, "принята", rgb("#000080"));
    note(ax - 8, 372, "буфер:\n7, 8, 9", rgb("#404040"), Canvas::End);
}

// ---- Signal unit formats with LI marked (634 x 390) -----------------------
double fieldWidth(const QString& f) {
    static const QHash<QString, double> w = {{"F", 40},  {"CK", 56},  {"SIF", 86}, {"SIO", 44},
                                             {"SF", 70}, {"X", 36},   {"LI", 46},  {"FIB", 40},
                                             {"FSN", 48}, {"BIB", 40}, {"BSN", 48}};
    return w.value(f);
}

void suFormats(Canvas& c) {
    background(c, "#ffffff");
    border(c);
    c.arrow({620, 18}, {470, 18}, Qt::black, 1.5, 9);
    c.label({464, 22}, u("направление передачи"), sans(12), rgb("#404040"), Canvas::End);
    struct Row { const char* title; QStringList fields; QStringList bits; const char* li; };
    const Row rows[] = {
        {"ЗНСЕ (MSU)",
         {"F", "CK", "SIF", "SIO", "X", "LI", "FIB", "FSN", "BIB", "BSN", "F"},
         {"8", "16", u("8n, n≥2"), "8", "2", "6", "1", "7", "1", "7", "8"},
         "LI > 2"},
        {"СЕСЗ (LSSU)",
         {"F", "CK", "SF", "X", "LI", "FIB", "FSN", "BIB", "BSN", "F"},
         {"8", "16", u("8 или 16"), "2", "6", "1", "7", "1", "7", "8"},
         "LI = 1 или 2"},
        {"ЗПСЕ (FISU)", {"F", "CK", "X", "LI", "FIB", "FSN", "BIB", "BSN", "F"}, {"8", "16", "2", "6", "1", "7", "1", "7", "8"}, "LI = 0"},
    };
    double y = 70;
    const double h = 36;
    for (const Row& r : rows) {
        double width = 0;
        for (const QString& f : r.fields) width += fieldWidth(f);
        double x = 624 - width;
        c.label({10, y + 24}, u(r.title), bold(13), rgb("#000080"));
        for (int i = 0; i < r.fields.size(); ++i) {
            const QString& f = r.fields[i];
            const double w = fieldWidth(f);
            const bool li = f == "LI";
            const QColor fill = li ? rgb("#ffff80") : f == "F" ? rgb("#c0dcc0") : QColor(Qt::white);
            c.rect({x, y, w, h}, fill, pen(li ? rgb("#ff0000") : QColor(Qt::black), li ? 2.5 : 1));
            ctext(c, x, y, w, h, f.toUtf8().constData(), bold(14), li ? rgb("#c00000") : QColor(Qt::black));
            c.label({x + w / 2, y + h + 15}, r.bits[i], sans(12), Qt::black, Canvas::Middle);
            if (li) {
                c.arrow({x + w / 2, y - 24}, {x + w / 2, y - 2}, rgb("#ff0000"), 2, 8);
                c.label({x + w / 2, y - 28}, u(r.li), bold(13), rgb("#c00000"), Canvas::Middle);
            }
            x += w;
        }
        y += 112;
    }
    c.label({10, 378}, u("Длина полей указана в битах; X — резервные биты."), sans(11), rgb("#404040"));
}

// ---- The SIO coding example (484 x 162) -----------------------------------
// 1000 0101 = 85 hex: national (long-distance) network, ISUP.
void sioExample(Canvas& c) {
    background(c, "#ffffff");
    border(c);
    const double centres[] = {39, 98, 155, 205, 269, 330, 389, 442};
    const char bits[] = "10000101";
    const char letters[] = "DCBADCBA";
    c.rect({12, 4, 218, 22}, rgb("#fff4d0"), pen(rgb("#806020")));
    ctext(c, 12, 4, 218, 22, "SSF — поле подвида службы", bold(12));
    c.rect({240, 4, 232, 22}, rgb("#cdf2cd"), pen(rgb("#206020")));
    ctext(c, 240, 4, 232, 22, "SI — индикатор службы", bold(12));
    ctext(c, 12, 30, 116, 18, "NI", bold(13), rgb("#c00000"));
    ctext(c, 128, 30, 102, 18, "резерв", sans(12), rgb("#404040"));
    for (int i = 0; i < 8; ++i) {
        const double x = centres[i];
        c.label({x, 62}, QString(QLatin1Char(letters[i])), sans(12), rgb("#404040"), Canvas::Middle);
        const QColor colour = x < 128 ? rgb("#c00000") : x > 240 ? rgb("#000080") : QColor(Qt::black);
        const char bit[2] = {bits[i], 0};
        box(c, x - 22, 68, 44, 32, bit, {rgb("#ffffe8")}, bold(20), colour);
    }
    c.line({235, 62}, {235, 104}, Qt::black, 2);
    ctext(c, 12, 104, 218, 18, "10 — междугородная сеть", sans(12), rgb("#c00000"));
    ctext(c, 240, 104, 232, 18, "0101 — ISUP", sans(12), rgb("#000080"));
    ctext(c, 0, 128, 484, 26, "БСИ (SIO) = 1000 0101 (двоичный код) = 85 (Hex)", bold(15));
}

// ---- The parts of the SIF (440 x 181) -------------------------------------
void sifParts(Canvas& c) {
    background(c, "#ffffff");
    border(c);
    struct Field { const char* label; double w; const char* bits; const char* fill; };
    const Field fields[] = {{"Информация\nпользователя", 150, "8n", "#ffffff"},
                           {"SLS", 50, "4", "#fff7a8"},
                           {"OPC", 110, "14", "#cfe6ff"},
                           {"DPC", 110, "14", "#ffd8e8"}};
    double x = 10;
    const double y = 52;
    for (const Field& f : fields) {
        box(c, x, y, f.w, 40, f.label, {rgb(f.fill)}, bold(13));
        c.label({x + f.w / 2, y + 56}, u(f.bits), sans(12), Qt::black, Canvas::Middle);
        x += f.w;
    }
    // SIF over everything, routing label under its part.
    c.polyline({{10, 44}, {10, 36}, {430, 36}, {430, 44}}, pen(rgb("#000080"), 1.5));
    c.label({220, 28}, u("SIF — поле сигнальной информации"), bold(13), rgb("#000080"), Canvas::Middle);
    c.polyline({{160, 112}, {160, 120}, {430, 120}, {430, 112}}, pen(rgb("#c00000"), 1.5));
    c.label({295, 136}, u("этикетка маршрутизации (32 бита)"), bold(12), rgb("#c00000"), Canvas::Middle);
    c.label({85, 136}, u("для ISUP:"), sans(11), rgb("#404040"), Canvas::Middle);
    c.label({85, 151}, u("CIC, тип сообщения,"), sans(11), rgb("#404040"), Canvas::Middle);
    c.label({85, 166}, u("параметры"), sans(11), rgb("#404040"), Canvas::Middle);
    c.label({295, 160}, u("DPC — код пункта назначения, OPC — код"), sans(11), Qt::black, Canvas::Middle);
    c.label({295, 174}, u("исходящего пункта, SLS — код селекции звена"), sans(11), Qt::black, Canvas::Middle);
}

// ---- The tiled backgrounds of the pages -----------------------------------
void tileMain(Canvas& c) { pk::paintField(c, pk::tileFractal(128, 11), QColor(214, 206, 184), QColor(250, 246, 232)); }
void tileDetail(Canvas& c) { pk::paintField(c, pk::tileMarble(128, 23, 2.0), QColor(200, 212, 222), QColor(244, 248, 252)); }
void tileField(Canvas& c) { pk::paintField(c, pk::tileMarble(128, 37, 3.0), QColor(236, 236, 226), QColor(255, 255, 250)); }

} // namespace

#define SET "isuplab/theory/pictures/teor1"
PK_PICTURE(SET, "ss7_model.png", 711, 966, ss7Model);
PK_PICTURE(SET, "data_link.png", 606, 345, dataLink);
PK_PICTURE(SET, "signalling_link.png", 620, 376, signallingLink);
PK_PICTURE(SET, "level3.png", 577, 250, level3);
PK_PICTURE(SET, "acknowledgement.png", 652, 556, acknowledgement);
PK_PICTURE(SET, "su_formats.png", 634, 390, suFormats);
PK_PICTURE(SET, "sio_example.png", 484, 162, sioExample);
PK_PICTURE(SET, "sif_parts.png", 440, 181, sifParts);
PK_PICTURE(SET, "tile_main.png", 128, 128, tileMain);
PK_PICTURE(SET, "tile_detail.png", 128, 128, tileDetail);
PK_PICTURE(SET, "tile_field.png", 128, 128, tileField);
