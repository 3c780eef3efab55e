#include "linkscene.h"

#include <climits>
#include <iterator>

namespace {

constexpr QRgb kTransmitFill = 0xFEC9A9;  // transmission control blocks
constexpr QRgb kReceiveFill = 0xFEAE7E;   // reception control blocks
constexpr QRgb kUnitFill = 0x53F2FB;      // a signal unit on the link
constexpr QRgb kSurface = 0xEBEBEB;       // the chart between the points
constexpr QRgb kMaroon = 0x800000;
constexpr QRgb kSeqFill = 0xE6F9F2;       // buffer column of sequence numbers
constexpr QRgb kBitFill = 0xF0F9F2;       // buffer column of indicator bits
constexpr QRgb kSpareFill = 0xFAF9F2;     // third buffer column, always empty
constexpr QRgb kBlue = 0x0000FF;
constexpr QRgb kRed = 0xFF0000;
constexpr QRgb kBlack = 0x000000;

struct Block {
    int left, right, top, bottom;
    QRgb fill;
    const char* caption;
    int captionX, captionY;
};

// The control blocks of both points, in drawing order, depth 5 to 10.
const Block kBlocks[] = {
    {30, 180, 150, 210, kReceiveFill, "Управление приемом", 48, 146},     // A, reception
    {30, 180, 20, 150, kTransmitFill, "Управление передачей", 42, 16},    // A, transmission
    {330, 480, 70, 210, kTransmitFill, "Управление передачей", 340, 65},  // B, transmission
    {330, 480, 20, 70, kReceiveFill, "Управление приемом", 350, 16},      // B, reception
};

// Buffer columns of A, then of B, depth 4 to 8.
const Block kBufferColumns[] = {
    {72, 102, 80, 130, kSeqFill, nullptr, 0, 0},
    {102, 132, 80, 130, kBitFill, nullptr, 0, 0},
    {132, 172, 80, 130, kSpareFill, nullptr, 0, 0},
    {367, 407, 100, 150, kSpareFill, nullptr, 0, 0},
    {407, 437, 100, 150, kBitFill, nullptr, 0, 0},
    {437, 467, 100, 150, kSeqFill, nullptr, 0, 0},
};

struct Caption { int x, y; const char* text; };

const Caption kDepthCaptions[] = {  // written at depth 1
    {42, 95, "БПП"}, {339, 115, "БПП"}, {77, 129, "ППН"}, {108, 129, "ПБИ"}};
const Caption kDirectionCaptions[] = {{420, 175, "ОПН,ОБИ"}, {45, 40, "ППН,ПБИ"}};

// What a moving unit leaves behind is repainted in the colour of the zone
// under it, chosen by the left x of the place it leaves. A few positions at
// the zone borders belong to no zone of their own; they take the colour of
// the zone the unit is moving into, so no stray mark is left there.
struct Zone { int fromX; QRgb colour; };
const Zone kUpperZones[] = {  // A to B, moving right
    {INT_MIN, kTransmitFill}, {183, kMaroon}, {188, kSurface}, {333, kReceiveFill}};
const Zone kLowerZones[] = {  // B to A, moving left
    {INT_MIN, kReceiveFill}, {148, kMaroon}, {154, kSurface}, {299, kTransmitFill}};

constexpr int kUnitWidth = 33;
constexpr int kForwardStart = 100;   // first left x of a unit leaving A
constexpr int kBackStart = 340;      // first left x of a unit leaving B
constexpr int kCorruptFromRight = 260;  // a corrupted unit is red from here on

struct Lane {
    int top, bottom;     // the unit's box
    int labelY, captionY;
    const Zone* zones;
    std::size_t zoneCount;

    QColor eraseColour(int x) const {
        QRgb c = zones[0].colour;
        for (std::size_t k = 0; k < zoneCount; ++k)
            if (x >= zones[k].fromX) c = zones[k].colour;
        return QColor(c);
    }
};
const Lane kUpperLane{45, 65, 48, 28, kUpperZones, std::size(kUpperZones)};
const Lane kLowerLane{180, 200, 183, 163, kLowerZones, std::size(kLowerZones)};

// One step of a sliding unit: wipe the place of the step before in its
// zone's colour, draw the unit one pixel further on, label it, wait.
void slideStep(Timeline& c, int stepWait, const Lane& lane, int i, int unitLeft, int labelX,
               QRgb fill, const QString* label) {
    const QColor erase = lane.eraseColour(i);
    c.setBrushColor(erase);
    c.setPenColor(erase);
    c.DrawBox(i, i + kUnitWidth, lane.top, lane.bottom, 2, 4, true);
    c.setBrushColor(QColor(fill));
    c.setPenColor(QColor(kBlack));
    c.DrawBox(unitLeft, unitLeft + kUnitWidth, lane.top, lane.bottom, 2, 4, true);
    if (label) {
        c.setBrushColor(QColor(fill));
        c.setFontColor(QColor(kBlack));
        c.DrawText(labelX, lane.labelY, *label);
    }
    c.Pause(stepWait);
}

// The caption of a unit that has stopped. Its colour stays the font colour
// for whatever is written next, the buffer rows included.
void writeCaption(Timeline& c, int x, const Lane& lane, QRgb colour, const QString& caption) {
    c.setBrushColor(QColor(kReceiveFill));
    c.setFontColor(QColor(colour));
    c.DrawText(x, lane.captionY, caption);
}

} // namespace

void LinkScene::DrawLinkFrame() {
    Timeline& c = m_chart;
    c.RepaintNow();
    c.setFontColor(QColor(kBlack));
    c.setFontSize(7);
    c.setFontBold(true);
    c.setPenColor(QColor(kBlack));
    for (const Block& b : kBlocks) {
        c.setBrushColor(QColor(b.fill));
        c.DrawBox(b.left, b.right, b.top, b.bottom, 5, 10, true);
        c.setBrushColor(QColor(b.fill));
        c.DrawText(b.captionX, b.captionY, QString::fromUtf8(b.caption));
    }
    for (const Block& b : kBufferColumns) {
        c.setBrushColor(QColor(b.fill));
        c.DrawBox(b.left, b.right, b.top, b.bottom, 4, 8, true);
    }
    c.setBrushColor(QColor(kTransmitFill));
    for (const Caption& t : kDepthCaptions) c.DrawTextAtDepth(t.x, t.y, 1, QString::fromUtf8(t.text));
    c.setBrushColor(QColor(kTransmitFill));
    c.setFontColor(QColor(kMaroon));
    for (const Caption& t : kDirectionCaptions) c.DrawText(t.x, t.y, QString::fromUtf8(t.text));
}

void LinkScene::WriteBufferRow(int y, const QString& seqText, const QString& bitText) {
    m_chart.setBrushColor(QColor(kSeqFill));
    m_chart.DrawText(84, y, seqText);
    m_chart.setBrushColor(QColor(kBitFill));
    m_chart.DrawText(115, y, bitText);
}

void LinkScene::SendForward(int endX, const QString& label, const QString& caption) {
    int i = kForwardStart;
    for (; i < endX; ++i) slideStep(m_chart, m_use.stepWait, kUpperLane, i, i + 1, i + 5, kUnitFill, &label);
    writeCaption(m_chart, i + 5, kUpperLane, kBlue, caption);
}

void LinkScene::SendCorrupted(int endX, const QString& caption) {
    int i = kForwardStart;
    for (; i < endX; ++i) {
        if (i + kUnitWidth < kCorruptFromRight)
            slideStep(m_chart, m_use.stepWait, kUpperLane, i, i + 1, i + 5, kUnitFill, nullptr);
        else
            slideStep(m_chart, m_use.stepWait, kUpperLane, i, i + 1, i + 5, kRed, &m_use.corruptedLabel);
    }
    writeCaption(m_chart, i + 4, kUpperLane, kRed, caption);
}

void LinkScene::SendBack(int endX, const QString& label, const QString& caption) {
    int i = kBackStart;
    for (; i > endX; --i) slideStep(m_chart, m_use.stepWait, kLowerLane, i, i - 1, i + 3, kUnitFill, &label);
    writeCaption(m_chart, i + 5, kLowerLane, kBlue, caption);
}
