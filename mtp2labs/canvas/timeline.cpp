#include "timeline.h"

#include "chartsurface.h"

#include <algorithm>

Timeline Timeline::record(const Script& script) {
    Timeline t;
    script(t);
    return t;
}

void Timeline::add(CanvasOp::Kind kind, std::initializer_list<int> args, const QString& text) {
    CanvasOp op{kind, m_clockMs, {}, text};
    std::copy(args.begin(), args.end(), op.arg.begin());
    m_ops.push_back(std::move(op));
}

void Timeline::playTo(ChartSurface& chart, int ms) const {
    for (const CanvasOp& op : m_ops) {
        if (op.dueMs > ms) break;
        op.applyTo(chart);
    }
}

void CanvasOp::applyTo(ChartSurface& c) const {
    const auto& a = arg;
    switch (kind) {
    case RepaintNow: c.RepaintNow(); break;
    case DrawBox: c.DrawBox(a[0], a[1], a[2], a[3], a[4], a[5], a[6] != 0); break;
    case DrawText: c.DrawText(a[0], a[1], text); break;
    case DrawTextAtDepth: c.DrawTextAtDepth(a[0], a[1], a[2], text); break;
    case DrawLine: c.DrawLine(a[0], a[1], a[2], a[3]); break;
    case DrawLineAtDepth: c.DrawLineAtDepth(a[0], a[1], a[2], a[3], a[4]); break;
    case DrawHorizLine: c.DrawHorizLine(a[0], a[1], a[2], a[3]); break;
    case DrawVertLine: c.DrawVertLine(a[0], a[1], a[2], a[3]); break;
    case DrawEllipse: c.DrawEllipse(a[0], a[1], a[2], a[3]); break;
    case MoveTo: c.MoveTo(a[0], a[1]); break;
    case LineTo: c.LineTo(a[0], a[1]); break;
    case SaveUnder: c.SaveUnder(a[0], a[1], a[2], a[3]); break;
    case RestoreUnder: c.RestoreUnder(); break;
    case PenColor: c.setPenColor(color()); break;
    case PenWidth: c.setPenWidth(a[0]); break;
    case BrushColor: c.setBrushColor(color()); break;
    case FontColor: c.setFontColor(color()); break;
    case FontSize: c.setFontSize(a[0]); break;
    case FontHeight: c.setFontHeight(a[0]); break;
    case FontName: c.setFontName(text); break;
    case FontBold: c.setFontBold(a[0] != 0); break;
    }
}
