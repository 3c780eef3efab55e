#pragma once
#include <QColor>
#include <QString>
#include <array>
#include <functional>
#include <initializer_list>
#include <vector>

class ChartSurface;

// One drawing operation of a script and the moment it falls due, counted
// from the start of the script.
struct CanvasOp {
    enum Kind : quint8 {
        RepaintNow, DrawBox, DrawText, DrawTextAtDepth, DrawLine, DrawLineAtDepth,
        DrawHorizLine, DrawVertLine, DrawEllipse, MoveTo, LineTo, SaveUnder, RestoreUnder,
        PenColor, PenWidth, BrushColor, FontColor, FontSize, FontHeight, FontName, FontBold
    };
    Kind kind;
    int dueMs = 0;
    std::array<int, 7> arg{};   // the call's numbers in order; a colour as its RGB value
    QString text;

    QColor color() const { return QColor(QRgb(uint(arg[0]))); }
    void applyTo(ChartSurface& chart) const;
};

// A script is a plain function of drawing calls and pauses. Recording it
// stamps every call with the sum of the pauses before it, which gives the
// script's timeline; an AnimationPlayer then shows it at that pace, and a
// test can play it instantly, whole or up to a given moment.
class Timeline {
public:
    using Script = std::function<void(Timeline&)>;
    static constexpr int kPauseUnitMs = 5;

    static Timeline record(const Script& script);

    // The drawing operations of ChartSurface, recorded.
    void RepaintNow() { add(CanvasOp::RepaintNow, {}); }
    void DrawBox(int left, int right, int top, int bottom, int nearZ, int farZ, bool shadeSides) {
        add(CanvasOp::DrawBox, {left, right, top, bottom, nearZ, farZ, shadeSides});
    }
    void DrawText(int x, int y, const QString& text) { add(CanvasOp::DrawText, {x, y}, text); }
    void DrawTextAtDepth(int x, int y, int z, const QString& text) {
        add(CanvasOp::DrawTextAtDepth, {x, y, z}, text);
    }
    void DrawLine(int x0, int y0, int x1, int y1) { add(CanvasOp::DrawLine, {x0, y0, x1, y1}); }
    void DrawLineAtDepth(int x0, int y0, int x1, int y1, int z) {
        add(CanvasOp::DrawLineAtDepth, {x0, y0, x1, y1, z});
    }
    void DrawHorizLine(int left, int right, int y, int z) {
        add(CanvasOp::DrawHorizLine, {left, right, y, z});
    }
    void DrawVertLine(int x, int top, int bottom, int z) {
        add(CanvasOp::DrawVertLine, {x, top, bottom, z});
    }
    void DrawEllipse(int x1, int y1, int x2, int y2) { add(CanvasOp::DrawEllipse, {x1, y1, x2, y2}); }
    void MoveTo(int x, int y) { add(CanvasOp::MoveTo, {x, y}); }
    void LineTo(int x, int y) { add(CanvasOp::LineTo, {x, y}); }
    void SaveUnder(int left, int top, int right, int bottom) {
        add(CanvasOp::SaveUnder, {left, top, right, bottom});
    }
    void RestoreUnder() { add(CanvasOp::RestoreUnder, {}); }

    void setPenColor(const QColor& c) { add(CanvasOp::PenColor, {int(c.rgb())}); }
    void setPenWidth(int w) { add(CanvasOp::PenWidth, {w}); }
    void setBrushColor(const QColor& c) { add(CanvasOp::BrushColor, {int(c.rgb())}); }
    void setFontColor(const QColor& c) { add(CanvasOp::FontColor, {int(c.rgb())}); }
    void setFontSize(int points) { add(CanvasOp::FontSize, {points}); }
    void setFontHeight(int pixels) { add(CanvasOp::FontHeight, {pixels}); }
    void setFontName(const QString& name) { add(CanvasOp::FontName, {}, name); }
    void setFontBold(bool bold) { add(CanvasOp::FontBold, {bold}); }

    // Lets the script's own time run on by n units of 5 ms.
    void Pause(int units) { m_clockMs += qMax(0, units) * kPauseUnitMs; }

    const std::vector<CanvasOp>& ops() const { return m_ops; }
    // The nominal length: the sum of all pauses.
    int durationMs() const { return m_clockMs; }

    // Instant play: applies every operation due at or before ms.
    void playTo(ChartSurface& chart, int ms) const;
    void playAll(ChartSurface& chart) const { playTo(chart, m_clockMs); }

private:
    void add(CanvasOp::Kind kind, std::initializer_list<int> args, const QString& text = {});

    std::vector<CanvasOp> m_ops;
    int m_clockMs = 0;
};
