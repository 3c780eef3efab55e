#pragma once
#include "timeline.h"

#include <QString>

class ChartSurface;
class QAbstractButton;

// The functional blocks of signalling level 2 between level 3 above and
// level 1 below, and the path of each kind of signal unit through them, as
// the theory pane of work 2 shows them on its chart Chart2.

// The moving dot that shows a field or a signal unit on its way, along the
// horizontal line at height Y, one pixel per step with Pause(Units) after
// each step:
//   mode 0: right to left from B to A + 1 on the functional diagram, in the
//           RGB colour Colour; when it arrives the dots are wiped again and
//           what they covered shows as before;
//   mode 1: left to right from B to A - 1 on the alignment diagram, with a
//           maroon start mark at B and an arrowhead at A; the dots stay;
//   mode 2: as mode 1, right to left;
//   any other mode draws nothing.
// In modes 1 and 2 Colour is an index of kTrailColours, drawn in a shade
// legible on the chart; an index outside the table draws black. Every mode
// leaves the pen black.
void SignalTrail(Timeline& chart, int A, int B, int Y, int Mode, int Units, int Colour);

// The colours of the alignment diagram's messages, by index.
inline constexpr QRgb kTrailColours[] = {
    0x000000,  // 0 black
    0xFF0000,  // 1 red
    0x00FF00,  // 2 lime
    0xFFFF00,  // 3 yellow
    0x0000FF,  // 4 blue
    0xFF00FF,  // 5 fuchsia
    0x00FFFF,  // 6 aqua
    0x008080,  // 7 teal
};
QColor trailColour(int index);
// The colour drawn for a trail colour on a chart of the colour `ground`:
// itself where it stands out at least 3 : 1, else the lightest darker shade
// of its hue that does (yellow and lime marks on light grey).
QColor legibleShade(const QColor& colour, const QColor& ground);

// One field of a signal unit as a labelled box of 35 x 15 px, drawn with
// the current pen and font colour.
void FieldBox(Timeline& chart, int X, int Y, const QString& Name);

// Arrowheads of the diagram's signal paths, with the tip at (X, Y).
void ArrowUp(Timeline& chart, int X, int Y);
void ArrowDown(Timeline& chart, int X, int Y);
void ArrowLeft(Timeline& chart, int X, int Y);

// The clean diagram: seven blocks, two level boundaries, the signal paths.
void Level2Diagram(Timeline& chart);

// The paths of a message, a link status and a fill-in signal unit: built
// field by field on the sending side, down to level 1, up on the receiving
// side and taken apart again. Each starts from the clean diagram.
void MsuPath(Timeline& chart);
void LssuPath(Timeline& chart);
void FisuPath(Timeline& chart);

// Click handlers of the chart and the three buttons. The chart draws the
// clean diagram, which also removes what an animation left, and ends a path
// that is playing; a button plays its path, or, while another one plays,
// holds its own down and plays it next (the last button pressed wins).
void Chart2Click(ChartSurface* Chart2);
void BBMSUClick(ChartSurface* Chart2, QAbstractButton* by = nullptr);
void BBLSSUClick(ChartSurface* Chart2, QAbstractButton* by = nullptr);
void BBFISUClick(ChartSurface* Chart2, QAbstractButton* by = nullptr);

// Hooks the pane's chart and buttons to the handlers above.
void connectSignalPaths(ChartSurface* Chart2, QAbstractButton* BBMSU, QAbstractButton* BBLSSU,
                        QAbstractButton* BBFISU);
