#pragma once
#include "timeline.h"

#include <QColor>
#include <QString>

// The scene of the error-correction methods: signalling point A on the left
// sends message signal units to point B on the right along the upper lane,
// B answers along the lower lane, and A's retransmission buffer lists what
// is still unacknowledged.
//
// The theory panes and the test scenes both draw it, each on its own chart,
// at its own speed and with its own label for a corrupted unit: those are
// the per-use values given to the constructor.
class LinkScene {
public:
    struct Use {
        int stepWait;            // pause after each one-pixel step, in units of 5 ms
        QString corruptedLabel;  // label of a unit corrupted on the link
    };

    LinkScene(Timeline& chart, Use use) : m_chart(chart), m_use(std::move(use)) {}

    // The empty scene: both points with their control blocks and buffers.
    void DrawLinkFrame();
    // One row of A's buffer: sequence number and indicator bit. It keeps the
    // font colour of whatever was written last (maroon right after the
    // frame, then the colour of the last caption); blanks clear the row.
    void WriteBufferRow(int y, const QString& seqText, const QString& bitText);
    // A unit slides from A to B until its left edge reaches endX and stays
    // there; the caption is written above it in blue.
    void SendForward(int endX, const QString& label, const QString& caption = {});
    // A unit slides from B to A until its left edge reaches endX.
    void SendBack(int endX, const QString& label, const QString& caption = {});
    // As SendForward, but the unit leaves A blank and turns red with the
    // corrupted label once its right edge reaches the middle of the link.
    void SendCorrupted(int endX, const QString& caption = {});

private:
    Timeline& m_chart;
    Use m_use;
};
