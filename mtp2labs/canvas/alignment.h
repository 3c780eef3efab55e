#pragma once
#include "timeline.h"

#include <QString>

class ChartSurface;
class QAbstractButton;

// How a signalling link goes from normal operation through failure and
// initial alignment back into service, as a time-sequence diagram on the
// chart Chart1 of the pane of work 2: signalling point A on the left, B on
// the right, each with its transmission and reception time line; time runs
// down, and point A's state is written at the left of each phase.

// One signal unit exchanged at height Y: kind 1 from A to B, kind 2 from B
// to A, any other kind nothing. Colour indexes the trail colours; the dots
// move one pixel per 5 ms, 0.85 s a message.
void LinkMessage(Timeline& chart, int Kind, int Y, const QString& Label, int Colour);

// The empty frame: the boxes of A and B and their doubled time lines.
void AlignmentFrame(Timeline& chart);
// The whole procedure, phase by phase, on the empty frame.
void AlignmentDiagram(Timeline& chart);

// Click handlers of Chart1 (the empty frame) and of BBFas (the diagram).
// A click on the chart ends a diagram that is playing; a click on the button
// while it plays holds it down and plays the diagram again next.
void Chart1Click(ChartSurface* Chart1);
void BBFasClick(ChartSurface* Chart1, QAbstractButton* by = nullptr);

void connectAlignment(ChartSurface* Chart1, QAbstractButton* BBFas);
