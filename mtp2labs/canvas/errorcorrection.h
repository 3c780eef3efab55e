#pragma once
#include "linkscene.h"

class ChartSurface;
class QAbstractButton;

// How a signalling link recovers from a corrupted message signal unit, as
// the theory panes of works 3 and 4 play it: A sends MSUs 10, 11 and 12 to
// B, the second is corrupted on the link, and the rest follows the method.

// On the theory panes a unit takes one pixel per 10 ms and a corrupted unit
// is labelled "11 1".
extern const LinkScene::Use kTheoryLinkScene;

// Preventive cyclic retransmission: positive acknowledgements only, the
// unacknowledged units are repeated.
void PcrAnimation(Timeline& chart);
// Basic method: a negative acknowledgement (inverted BIB) asks for the
// repetition.
void BaseAnimation(Timeline& chart);

// Click handlers of the charts and buttons of the two panes. A chart click
// draws the empty scene at once, ending an animation that plays; a button
// plays its animation, or, pressed while it plays, holds down and plays it
// again next.
void ChartPCPClick(ChartSurface* ChartPCP);
void BBPCPClick(ChartSurface* ChartPCP, QAbstractButton* by = nullptr);
void ChartBaseClick(ChartSurface* ChartBase);
void BBBaseClick(ChartSurface* ChartBase, QAbstractButton* by = nullptr);

// Hooks a pane's chart and button to the handlers above.
void connectPcpAnimation(ChartSurface* ChartPCP, QAbstractButton* BBPCP);
void connectBaseAnimation(ChartSurface* ChartBase, QAbstractButton* BBBase);
