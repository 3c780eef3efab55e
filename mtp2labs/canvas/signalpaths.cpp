#include "signalpaths.h"

#include "animationplayer.h"
#include "chartsurface.h"

#include <QAbstractButton>
#include <QStringList>
#include <cmath>
#include <optional>

namespace {

constexpr QRgb kSurface = 0xEBEBEB;     // the empty chart: what a wipe paints
constexpr QRgb kAlignmentSurface = 0xEEEEEE;  // the chart of the alignment diagram
constexpr QRgb kFieldFill = 0xE6F9F2;   // a field box
constexpr QRgb kBlockFill = 0xFFFF00;   // a functional block
constexpr QRgb kTrail = 0x0A0000;       // a field handed between block and column
constexpr QRgb kStartMark = 0x800000;   // where an alignment message starts
constexpr QRgb kBlack = 0x000000;
constexpr QRgb kRed = 0xFF0000;

// Blanks that wipe the label "FSN, FIB, BSN, BIB" again: our bold face
// sets the label 101 px wide and a blank 3 px, so it takes 34 of them.
constexpr int kLabelBlanks = 34;

constexpr int kFieldWidth = 35;
constexpr int kFieldHeight = 15;
constexpr int kSendX = 15;      // the column being built, left of the diagram
constexpr int kReceiveX = 430;  // the column being taken apart, right of it

// ---- the clean diagram ----------------------------------------------------

struct Box { int left, right, top, bottom; };

// Link state control, initial alignment control, congestion control, the
// delimitation block, transmission control, reception control and the
// error rate monitor.
const Box kBlocks[] = {
    {175, 305, 40, 70},   {175, 305, 90, 120}, {175, 305, 150, 180}, {130, 350, 200, 225},
    {70, 150, 110, 150},  {330, 405, 110, 150}, {320, 370, 60, 90},
};

struct Text { int x, y; const char* text; };

const Text kBlockTexts[] = {
    {220, 37, " Управление"},
    {187, 51, "состоянием звена"},
    {220, 87, " Управление"},
    {181, 101, "вхождением в связь"},
    {220, 147, " Управление"},
    {210, 161, "перегрузками"},
    {140, 197, "Деление на СЕ, обнаружение оши-"},
    {140, 208, "бок, защита от ложных флагов"},
    {75, 107, "Управление"},
    {75, 119, "передачей"},
    {75, 131, "(исходом)"},
    {335, 107, "Управление"},
    {335, 119, "приемом"},
    {335, 131, "(входом)"},
    {327, 57, "МИОСЕ"},
    {327, 68, "(МОВС)"},
    {210, 2, "3 уровень"},
    {210, 241, "1 уровень"},
};

const Text kAbbreviations[] = {
    {185, 37, "УСЗ"}, {185, 87, "УВС"}, {185, 148, "УП"}, {135, 131, "УИ"}, {390, 131, "УВ"},
};

using Arrowhead = void (*)(Timeline&, int, int);

struct VerticalPath { int x, from, to; Arrowhead head; int tipY; };

const VerticalPath kVerticalPaths[] = {
    {200, 10, 34, ArrowDown, 34},    // level 3 to link state control
    {280, 10, 37, ArrowUp, 10},      // link state control to level 3
    {200, 68, 84, ArrowDown, 84},    // link state to initial alignment control
    {280, 68, 87, ArrowUp, 68},      // and back
    {110, 10, 104, ArrowDown, 104},  // level 3 to transmission control
    {390, 10, 107, ArrowUp, 10},     // reception control to level 3
    {140, 147, 194, ArrowDown, 194}, // transmission control to delimitation
    {340, 147, 197, ArrowUp, 147},   // delimitation to reception control
    {140, 222, 250, ArrowDown, 250}, // delimitation to level 1
    {340, 222, 250, ArrowUp, 222},   // level 1 to delimitation
    {350, 88, 108, ArrowUp, 88},     // reception control to the error rate monitor
};

// Level 3 above level 2, level 2 above level 1.
constexpr int kLevelBoundaries[] = {20, 240};
constexpr int kBoundaryLeft = 30, kBoundaryRight = 460;

// Each runs right to left, with its arrowhead at the left end.
struct HorizontalPath { int y, from, to; };

const HorizontalPath kHorizontalPaths[] = {
    {113, 158, 179},  // initial alignment to transmission control
    {145, 158, 180},  // congestion to transmission control
    {65, 311, 324},   // error rate monitor to link state control
    {86, 313, 324},   // error rate monitor to initial alignment control
    {115, 311, 334},  // reception to initial alignment control
    {146, 313, 334},  // reception to congestion control
};

// ---- signal units on their way ------------------------------------------

// A red dot left on the diagram's arrow where the unit passes, in the
// steps first..last of a column run; it moves by `dir` pixels a step.
struct Tracer { int x, yAtFirst, first, last, dir; };

// Moves a column of field boxes by `steps` pixels, down (dir 1) or up
// (dir -1). `firstTop` is the top box's top after the first step. Every
// step wipes the place that the trailing box leaves, drops the tracer dot,
// redraws the whole column one pixel on and waits three units.
void moveColumn(Timeline& c, int x, const QStringList& fields, int firstTop, int dir, int steps,
                bool shade, std::optional<Tracer> tracer = std::nullopt) {
    const int n = int(fields.size());
    for (int f = 0; f < steps; ++f) {
        const int top = firstTop + dir * f;
        const int trailing = dir > 0 ? top - 1 : top + 1 + (n - 1) * kFieldHeight;
        c.setBrushColor(QColor(kSurface));
        c.setPenColor(QColor(kSurface));
        c.DrawBox(x, x + kFieldWidth, trailing, trailing + kFieldHeight, 2, 4, shade);
        if (tracer && f >= tracer->first && f <= tracer->last) {
            const int y = tracer->yAtFirst + tracer->dir * (f - tracer->first);
            c.setPenColor(QColor(kRed));
            c.DrawEllipse(tracer->x - 1, y - 1, tracer->x + 1, y + 1);
        }
        c.setPenColor(QColor(kBlack));
        c.setFontColor(QColor(kBlack));
        // The wipe must not take the level boundaries with it: where the
        // column has passed they show again, under the boxes drawn next.
        for (int y : kLevelBoundaries)
            if (y >= trailing - 5 && y <= trailing + kFieldHeight)
                c.DrawHorizLine(qMax(kBoundaryLeft, x), qMin(kBoundaryRight, x + kFieldWidth + 6), y, 0);
        for (int k = n - 1; k >= 0; --k) FieldBox(c, x, top + k * kFieldHeight, fields[k]);
        c.Pause(3);
    }
}

// A block hands a new field to the column being built.
void gain(Timeline& c, int A, int B, int Y, int units, int top, const QString& name) {
    SignalTrail(c, A, B, Y, 0, units, int(kTrail));
    c.setPenColor(QColor(kBlack));
    c.setFontColor(QColor(kBlack));
    FieldBox(c, kSendX, top, name);
}

// Transmission control adds the header fields above what came from above:
// LI first, BSN last, one box higher each time.
void addHeader(Timeline& c, int liTop, int liUnits, int otherUnits, int pauseAfterEach) {
    const char* names[] = {"LI", "FIB", "FSN", "BIB", "BSN"};
    for (int k = 0; k < 5; ++k) {
        gain(c, 50, 73, 130, k == 0 ? liUnits : otherUnits, liTop - k * kFieldHeight, names[k]);
        c.Pause(pauseAfterEach);
    }
}

// The delimitation block adds the check bits and the closing flag below
// the unit and the opening flag above it.
void addCheckAndFlags(Timeline& c, int ckTop, int openingFlagTop) {
    gain(c, 50, 133, 210, 1, ckTop, "CK");
    c.Pause(5);
    gain(c, 50, 133, 210, 1, ckTop + kFieldHeight, "F");
    c.Pause(5);
    gain(c, 50, 133, 210, 1, openingFlagTop, "F");
    c.Pause(5);
}

void erase(Timeline& c, Box b) {
    c.setBrushColor(QColor(kSurface));
    c.setPenColor(QColor(kSurface));
    c.DrawBox(b.left, b.right, b.top, b.bottom, 2, 4, false);
}

// On the receiving side the delimitation block takes the flags, then the
// check bits off the unit.
void stripFlagsAndCheck(Timeline& c, Box openingFlag, Box closingFlag, Box check) {
    SignalTrail(c, 359, 430, 210, 0, 2, int(kTrail));
    erase(c, openingFlag);
    c.Pause(35);
    erase(c, closingFlag);
    SignalTrail(c, 359, 430, 210, 0, 2, int(kTrail));
    erase(c, check);
    c.Pause(35);
}

// Reception control takes the header and passes the sequence numbers and
// indicator bits on to transmission control; the last box it takes is LI.
void receptionTakesHeader(Timeline& c, Box lastBitBox, bool penBlackAfter) {
    SignalTrail(c, 414, 430, 130, 0, 4, int(kTrail));
    for (Box b : {Box{430, 465, 190, 205}, Box{430, 465, 175, 190}, Box{430, 465, 160, 175}, lastBitBox})
        erase(c, b);
    c.Pause(35);
    c.DrawText(190, 128, QStringLiteral("FSN, FIB, BSN, BIB"));
    SignalTrail(c, 159, 332, 127, 0, 2, int(kTrail));
    c.DrawText(190, 128, QString(kLabelBlanks, QLatin1Char(' ')));
    c.Pause(35);
    SignalTrail(c, 414, 430, 130, 0, 4, int(kTrail));
    erase(c, {430, 465, 130, 150});
    c.Pause(35);
    if (penBlackAfter) c.setPenColor(QColor(kBlack));
}

QStringList fieldsOf(const char* spaced) { return QString::fromLatin1(spaced).split(' '); }

void playOn(ChartSurface* chart, void (*script)(Timeline&), QAbstractButton* by) {
    chart->player()->runWhenIdle([chart, script] { chart->player()->play(Timeline::record(script)); }, by);
}

// Relative luminance and contrast ratio as WCAG defines them.
double luminance(const QColor& c) {
    auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

} // namespace

QColor legibleShade(const QColor& colour, const QColor& ground) {
    constexpr double kNeed = 3.0;
    if (contrast(colour, ground) >= kNeed) return colour;
    const QColor hsv = colour.toHsv();
    for (int v = hsv.value(); v > 0; --v) {
        const QColor shade = QColor::fromHsv(hsv.hsvHue(), hsv.hsvSaturation(), v).toRgb();
        if (contrast(shade, ground) >= kNeed) return shade;
    }
    return QColor(kBlack);
}

QColor trailColour(int index) {
    if (index < 0 || index >= int(std::size(kTrailColours))) return QColor(kBlack);
    return QColor(kTrailColours[index]);
}

void SignalTrail(Timeline& c, int A, int B, int Y, int Mode, int Units, int Colour) {
    auto dot = [&](int x) { c.DrawEllipse(x - 1, Y - 1, x + 1, Y + 1); };
    switch (Mode) {
    case 0:
        // The trail crosses arrows of the diagram; its wipe gives back what
        // lay under the dots rather than bare chart.
        c.SaveUnder(A, Y - 1, B, Y);
        c.setPenColor(QColor(QRgb(Colour)));
        for (int x = B; x > A; --x) {
            dot(x);
            c.Pause(Units);
        }
        c.RestoreUnder();
        break;
    case 1:
    case 2: {
        c.setPenColor(QColor(kStartMark));
        c.DrawEllipse(B - 3, Y - 3, B + 3, Y + 3);
        c.setPenColor(legibleShade(trailColour(Colour), QColor(kAlignmentSurface)));
        const int dir = Mode == 1 ? 1 : -1;
        for (int x = B; dir > 0 ? x < A : x > A; x += dir) {
            dot(x);
            c.Pause(Units);
        }
        // The arrowhead's strokes reach back 5 px against the direction.
        c.MoveTo(A, Y);
        c.LineTo(A - 5 * dir, Y - 3);
        c.MoveTo(A, Y);
        c.LineTo(A - 5 * dir, Y + 3);
        break;
    }
    default:
        return;
    }
    c.setPenColor(QColor(kBlack));
}

void FieldBox(Timeline& c, int X, int Y, const QString& Name) {
    c.setBrushColor(QColor(kFieldFill));
    c.DrawBox(X, X + kFieldWidth, Y, Y + kFieldHeight, 2, 4, true);
    c.setBrushColor(QColor(kFieldFill));
    c.DrawText(X + 6, Y - 1, Name);
}

void ArrowUp(Timeline& c, int X, int Y) {
    c.DrawLine(X, Y, X - 3, Y + 5);
    c.DrawLine(X, Y, X + 3, Y + 5);
}

void ArrowDown(Timeline& c, int X, int Y) {
    c.DrawLine(X, Y, X - 3, Y - 5);
    c.DrawLine(X, Y, X + 3, Y - 5);
}

void ArrowLeft(Timeline& c, int X, int Y) {
    c.DrawLine(X, Y, X + 5, Y + 3);
    c.DrawLine(X, Y, X + 5, Y - 3);
}

void Level2Diagram(Timeline& c) {
    c.RepaintNow();
    c.setPenColor(QColor(kBlack));
    c.setFontBold(true);
    for (const Box& b : kBlocks) {
        c.setBrushColor(QColor(kBlockFill));
        c.DrawBox(b.left, b.right, b.top, b.bottom, 4, 8, true);
    }
    // The level captions lie outside the blocks and get a yellow patch too.
    c.setBrushColor(QColor(kBlockFill));
    c.setFontColor(QColor(kBlack));
    for (const Text& t : kBlockTexts) c.DrawText(t.x, t.y, QString::fromUtf8(t.text));
    c.setFontColor(QColor(kRed));
    for (const Text& t : kAbbreviations) c.DrawText(t.x, t.y, QString::fromUtf8(t.text));
    for (int y : kLevelBoundaries) c.DrawHorizLine(kBoundaryLeft, kBoundaryRight, y, 0);
    for (const VerticalPath& p : kVerticalPaths) {
        c.DrawVertLine(p.x, p.from, p.to, 0);
        p.head(c, p.x, p.tipY);
    }
    for (const HorizontalPath& p : kHorizontalPaths) {
        c.DrawHorizLine(p.from, p.to, p.y, 0);
        ArrowLeft(c, p.from, p.y);
    }
}

void MsuPath(Timeline& c) {
    Level2Diagram(c);
    // SIO and SIF come down from level 3 to transmission control.
    moveColumn(c, kSendX, fieldsOf("SIO SIF"), 6, 1, 110, true, Tracer{110, -10, 0, 109, 1});
    addHeader(c, 100, 2, 3, 5);
    // Down to the delimitation block, which closes the unit.
    moveColumn(c, kSendX, fieldsOf("BSN BIB FSN FIB LI SIO SIF"), 41, 1, 70, true,
               Tracer{140, 148, 17, 63, 1});
    addCheckAndFlags(c, 215, 95);
    // Into level 1, out through the chart's lower edge: the last step puts
    // the opening flag, its top face too, below it.
    const QStringList sent = fieldsOf("F BSN BIB FSN FIB LI SIO SIF CK F");
    moveColumn(c, kSendX, sent, 96, 1, 174, true, Tracer{140, 223, 22, 48, 1});
    // The receiving side sees the unit upside down.
    moveColumn(c, kReceiveX, fieldsOf("F CK SIF SIO LI FIB FSN BIB BSN F"), 249, -1, 70, true,
               Tracer{340, 249, 0, 26, -1});
    stripFlagsAndCheck(c, {430, 466, 180, 193}, {430, 465, 315, 330}, {430, 465, 195, 208});
    moveColumn(c, kReceiveX, fieldsOf("SIF SIO LI FIB FSN BIB BSN"), 209, -1, 110, true,
               Tracer{340, 195, 0, 45, -1});
    receptionTakesHeader(c, {430, 465, 147, 160}, true);
    // The signalling information goes on up to level 3.
    moveColumn(c, kReceiveX, fieldsOf("SIF SIO"), 99, -1, 110, true, Tracer{390, 101, 0, 108, -1});
}

void LssuPath(Timeline& c) {
    Level2Diagram(c);
    // Initial alignment control issues the status field.
    gain(c, 55, 175, 90, 2, 85, QStringLiteral("SF"));
    c.Pause(50);
    moveColumn(c, kSendX, fieldsOf("SF"), 86, 1, 50, true);
    addHeader(c, 120, 4, 4, 0);
    c.Pause(6);
    moveColumn(c, kSendX, fieldsOf("BSN BIB FSN FIB LI SF"), 61, 1, 75, true, Tracer{140, 148, 12, 58, 1});
    addCheckAndFlags(c, 225, 120);
    c.Pause(200);
    // Into level 1 until the opening flag has left the chart.
    moveColumn(c, kSendX, fieldsOf("F BSN BIB FSN FIB LI SF CK F"), 121, 1, 149, true,
               Tracer{140, 223, 12, 38, 1});
    moveColumn(c, kReceiveX, fieldsOf("F CK SF LI FIB FSN BIB BSN F"), 264, -1, 70, true,
               Tracer{340, 249, 0, 26, -1});
    stripFlagsAndCheck(c, {430, 466, 195, 209}, {430, 465, 315, 330}, {430, 465, 210, 223});
    moveColumn(c, kReceiveX, fieldsOf("SF LI FIB FSN BIB BSN"), 224, -1, 110, true,
               Tracer{340, 195, 0, 45, -1});
    receptionTakesHeader(c, {430, 465, 147, 160}, true);
    // The status field goes back to initial alignment control.
    moveColumn(c, kReceiveX, fieldsOf("SF"), 114, -1, 25, false);
    SignalTrail(c, 314, 430, 90, 0, 3, int(kTrail));
    erase(c, {430, 465, 90, 105});
}

void FisuPath(Timeline& c) {
    Level2Diagram(c);
    c.setPenColor(QColor(kBlack));
    c.setFontColor(QColor(kBlack));
    addHeader(c, 120, 4, 4, 0);
    c.Pause(50);
    moveColumn(c, kSendX, fieldsOf("BSN BIB FSN FIB LI"), 61, 1, 90, false, Tracer{140, 148, 27, 73, 1});
    addCheckAndFlags(c, 225, 135);
    c.Pause(200);
    moveColumn(c, kSendX, fieldsOf("F BSN BIB FSN FIB LI CK F"), 136, 1, 135, true,
               Tracer{140, 223, 12, 38, 1});
    moveColumn(c, kReceiveX, fieldsOf("F CK LI FIB FSN BIB BSN F"), 279, -1, 90, true,
               Tracer{340, 249, 0, 26, -1});
    stripFlagsAndCheck(c, {430, 466, 190, 204}, {430, 465, 295, 310}, {430, 465, 205, 217});
    moveColumn(c, kReceiveX, fieldsOf("LI FIB FSN BIB BSN"), 219, -1, 90, false, Tracer{340, 175, 0, 25, -1});
    receptionTakesHeader(c, {430, 465, 148, 160}, false);
}

void Chart2Click(ChartSurface* Chart2) {
    // At once, during a run too: the run ends and the clean diagram shows.
    Chart2->player()->stop();
    Timeline::record(Level2Diagram).playAll(*Chart2);
}

void BBMSUClick(ChartSurface* Chart2, QAbstractButton* by) { playOn(Chart2, MsuPath, by); }
void BBLSSUClick(ChartSurface* Chart2, QAbstractButton* by) { playOn(Chart2, LssuPath, by); }
void BBFISUClick(ChartSurface* Chart2, QAbstractButton* by) { playOn(Chart2, FisuPath, by); }

void connectSignalPaths(ChartSurface* Chart2, QAbstractButton* BBMSU, QAbstractButton* BBLSSU,
                        QAbstractButton* BBFISU) {
    Chart2->player()->setRestingPicture(Level2Diagram);
    QObject::connect(Chart2, &ChartSurface::clicked, Chart2, [Chart2] { Chart2Click(Chart2); });
    QObject::connect(BBMSU, &QAbstractButton::clicked, Chart2, [Chart2, BBMSU] { BBMSUClick(Chart2, BBMSU); });
    QObject::connect(BBLSSU, &QAbstractButton::clicked, Chart2, [Chart2, BBLSSU] { BBLSSUClick(Chart2, BBLSSU); });
    QObject::connect(BBFISU, &QAbstractButton::clicked, Chart2, [Chart2, BBFISU] { BBFISUClick(Chart2, BBFISU); });
}
