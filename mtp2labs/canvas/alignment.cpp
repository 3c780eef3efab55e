#include "alignment.h"

#include "animationplayer.h"
#include "chartsurface.h"
#include "signalpaths.h"

#include <QAbstractButton>
#include <vector>

namespace {

constexpr QRgb kPointA = 0xE6F9F2;
constexpr QRgb kPointB = 0xFAFEF2;
constexpr QRgb kSurface = 0xEEEEEE;
constexpr QRgb kMaroon = 0x800000;
constexpr QRgb kBlack = 0x000000;
constexpr QRgb kRed = 0xFF0000;
constexpr QRgb kBlue = 0x0000FF;

// Indexes of the trail colours; an index outside the table draws black.
enum : int { kMsu = 10, kRedTrail = 1, kLime = 2, kYellow = 3, kBlueTrail = 4, kTeal = 7 };

struct Message { int kind, y; const char* label; int colour; };
struct Caption { QRgb colour; int x, y; const char* text; };

struct Phase {
    std::vector<Message> messages;
    int ruleY;  // 0: no rule
    std::vector<Caption> captions;
    int pauseAfter;
    bool lightning = false;
};

// Point A's states: the messages it exchanges with B, the rule closing the
// phase, the state's number, name and timer.
const Phase kPhases[] = {
    {{{1, 40, "MSU", kMsu}, {2, 50, "MSU", kMsu}}, 50,
     {{kBlack, 50, 35, "Нормальная работа"}}, 100},
    {{}, 0, {}, 100, true},  // the link fails
    {{{1, 65, "SIOS", kRedTrail}, {2, 75, "SIOS", kRedTrail}, {1, 85, "SIOS", kRedTrail},
      {2, 95, "SIOS", kRedTrail}}, 95,
     {{kRed, 30, 65, "00"}, {kBlack, 50, 65, "Не работает"}}, 100},
    {{{1, 110, "SIO", kTeal}, {2, 120, "SIO", kTeal}}, 120,
     {{kRed, 30, 100, "01"}, {kBlack, 50, 100, "Не сфазирован"}, {kBlue, 160, 100, "Т2"}}, 100},
    {{{1, 135, "SIN", kLime}, {2, 145, "SIN", kLime}}, 145,
     {{kRed, 30, 125, "02"}, {kBlack, 50, 125, "Cфазирован"}, {kBlue, 160, 125, "Т3"}}, 100},
    {{{1, 160, "SIN", kBlueTrail}, {2, 170, "SIN", kBlueTrail}, {1, 180, "SIN", kBlueTrail},
      {2, 190, "SIN", kBlueTrail}}, 190,
     {{kRed, 30, 150, "03"}, {kBlack, 50, 150, "Тестовый период"}, {kBlue, 60, 170, "Т4=8.2 сек"}}, 100},
    {{{1, 205, "FISU", kYellow}, {2, 215, "FISU", kYellow}}, 215,
     {{kBlack, 50, 195, "Сфазирован/Готов"}, {kBlue, 160, 195, "Т1"}}, 100},
    {{{1, 230, "MSU", kMsu}, {2, 240, "MSU", kMsu}}, 240,
     {{kBlack, 50, 220, "Нормальная работа"}}, 0},
};

void playOn(ChartSurface* chart, void (*script)(Timeline&), QAbstractButton* by) {
    chart->player()->runWhenIdle([chart, script] { chart->player()->play(Timeline::record(script)); }, by);
}

} // namespace

void LinkMessage(Timeline& c, int Kind, int Y, const QString& Label, int Colour) {
    if (Kind != 1 && Kind != 2) return;
    c.setFontColor(QColor(kBlack));
    if (Kind == 1) {
        c.DrawText(190, Y - 6, Label);
        SignalTrail(c, 390, 220, Y, 1, 1, Colour);
    } else {
        c.DrawText(426, Y - 6, Label);
        SignalTrail(c, 250, 420, Y, 2, 1, Colour);
    }
}

void AlignmentFrame(Timeline& c) {
    c.RepaintNow();
    // The chart's texts are black and plain throughout; set here so that a
    // diagram broken off in the middle leaves no other colour behind.
    c.setFontColor(QColor(kBlack));
    c.setFontBold(false);
    c.setPenColor(QColor(kMaroon));
    c.setBrushColor(QColor(kPointA));
    c.DrawBox(200, 270, 10, 30, 2, 4, true);
    c.setBrushColor(QColor(kPointB));
    c.DrawBox(370, 440, 10, 30, 2, 4, true);
    c.setBrushColor(QColor(kPointA));
    c.DrawText(210, 10, QStringLiteral("УИ"));
    c.DrawText(245, 10, QStringLiteral("УВ"));
    c.setBrushColor(QColor(kPointB));
    c.DrawText(380, 10, QStringLiteral("УВ"));
    c.DrawText(415, 10, QStringLiteral("УИ"));
    c.DrawVertLine(235, 9, 29, 0);
    c.DrawVertLine(405, 9, 29, 0);
    // Transmission and reception of A, reception and transmission of B.
    for (int x : {220, 250, 390, 420}) {
        c.DrawVertLine(x, 29, 250, 0);
        c.DrawVertLine(x + 1, 29, 250, 0);
    }
}

void AlignmentDiagram(Timeline& c) {
    AlignmentFrame(c);
    c.setBrushColor(QColor(kSurface));
    for (const Phase& phase : kPhases) {
        for (const Message& m : phase.messages)
            LinkMessage(c, m.kind, m.y, QString::fromUtf8(m.label), m.colour);
        if (phase.lightning) {
            c.DrawLineAtDepth(330, 25, 315, 37, 0);
            c.DrawLineAtDepth(315, 37, 330, 32, 0);
            c.DrawLineAtDepth(330, 32, 315, 50, 0);
        }
        if (phase.ruleY) c.DrawHorizLine(20, 250, phase.ruleY, 0);
        for (const Caption& t : phase.captions) {
            c.setFontColor(QColor(t.colour));
            c.DrawText(t.x, t.y, QString::fromUtf8(t.text));
        }
        c.Pause(phase.pauseAfter);
    }
}

void Chart1Click(ChartSurface* Chart1) {
    // At once, during a run too: the run ends and the empty frame shows.
    Chart1->player()->stop();
    Timeline::record(AlignmentFrame).playAll(*Chart1);
}

void BBFasClick(ChartSurface* Chart1, QAbstractButton* by) { playOn(Chart1, AlignmentDiagram, by); }

void connectAlignment(ChartSurface* Chart1, QAbstractButton* BBFas) {
    Chart1->player()->setRestingPicture(AlignmentFrame);
    QObject::connect(Chart1, &ChartSurface::clicked, Chart1, [Chart1] { Chart1Click(Chart1); });
    QObject::connect(BBFas, &QAbstractButton::clicked, Chart1, [Chart1, BBFas] { BBFasClick(Chart1, BBFas); });
}
