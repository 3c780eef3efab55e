#include "questionillustrations.h"

#include "canvas/animationplayer.h"
#include "canvas/chartsurface.h"
#include "canvas/linkscene.h"
#include "canvas/timeline.h"
#include "rtlrandom.h"

#include <QLabel>
#include <QStringList>
#include <QPoint>
#include <algorithm>
#include <vector>

namespace {

const QColor kBlack(0x00, 0x00, 0x00);
const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kRed(0xFF, 0x00, 0x00);
const QColor kLabelBack(0xEA, 0xEA, 0xEA);  // the empty picture surface

// Any RGB colour, taken from the generator the question draws use.
QColor randomColour() { return QColor(QRgb(uint(RtlRandom::shared().Random(0x1000000)))); }

// The two signalling points (and the transit point) as shaded boxes.
struct Point { int left, right, top, bottom; };
constexpr int kPointNear = 20, kPointFar = 35;

// --- Routing label ---------------------------------------------------------

const Point kRoutingPoints[] = {{10, 50, 50, 110}, {280, 320, 50, 110}, {145, 185, 40, 115}};
// Two links from A to the transit point and two from there to B.
struct Link { int left, right, y; };
const Link kRoutingLinks[] = {{75, 160, 40}, {75, 160, 70}, {210, 295, 40}, {210, 295, 70}};
// SLS of each link (upper and lower, first and second leg), then OPC under A
// and DPC under B.
const QPoint kRoutingLabelAt[6] = {{93, 20}, {228, 20}, {93, 50}, {228, 50}, {20, 95}, {290, 95}};
struct RoutingLabels { int code; const char* text[6]; };
const RoutingLabels kRoutingLabels[] = {
    {135, {"SLS=0001", "SLS=0101", "SLS=0010", "SLS=0110", "OPC=1110", "DPC=0110"}},
    {136, {"SLS=0110", "SLS=0001", "SLS=0111", "SLS=0010", "OPC=1111", "DPC=0111"}},
    {137, {"SLS=1000", "SLS=1011", "SLS=1001", "SLS=1100", "OPC=0011", "DPC=0111"}},
    {138, {"SLS=0010", "SLS=1010", "SLS=0011", "SLS=1011", "OPC=0110", "DPC=1110"}},
};

// --- Links to align --------------------------------------------------------

const Point kLinkPoints[] = {{10, 50, 50, 120}, {280, 320, 50, 120}};
// A link between the points, numbered above its middle; the link to align
// is red and drawn a little deeper.
struct NumberedLink { bool red; int right, y, z; const char* number; };
struct LinksOfPicture { int code; std::vector<NumberedLink> links; };
const LinksOfPicture kLinks[] = {
    {234, {{false, 295, 40, 3, "1"}, {false, 295, 60, 3, "2"}, {true, 293, 80, 4, "3"}}},
    {235, {{false, 295, 40, 3, "1"}, {true, 293, 80, 4, "2"}}},
    {236, {{false, 295, 40, 3, "1"}, {false, 295, 80, 3, "3"}, {true, 293, 60, 4, "2"}}},
    {237, {{false, 293, 60, 3, "1"}}},
};
constexpr int kLinkLeft = 75, kLinkNumberX = 190, kLinkNumberAbove = 10;

template <class Table>
auto entryOf(const Table& table, int code) -> decltype(&table[0]) {
    const auto* it = std::find_if(std::begin(table), std::end(table), [code](const auto& e) { return e.code == code; });
    return it == std::end(table) ? nullptr : it;
}

// Repaint, then pen of width 3 and brush in the two colours. The brush is
// set once: each shaded box leaves it at its top face's colour, so the
// following boxes come out darker.
void drawPoints(Timeline& c, QColor pen, QColor brush, const Point* points, std::size_t count) {
    c.setPenColor(pen);
    c.setPenWidth(3);
    c.setBrushColor(brush);
    for (std::size_t i = 0; i < count; ++i)
        c.DrawBox(points[i].left, points[i].right, points[i].top, points[i].bottom, kPointNear, kPointFar, true);
}

// --- Scenes ----------------------------------------------------------------

// In the test a unit takes one pixel per 5 ms, and a corrupted unit has
// no readable number.
const LinkScene::Use kTestLinkScene{1, QStringLiteral("XX X")};

// The unit names as each script step spells them: all Cyrillic, with a
// Latin capital H, and with a lower-case п (the fill-in unit).
const char* const N = "ЗНСЕ";
const char* const H = "ЗHСЕ";
const char* const P = "ЗпСЕ";

// One step of a scene script: a row of A's buffer (y, sequence number,
// indicator bit) or a unit sliding to its end x (label, caption).
enum StepKind { Row, Fwd, Back, Corrupted };
struct Step { StepKind kind; int at; const char* text; const char* more; };
struct SceneScript { int code; std::vector<Step> steps; };

// Row 113 of scene 342 is cleared with four and two blanks like every other
// row: fewer would leave half of its number standing.
const SceneScript kScenes[] = {
    {338, {{Row, 89, "51", "1"}, {Row, 101, "50", "1"}, {Row, 113, "49", "1"}, {Fwd, 435, "49  1", N},
          {Back, 60, "49  1", H}, {Fwd, 390, "50  1", N}, {Fwd, 345, "51  1", N}, {Back, 105, "51  1", H}}},
    {339, {{Row, 89, "83", "1"}, {Row, 101, "82", "1"}, {Row, 113, "81", "1"}, {Fwd, 445, "81  1", N},
          {Fwd, 390, "82  1", N}, {Fwd, 345, "83  1", N}, {Back, 90, "81  1", H}}},
    {340, {{Row, 89, "84", "1"}, {Row, 101, "83", "1"}, {Row, 113, "82", "1"}, {Fwd, 405, "82  1", N},
          {Fwd, 360, "83  1", N}, {Back, 90, "82  1", H}}},
    {341, {{Row, 89, "43", "1"}, {Row, 101, "42", "1"}, {Row, 113, "41", "1"}, {Back, 60, "40  1", H},
          {Fwd, 445, "41  1", N}, {Fwd, 409, "42  1", N}, {Fwd, 373, "43  1", N}, {Back, 105, "42  1", H}}},
    {342, {{Row, 89, "22", "1"}, {Row, 101, "21", "1"}, {Row, 113, "20", "1"}, {Fwd, 435, "20  1", N},
          {Back, 60, "20  1", H}, {Row, 113, "    ", "  "}, {Fwd, 390, "21  1", N}, {Fwd, 345, "22  1", N},
          {Back, 105, "22  1", H}}},
    {343, {{Row, 113, "59", "1"}, {Fwd, 405, "59  1", N}, {Back, 60, "59  1", H}, {Row, 77, "60", "1"},
          {Fwd, 360, "60  1", N}, {Back, 105, "60  1", H}}},
    {344, {{Row, 89, "43", "1"}, {Row, 101, "42", "1"}, {Row, 113, "41", "1"}, {Back, 60, "40  1", H},
          {Fwd, 445, "41  1", N}, {Fwd, 409, "42  1", N}, {Fwd, 373, "43  1", N}, {Row, 77, "44", "1"},
          {Fwd, 337, "44  1", N}, {Back, 105, "44  1", H}}},
    {345, {{Row, 89, "82", "1"}, {Row, 101, "81", "1"}, {Row, 113, "80", "1"}, {Back, 90, "80  1", H},
          {Row, 113, "    ", "  "}, {Fwd, 445, "81  1", N}, {Fwd, 409, "82  1", N}, {Fwd, 373, "81  1", N},
          {Row, 77, "83", "1"}}},
    {346, {{Row, 89, "13", "1"}, {Row, 101, "12", "1"}, {Fwd, 435, "12  1", N}, {Back, 60, "12  1", H},
          {Fwd, 390, "13  1", N}, {Row, 77, "14", "1"}, {Fwd, 345, "14  1", N}, {Back, 105, "14  1", H}}},
    {347, {{Row, 89, "37", "1"}, {Row, 101, "36", "1"}, {Row, 113, "35", "1"}, {Fwd, 445, "35  1", N},
          {Back, 60, "35  1", H}, {Fwd, 409, "36  1", N}, {Fwd, 373, "37  1", N}, {Row, 77, "38", "1"},
          {Fwd, 337, "38  1", N}, {Back, 105, "38  1", H}}},
    {422, {{Row, 89, "12", "1"}, {Row, 77, "13", "1"}, {Fwd, 435, "11  1", H}, {Back, 90, "11  1", H},
          {Corrupted, 390, nullptr, N}, {Fwd, 270, "13  1", N}}},
    {423, {{Row, 89, "11", "1"}, {Fwd, 435, "11  1", H}, {Back, 60, "11  1", H},
          {Corrupted, 390, nullptr, N}}},
    {424, {{Row, 77, "14", "0"}, {Row, 89, "13", "0"}, {Row, 101, "12", "0"}, {Fwd, 435, "12  0", H},
          {Back, 60, "12  0", H}, {Row, 101, "    ", "  "}, {Corrupted, 390, nullptr, N},
          {Fwd, 345, "14  0", N}}},
    {425, {{Fwd, 405, "36  1", H}, {Back, 60, "36  1", H}, {Corrupted, 360, nullptr, H},
          {Back, 105, "??  ?", N}}},
    {426, {{Row, 113, "20", "1"}, {Fwd, 435, "20  1", N}, {Back, 45, "20  1", N}, {Row, 113, "    ", "  "},
          {Row, 101, "21", "1"}, {Fwd, 390, "21  1", N}, {Back, 90, "21  1", N}, {Row, 101, "    ", "  "},
          {Row, 89, "XX", "X"}, {Corrupted, 345, nullptr, N}, {Back, 135, "??  ?", N}}},
    {427, {{Row, 89, "15", "1"}, {Fwd, 435, "15  1", N}, {Back, 45, "15  1", N}, {Row, 89, "    ", "  "},
          {Row, 101, "16", "1"}, {Fwd, 390, "16  1", N}, {Back, 90, "16  1", N}, {Row, 101, "    ", "  "},
          {Row, 113, "17", "1"}, {Corrupted, 345, nullptr, H}, {Back, 135, "??  ?", N}}},
    {428, {{Row, 89, "22", "0"}, {Row, 101, "21", "0"}, {Row, 113, "20", "0"}, {Fwd, 435, "21  0", N},
          {Back, 90, "21  0", N}, {Row, 101, "    ", "  "}, {Row, 113, "    ", "  "},
          {Corrupted, 390, nullptr, N}, {Row, 77, "23", "0"}, {Fwd, 345, "23  0", N},
          {Back, 135, "??  ?", N}}},
    {429, {{Row, 89, "12", "1"}, {Fwd, 435, "11  1", N}, {Back, 60, "11  1", H},
          {Corrupted, 390, nullptr, N}, {Row, 77, "13", "1"}, {Fwd, 345, "13  1", N},
          {Back, 105, "??  ?", H}}},
    {430, {{Row, 89, "21", "1"}, {Row, 101, "20", "1"}, {Fwd, 435, "20  1", N}, {Back, 60, "20  1", N},
          {Row, 101, "    ", "  "}, {Corrupted, 390, nullptr, N}, {Row, 77, "22", "1"},
          {Fwd, 345, "22  1", N}, {Back, 105, "??  ?", N}}},
    {431, {{Row, 113, "19", "0"}, {Fwd, 435, "20  0", N}, {Back, 45, "19  0", N}, {Row, 113, "    ", "  "},
          {Row, 101, "20", "0"}, {Fwd, 390, "20  0", N}, {Back, 90, "20  0", N}, {Row, 101, "    ", "  "},
          {Row, 77, "22", "0"}, {Corrupted, 345, nullptr, N}, {Back, 135, "??  ?", N}}},
    {432, {{Row, 77, "08", "0"}, {Fwd, 405, "08  0", N}, {Back, 60, "08  0", N}, {Row, 77, "    ", "  "},
          {Row, 89, "09", "0"}, {Corrupted, 360, nullptr, H}, {Back, 105, "??  ?", N}}},
    {433, {{Fwd, 405, "76  1", H}, {Back, 60, "76  1", H}, {Corrupted, 360, nullptr, H},
          {Back, 105, "??  ?", N}}},
    {438, {{Row, 77, "11", "1"}, {Fwd, 405, "11  1", N}, {Back, 90, "??  ?", H}}},
    {439, {{Row, 89, "22", "1"}, {Row, 77, "21", "1"}, {Fwd, 390, "21  1", N}, {Back, 90, "??  ?", H}}},
    {440, {{Fwd, 390, "36  1", P}, {Fwd, 345, "??  ?", P}}},
    {441, {{Fwd, 445, "26  0", H}, {Back, 90, "26  0", N}, {Fwd, 390, "??  ?", H}}},
    {442, {{Row, 77, "32", "1"}, {Row, 89, "33", "1"}, {Row, 101, "34", "0"}, {Fwd, 435, "32  1", N},
          {Back, 45, "32  1", N}, {Row, 77, "    ", "  "}, {Fwd, 390, "33  1", N}, {Back, 90, "33  1", N},
          {Row, 89, "    ", "  "}, {Fwd, 345, "34  1", N}, {Back, 135, "34  1", N}, {Row, 101, "    ", "  "}}},
    {443, {{Row, 77, "44", "1"}, {Row, 89, "43", "1"}, {Row, 101, "42", "1"}, {Fwd, 435, "42  1", N},
          {Back, 45, "42  1", N}, {Row, 101, "    ", "  "}, {Fwd, 390, "43  1", N}, {Back, 90, "43  1", N},
          {Row, 89, "    ", "  "}, {Fwd, 345, "44  1", N}, {Back, 135, "43  0", N}, {Row, 77, "    ", "  "}}},
    {444, {{Row, 89, "34", "1"}, {Row, 101, "32", "1"}, {Row, 113, "31", "1"}, {Fwd, 435, "32  1", N},
          {Back, 60, "32  1", N}, {Row, 113, "    ", "  "}, {Row, 101, "    ", "  "},
          {Fwd, 390, "33  1", N}, {Fwd, 345, "34  1", N}, {Back, 105, "??  ?", N}}},
    {445, {{Row, 77, "34", "1"}, {Row, 89, "33", "1"}, {Row, 101, "32", "1"}, {Fwd, 435, "32  1", N},
          {Back, 60, "32  1", N}, {Row, 101, "    ", "  "}, {Fwd, 390, "33  1", N}, {Fwd, 345, "34  1", N},
          {Back, 105, "32  0", N}}},
    {446, {{Fwd, 405, "36  1", N}, {Back, 90, "36  1", N}, {Fwd, 360, "??  ?", H}}},
    {447, {{Fwd, 405, "86  1", N}, {Back, 105, "86  0", N}, {Fwd, 360, "??  ?", H}}},
    {448, {{Fwd, 390, "36  1", H}, {Back, 90, "??  ?", N}}},
    {449, {{Fwd, 390, "96  0", H}, {Back, 90, "??  ?", N}}},
    {450, {{Row, 89, "22", "1"}, {Row, 101, "21", "1"}, {Fwd, 435, "21  1", N}, {Fwd, 390, "22  1", N},
          {Row, 101, "??", "?"}, {Fwd, 345, "??  ?", N}}},
    {451, {{Row, 77, "15", "1"}, {Row, 89, "14", "1"}, {Row, 101, "13", "1"}, {Row, 113, "12", "1"},
          {Fwd, 445, "12  1", N}, {Back, 60, "12  1", H}, {Fwd, 409, "13  1", N}, {Fwd, 373, "14  1", N},
          {Fwd, 337, "15  1", N}, {Back, 105, "15  1", H}}},
    {452, {{Row, 77, "15", "1"}, {Row, 89, "14", "1"}, {Row, 101, "13", "1"}, {Row, 113, "12", "1"},
          {Fwd, 405, "14  1", N}, {Row, 101, "    ", "  "}, {Row, 113, "    ", "  "},
          {Back, 60, "14  1", H}, {Row, 89, "    ", "  "}, {Fwd, 360, "15  1", N}, {Back, 105, "??  ?", H}}},
};

void playScene(ChartSurface* chart, QLabel* label, int code, const QString& text) {
    AnimationPlayer* player = chart->player();
    // A scene that is still running belongs to a question no longer asked,
    // or is being replayed: its text must not arrive after all.
    player->stop();
    if (label->text() != text) label->clear();
    player->play(Timeline::record([code](Timeline& t) { QuestionScene(t, code); }));
    player->whenIdle([label, text] { label->setText(text); });
}

} // namespace

bool isRoutingPicture(int code) { return entryOf(kRoutingLabels, code) != nullptr; }
bool isLinksPicture(int code) { return entryOf(kLinks, code) != nullptr; }

QString PictureDescription(int code) {
    if (const RoutingLabels* r = entryOf(kRoutingLabels, code)) {
        const auto t = [r](int i) { return QString::fromLatin1(r->text[i]); };
        return QStringLiteral("Пункт сигнализации А (%1) связан с пунктом Б (%2) через транзитный пункт, "
                              "по два звена на каждом участке. Звенья от А до транзитного пункта: верхнее %3, "
                              "нижнее %4; от транзитного пункта до Б: верхнее %5, нижнее %6.")
            .arg(t(4), t(5), t(0), t(2), t(1), t(3));
    }
    if (const LinksOfPicture* l = entryOf(kLinks, code)) {
        std::vector<NumberedLink> links = l->links;
        std::sort(links.begin(), links.end(), [](const NumberedLink& a, const NumberedLink& b) { return a.y < b.y; });
        QStringList all;
        QString red;
        for (const NumberedLink& k : links) {
            all << QString::fromLatin1(k.number);
            if (k.red) red = QString::fromLatin1(k.number);
        }
        QString s = QStringLiteral("Два пункта сигнализации, между ними звенья (сверху вниз): %1.").arg(all.join(QStringLiteral(", ")));
        if (!red.isEmpty()) s += QStringLiteral(" Звено %1 выделено красным: это звено вводится в работу.").arg(red);
        return s;
    }
    return QString();
}

QString SceneDescription(int code) {
    if (isPcrScene(code))
        return QStringLiteral("Метод превентивного циклического повторения: пункт А хранит переданные значащие "
                              "сигнальные единицы в буфере повторной передачи и передает их по звену пункту Б; "
                              "на единицах и в строках буфера показаны прямые порядковые номера и биты-индикаторы, "
                              "Б отвечает подтверждениями.");
    if (isBasicScene(code))
        return QStringLiteral("Основной метод защиты от ошибок: пункт А передает значащие сигнальные единицы "
                              "из буфера повторной передачи, пункт Б подтверждает их или, приняв единицу с ошибкой, "
                              "запрашивает повторную передачу; на единицах показаны порядковые номера и биты-индикаторы, "
                              "искаженная единица помечена «XX X».");
    return QString();
}

void RoutingPicture(Timeline& c, int code, QColor pen, QColor brush) {
    const RoutingLabels* labels = entryOf(kRoutingLabels, code);
    if (!labels) return;
    c.RepaintNow();
    c.setFontColor(kBlack);
    drawPoints(c, pen, brush, kRoutingPoints, std::size(kRoutingPoints));
    for (const Link& l : kRoutingLinks) c.DrawHorizLine(l.left, l.right, l.y, 3);
    c.setFontHeight(8);
    c.setFontName(QStringLiteral("System"));
    c.setFontColor(kWhite);
    c.DrawTextAtDepth(35, 55, 2, QStringLiteral("ПСа"));
    c.DrawTextAtDepth(305, 55, 2, QStringLiteral("ПСb"));
    c.DrawTextAtDepth(170, 50, 2, QStringLiteral("TПС"));
    c.setFontColor(kBlack);
    c.setBrushColor(kLabelBack);
    for (int i = 0; i < 6; ++i)
        c.DrawText(kRoutingLabelAt[i].x(), kRoutingLabelAt[i].y(), QString::fromUtf8(labels->text[i]));
}

void LinksPicture(Timeline& c, int code, QColor pen, QColor brush) {
    const LinksOfPicture* picture = entryOf(kLinks, code);
    if (!picture) return;
    c.RepaintNow();
    drawPoints(c, pen, brush, kLinkPoints, std::size(kLinkPoints));
    c.setFontColor(kWhite);
    c.setFontBold(true);
    c.DrawTextAtDepth(38, 60, 1, QStringLiteral("ПСа"));
    c.DrawTextAtDepth(308, 60, 1, QStringLiteral("ПСb"));
    c.setFontColor(kBlack);
    c.setBrushColor(kLabelBack);
    c.setPenColor(kBlack);
    for (const NumberedLink& l : picture->links) {
        if (l.red) c.setPenColor(kRed);
        c.DrawHorizLine(kLinkLeft, l.right, l.y, l.z);
        c.DrawText(kLinkNumberX, l.y - kLinkNumberAbove, QString::fromLatin1(l.number));
    }
}

void DrawRoutingPicture(ChartSurface* ChartImage, int code) {
    const QColor pen = randomColour();
    const QColor brush = randomColour();
    Timeline::record([&](Timeline& t) { RoutingPicture(t, code, pen, brush); }).playAll(*ChartImage);
}

void DrawLinksPicture(ChartSurface* ChartImage, int code) {
    const QColor pen = randomColour();
    const QColor brush = randomColour();
    Timeline::record([&](Timeline& t) { LinksPicture(t, code, pen, brush); }).playAll(*ChartImage);
}

bool isPcrScene(int code) { return code >= 338 && code <= 347; }
bool isBasicScene(int code) { return (code >= 422 && code <= 433) || (code >= 438 && code <= 452); }

void QuestionScene(Timeline& chart, int code) {
    LinkScene s(chart, kTestLinkScene);
    s.DrawLinkFrame();
    const SceneScript* script = entryOf(kScenes, code);
    if (!script) return;
    for (const Step& step : script->steps) {
        const QString text = QString::fromUtf8(step.text);
        const QString more = QString::fromUtf8(step.more);
        switch (step.kind) {
        case Row: s.WriteBufferRow(step.at, text, more); break;
        case Fwd: s.SendForward(step.at, text, more); break;
        case Back: s.SendBack(step.at, text, more); break;
        case Corrupted: s.SendCorrupted(step.at, more); break;
        }
    }
}

// The two methods share the scene and differ only by their scripts.
void PlayPcrScene(ChartSurface* ChartAnima, QLabel* LabelVopros2, int code, const QString& text) {
    playScene(ChartAnima, LabelVopros2, code, text);
}

void PlayBasicScene(ChartSurface* ChartAnima, QLabel* LabelVopros2, int code, const QString& text) {
    playScene(ChartAnima, LabelVopros2, code, text);
}
