#include "ladderview.h"
#include "ladderstyle.h"
#include "labfonts.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
constexpr int kAxisMargin = 59;    // room for the time labels left of A
// The chart's own drawing (lines, arrow heads, crosses, the clock's line,
// ticks) stays right of this offset from A's line; the time labels stay
// left of it, so what a frame redraws of units on their way can leave them be.
constexpr int kChartLeft = -7;
constexpr int kLabelRight = -9;
constexpr int kRightMargin = 30;   // B's line, clear of the scroll bar
constexpr int kHeader = 22;        // the points' names over their lines
constexpr int kPick = 5;           // how near a click must come to a line
constexpr int kStrip = 48;         // lines of a band filled at a time

double distanceTo(const QLineF& l, QPointF p) {
    const QPointF d = l.p2() - l.p1();
    const double len2 = d.x() * d.x() + d.y() * d.y();
    double t = len2 > 0 ? ((p - l.p1()).x() * d.x() + (p - l.p1()).y() * d.y()) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    const QPointF q = l.p1() + t * d;
    return std::hypot(p.x() - q.x(), p.y() - q.y());
}
} // namespace

LadderView::LadderView(const LadderHistory* history, QWidget* parent)
    : QWidget(parent), m_history(history), m_bar(new QScrollBar(Qt::Vertical, this)),
      // Made once: a font made afresh looks its glyphs up again at each text.
      m_headerFont(lab::font(QStringLiteral("Arial"), 13, true)), m_font(lab::font(QStringLiteral("Arial"), 11)),
      m_boldFont(lab::font(QStringLiteral("Arial"), 11, true)), m_stamp(m_font), m_boldStamp(m_boldFont) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_bar->setObjectName(QStringLiteral("LadderScroll"));
    m_bar->setAccessibleName(QStringLiteral("Прокрутка диаграммы по времени"));
    m_bar->setFocusPolicy(Qt::NoFocus);   // the diagram itself scrolls with the keys
    connect(m_bar, &QScrollBar::valueChanged, this, &LadderView::scrolled);
    // Asked once: the style works the hint out afresh at every call, and
    // every line of a unit asks where B is.
    m_barWidth = m_bar->sizeHint().width();
    updateBar();
}

int LadderView::xOfA() const { return kAxisMargin; }
int LadderView::xOfB() const { return width() - m_barWidth - kRightMargin; }
int LadderView::chartHeight() const { return qMax(1, height() - kHeader); }

std::int64_t LadderView::topPx() const { return std::int64_t(std::floor(double(m_top) / m_nsPerPx)); }

int LadderView::yOf(std::int64_t t) const {
    return kHeader + int(std::floor(double(t) / m_nsPerPx) - double(topPx()));
}

std::int64_t LadderView::timeAt(int y) const { return std::int64_t(double(y - kHeader + topPx()) * m_nsPerPx); }

void LadderView::invalidate() {
    m_cacheValid = false;
    update();
}

void LadderView::setScale(double nsPerPixel) {
    if (nsPerPixel <= 0 || nsPerPixel == m_nsPerPx) return;
    // Keep the moment at the middle of the view where it was.
    const std::int64_t mid = m_top + std::int64_t(chartHeight() / 2 * m_nsPerPx);
    m_nsPerPx = nsPerPixel;
    if (!m_follow) m_top = qMax<std::int64_t>(0, mid - std::int64_t(chartHeight() / 2 * m_nsPerPx));
    updateBar();
    invalidate();
}

void LadderView::setNow(std::int64_t now) {
    if (now == m_now) return;
    m_now = now;
    // Following the clock, the bar's slider hardly moves: it is brought up
    // to date every few frames, the picture every frame.
    if (!m_follow || ++m_framesSinceBar >= 30) {
        m_framesSinceBar = 0;
        updateBar();
    } else {
        followClock();
    }
    refresh();
}

void LadderView::reset() {
    m_now = 0;
    m_top = 0;
    m_follow = true;
    m_selected.reset();
    updateBar();
    invalidate();
}

std::int64_t LadderView::followClock() {
    const std::int64_t span = std::int64_t(chartHeight() * m_nsPerPx);
    const std::int64_t lastTop = qMax<std::int64_t>(0, m_now - span * 9 / 10);
    if (m_follow) m_top = lastTop;
    m_top = qMin(m_top, lastTop);
    return lastTop;
}

void LadderView::updateBar() {
    const std::int64_t span = std::int64_t(chartHeight() * m_nsPerPx);
    const std::int64_t lastTop = followClock();
    // The bar counts in steps that keep a long run within its range.
    const double unit = qMax(m_nsPerPx, double(lastTop) / 1e9);
    m_settingBar = true;
    m_bar->setRange(0, int(double(lastTop) / unit));
    m_bar->setPageStep(qMax(1, int(double(span) / unit)));
    m_bar->setSingleStep(qMax(1, int(20 * m_nsPerPx / unit)));
    m_bar->setValue(m_follow ? m_bar->maximum() : int(double(m_top) / unit));
    m_settingBar = false;
}

void LadderView::scrolled(int value) {
    if (m_settingBar) return;
    const std::int64_t span = std::int64_t(chartHeight() * m_nsPerPx);
    const std::int64_t lastTop = qMax<std::int64_t>(0, m_now - span * 9 / 10);
    const double unit = qMax(m_nsPerPx, double(lastTop) / 1e9);
    m_follow = value >= m_bar->maximum();
    m_top = m_follow ? lastTop : std::int64_t(value * unit);
    refresh();
}

QLineF LadderView::wholeLine(std::int64_t sent, std::int64_t arrived, LadderRow::Dir dir) const {
    const double x0 = dir == LadderRow::AtoB ? xOfA() : xOfB();
    const double x1 = dir == LadderRow::AtoB ? xOfB() : xOfA();
    return QLineF(x0, yOf(sent), x1, yOf(arrived));
}

QLineF LadderView::lineOf(std::int64_t sent, std::int64_t arrived, LadderRow::Dir dir) const {
    QLineF l = wholeLine(sent, arrived, dir);
    if (arrived > m_now && arrived > sent) {
        // Still on its way: drawn as far as it has come.
        const double f = std::clamp(double(m_now - sent) / double(arrived - sent), 0.0, 1.0);
        l.setP2(l.pointAt(f));
    }
    return l;
}

void LadderView::refresh(bool inPaint) {
    const qreal dpr = devicePixelRatioF();
    const QSize px = (QSizeF(size()) * dpr).toSize();
    const std::int64_t top = topPx();
    const std::int64_t shift = top - m_cacheTopPx;
    // Moved by whole device pixels only: a picture at a fractional scale
    // factor is drawn afresh.
    const bool full = !m_cacheValid || m_cacheSize != px || dpr != std::floor(dpr) || shift < 0 ||
                      shift >= chartHeight() || (shift != 0 && !m_follow);
    if (!full && shift == 0 && m_now == m_cacheNow && m_history->revision() == m_cacheRevision) return;
    const auto growing = growingLabels();
    const auto atNewest = labelledAtNewest();
    std::vector<std::pair<int, int>> merged;
    {
        if (full && (m_cacheSize != px || m_cache.devicePixelRatio() != dpr)) {
            // A new picture only for a new size: the old one keeps its
            // painting engine and fonts for the next frames. It is three
            // charts high, the chart a window into it that slides down as
            // the clock goes on: moving the chart up costs nothing but
            // every few frames one copy back to the top.
            m_cacheSize = px;
            m_cache = QImage(px.width(), px.height() + 2 * int(chartHeight() * dpr), QImage::Format_RGB32);
            m_cache.setDevicePixelRatio(dpr);
        }
        if (full) m_slide = 0;
        if (!full && shift > 0) {
            // The chart moves up; the names over it stay. What is left of
            // the old chart is what lies below the shift; the lines under
            // it are drawn afresh below.
            const int d = int(dpr);
            const int slide = m_slide + int(shift);
            if ((kHeader + slide + chartHeight()) * d > m_cache.height()) {
                const qsizetype line = m_cache.bytesPerLine();
                uchar* bits = m_cache.bits();
                const int keep = (chartHeight() - int(shift)) * d;
                std::memmove(bits + kHeader * d * line, bits + (kHeader + slide) * d * line, std::size_t(keep * line));
                m_slide = 0;
            } else {
                m_slide = slide;
            }
        }
        QPainter p(&m_cache);
        if (full) {
            m_labels[0].clear();
            m_labels[1].clear();
            drawHeader(p);
        }
        p.translate(0, m_slide);
        if (full) {
            render(p, kHeader, height());
        } else {
            std::vector<std::pair<int, int>> spans;
            auto addAbs = [&](std::int64_t a, std::int64_t b) { spans.emplace_back(int(a - top) + kHeader, int(b - top) + kHeader); };
            auto addFirstLabel = [&](const NewestLabelled& r) {
                const int y = int(wholeLine(r.firstSent, r.firstArrived, r.dir).pointAt(r.dir == LadderRow::AtoB ? 0.25 : 0.75).y());
                spans.emplace_back(y - 16, y + 2);
            };
            // Units on the line are drawn whole and cut at the clock's line,
            // so between two frames they change only between its two places;
            // rows the history changed, from the earliest moment it changed.
            // Labels stand above their anchors, crosses and arrow heads
            // reach a few lines past the clock's line.
            const std::int64_t changed = std::min(m_history->changedSince(m_cacheRevision), m_cacheNow);
            if (shift > 0 || m_now != m_cacheNow || changed < m_cacheNow)
                spans.emplace_back(changed <= m_top ? kHeader : yOf(changed) - 16, yOf(m_now) + 8);
            // A run that leaves the top edge is labelled over its newest part
            // from then on, until it ends: where its label was is drawn again.
            for (const auto& r : atNewest)
                if (std::find(m_atNewest.begin(), m_atNewest.end(), r) == m_atNewest.end()) addFirstLabel(r);
            for (const auto& r : m_atNewest)
                if (std::find(atNewest.begin(), atNewest.end(), r) == atNewest.end()) addFirstLabel(r);
            for (const auto& [a, b] : m_growing) addAbs(a, b);
            for (const auto& [a, b] : growing) addAbs(a, b);
            // The lines the chart moved in are new from edge to edge; above
            // them the time labels are where they were.
            const int fresh = height() - int(shift);
            for (auto& [a, b] : spans) a = std::max(a, kHeader), b = std::min(b, fresh);
            std::sort(spans.begin(), spans.end());
            for (const auto& [a, b] : spans) {
                if (a >= b) continue;
                if (merged.empty() || a > merged.back().second) merged.emplace_back(a, b);
                else merged.back().second = std::max(merged.back().second, b);
            }
            for (const auto& [a, b] : merged) render(p, a, b, xOfA() + kChartLeft);
            if (shift > 0) render(p, fresh, height());
        }
    }
    m_growing = growing;
    m_atNewest = atNewest;
    m_cacheTopPx = top;
    m_cacheNow = m_now;
    m_cacheRevision = m_history->revision();
    m_cacheValid = true;
    for (auto& labels : m_labels) {
        // Labels gone over the top no longer matter.
        const auto gone = std::lower_bound(labels.begin(), labels.end(), top - 64);
        labels.erase(labels.begin(), gone);
    }
    if (inPaint) return;
    // Moved, the whole chart goes to the screen (a copy of its pixels:
    // cheaper than having the window move its own); standing, only what
    // was drawn afresh.
    if (full) {
        update();
        return;
    }
    // Never the scroll bar beside it (it follows the clock a few times a
    // second, by itself) nor the names over the chart.
    const int w = width() - m_bar->width();
    if (shift > 0) {
        update(QRect(0, kHeader, w, height() - kHeader));
        return;
    }
    for (const auto& [a, b] : merged) update(QRect(0, a, w, b - a));
}

void LadderView::paintEvent(QPaintEvent* e) {
    if (!m_cacheValid || m_cacheSize != (QSizeF(size()) * devicePixelRatioF()).toSize()) refresh(true);
    QPainter p(this);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    const qreal dpr = m_cache.devicePixelRatio();
    // The names from the top of the picture, the chart from where it has slid to.
    for (const QRect& part : e->region()) {
        for (const auto& [r, slide] : {std::pair(part & QRect(0, 0, width(), kHeader), 0),
                                       std::pair(part & QRect(0, kHeader, width(), height()), m_slide)}) {
            if (r.isEmpty()) continue;
            p.drawImage(r, m_cache, QRectF(r.x() * dpr, (r.y() + slide) * dpr, r.width() * dpr, r.height() * dpr));
        }
    }
}

std::vector<std::pair<std::int64_t, std::int64_t>> LadderView::growingLabels() const {
    std::vector<std::pair<std::int64_t, std::int64_t>> spans;
    const std::int64_t top = topPx();
    auto add = [&](const LadderRow& r, bool open) {
        const auto anchor = labelAnchor(r, open);
        if (!anchor) return;
        const int y = int(anchor->y());
        spans.emplace_back(y - 16 - kHeader + top, y + 2 - kHeader + top);
    };
    for (int d = 0; d < 2; ++d) {
        if (const auto& open = m_history->openRun(LadderRow::Dir(d))) add(*open, true);
        if (const auto i = m_history->growing(LadderRow::Dir(d))) add(m_history->rows()[*i], false);
    }
    // Runs labelled over their newest part: the label follows the clock.
    const auto& rows = m_history->rows();
    for (std::size_t i = m_history->firstAround(m_top); i < rows.size() && yOf(rows[i].firstSent) < kHeader + 14; ++i)
        if (atNewest(rows[i], false)) add(rows[i], false);
    return spans;
}

bool LadderView::atNewest(const LadderRow& r, bool open) const {
    return r.count > 1 && (open || r.lastArrived > m_now) && yOf(r.firstSent) < kHeader + 14;
}

std::vector<LadderView::NewestLabelled> LadderView::labelledAtNewest() const {
    std::vector<NewestLabelled> found;
    auto add = [&](const LadderRow& r, bool open) {
        if (atNewest(r, open)) found.push_back({r.dir, r.firstSent, r.firstArrived});
    };
    const auto& rows = m_history->rows();
    for (std::size_t i = m_history->firstAround(m_top); i < rows.size() && yOf(rows[i].firstSent) < kHeader + 14; ++i)
        add(rows[i], false);
    for (int d = 0; d < 2; ++d)
        if (const auto& open = m_history->openRun(LadderRow::Dir(d))) add(*open, true);
    return found;
}

void LadderView::drawHeader(QPainter& p) {
    p.fillRect(QRect(0, 0, width(), kHeader), ladder::kBackground);
    p.setPen(ladder::kAxis);
    p.setFont(m_headerFont);
    p.drawText(QRect(xOfA() - 40, 2, 80, kHeader - 4), Qt::AlignCenter, QStringLiteral("Пункт A"));
    p.drawText(QRect(xOfB() - 40, 2, 80, kHeader - 4), Qt::AlignCenter, QStringLiteral("Пункт B"));
    if (hasFocus()) {
        p.setPen(QPen(ladder::kNow, 1));
        p.drawRect(rect().adjusted(1, 1, -m_bar->width() - 2, -2));
    }
}

void LadderView::render(QPainter& p, int y0, int y1, int x0) {
    p.save();
    const QRect band(x0, y0, width() - x0, y1 - y0);
    p.setClipRect(band);
    p.fillRect(band, ladder::kBackground);
    p.setRenderHint(QPainter::Antialiasing, false);
    drawTimeAxis(p, y0, y1, x0 <= 0);

    // Labels anchored above y0 stay as they are; those below are decided
    // afresh, each against the last one left above it.
    const std::int64_t top = topPx();
    const std::int64_t absFrom = y0 - kHeader + top, absTo = y1 + 14 - kHeader + top;
    int lastLabelY[2];
    for (int d = 0; d < 2; ++d) {
        auto& labels = m_labels[d];
        const auto lo = std::upper_bound(labels.begin(), labels.end(), absFrom);
        labels.erase(lo, std::lower_bound(lo, labels.end(), absTo));
        const auto above = std::upper_bound(labels.begin(), labels.end(), absFrom);
        lastLabelY[d] = above == labels.begin() ? -1000 : int(*std::prev(above) - top) + kHeader;
    }

    const auto& rows = m_history->rows();
    const std::int64_t first = timeAt(y0), last = timeAt(y1 + 14);
    for (std::size_t i = m_history->firstAround(first); i < rows.size(); ++i) {
        const LadderRow& r = rows[i];
        if (r.firstSent > last || r.firstSent > m_now) break;
        // Wholly above these lines (its label, arrow head and cross too): nothing to draw.
        if (r.lastArrived <= m_now && yOf(r.lastArrived) + 8 < y0) continue;
        drawRow(p, r, m_selected && *m_selected == i, false, y0, y1, lastLabelY[r.dir]);
    }
    for (int d = 0; d < 2; ++d) {
        const auto& open = m_history->openRun(LadderRow::Dir(d));
        if (open && open->lastArrived >= first && open->firstSent <= last)
            drawRow(p, *open, m_selected && *m_selected == rows.size() + std::size_t(d), true, y0, y1, lastLabelY[d]);
    }
    // The run's clock, where it is in sight.
    const int yNow = yOf(m_now);
    if (yNow >= kHeader && yNow < height()) {
        p.setPen(QPen(ladder::kNow, 1, Qt::DashLine));
        p.drawLine(xOfA() - 6, yNow, xOfB() + 6, yNow);
    }
    if (hasFocus()) {
        p.setPen(QPen(ladder::kNow, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(1, 1, -m_bar->width() - 2, -2));
    }
    p.restore();
}

void LadderView::drawTimeAxis(QPainter& p, int y0, int y1, bool labels) {
    p.setPen(ladder::kAxis);
    p.drawLine(xOfA(), y0, xOfA(), y1);
    p.drawLine(xOfB(), y0, xOfB(), y1);

    // Ticks at a round step of about 60 pixels: 1, 2 or 5 times a power of ten.
    const double want = 60 * m_nsPerPx;
    double step = std::pow(10.0, std::floor(std::log10(want)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (step * m >= want) { step *= m; break; }
    const std::int64_t s = std::int64_t(step);
    const std::int64_t from = std::max<std::int64_t>(0, timeAt(y0 - 8)), to = timeAt(y1 + 8);
    for (std::int64_t t = (from / s) * s; t <= to; t += s) {
        const int y = yOf(t);
        if (y < kHeader || y + 7 < y0 || y - 7 > y1) continue;
        p.drawLine(xOfA() - 4, y, xOfA(), y);
        if (labels)
            m_stamp.drawIn(p, QRectF(0, y - 7, xOfA() + kLabelRight + 1, 14), Qt::AlignRight, ladder::timeText(t, s),
                           ladder::kAxis);
    }
}

std::optional<QPointF> LadderView::labelAnchor(const LadderRow& r, bool open) const {
    // A run still going that began out of sight is labelled over its newest
    // part, A's runs a line above B's.
    if (atNewest(r, open))
        return QPointF((xOfA() + xOfB()) / 2.0,
                       std::min(yOf(m_now), yOf(r.lastArrived)) - (r.dir == LadderRow::AtoB ? 18 : 4));
    // Else over its first unit, a quarter of the way from A, written once
    // the unit has come that far: a label never moves.
    const double f = r.dir == LadderRow::AtoB ? 0.25 : 0.75;
    if (r.firstSent + std::int64_t(f * double(r.firstArrived - r.firstSent)) > m_now) return std::nullopt;
    return wholeLine(r.firstSent, r.firstArrived, r.dir).pointAt(f);
}

void LadderView::drawRow(QPainter& p, const LadderRow& r, bool chosen, bool open, int y0, int y1, int& lastLabelY) {
    const QColor c = ladder::colorOf(r);
    const QLineF first = wholeLine(r.firstSent, r.firstArrived, r.dir);
    QPen pen(c, chosen ? 3 : 1, r.lost ? Qt::DashLine : Qt::SolidLine);
    // Units on their way are drawn whole and cut at the clock's line: the
    // lines a frame drew stay as they are, the next only adds to them.
    const bool onTheLine = r.lastArrived > m_now;
    const QRect drawn(0, y0, width(), (onTheLine ? std::min(y1, yOf(m_now) + 1) : y1) - y0);
    if (onTheLine) {
        p.save();
        p.setClipRect(drawn, Qt::IntersectClip);
    }
    if (r.count > 1) {
        // A band from the first unit of the run to the last.
        const QLineF last = wholeLine(r.lastSent, r.lastArrived, r.dir);
        QPolygonF band;
        band << first.p1() << first.p2() << last.p2() << last.p1();
        QColor fill = c;
        fill.setAlpha(18);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        // In strips a few dozen lines high: a translucent fill of more lines
        // is shared out among threads, which costs far more than it saves.
        const QRect box = band.boundingRect().toAlignedRect().intersected(drawn);
        for (int y = box.top(); y <= box.bottom(); y += kStrip) {
            p.save();
            p.setClipRect(QRect(box.left(), y, box.width(), std::min(kStrip, box.bottom() + 1 - y)), Qt::IntersectClip);
            p.drawPolygon(band);
            p.restore();
        }
        p.setPen(pen);
        p.drawLine(last);
    }
    p.setPen(pen);
    p.drawLine(first);
    if (onTheLine) p.restore();
    // The arrow head where it has arrived.
    if (r.firstArrived <= m_now) {
        p.setPen(pen);
        const double dx = r.dir == LadderRow::AtoB ? -7 : 7;
        p.drawLine(first.p2(), first.p2() + QPointF(dx, -3));
        p.drawLine(first.p2(), first.p2() + QPointF(dx, 3));
    }
    if (r.errored) {
        // A cross where the receiver found it broken.
        const QPointF e = first.p2();
        p.setPen(QPen(ladder::kError, 2));
        p.drawLine(e + QPointF(-5, -5), e + QPointF(5, 5));
        p.drawLine(e + QPointF(-5, 5), e + QPointF(5, -5));
    }
    // Labels that would overlap the one above them are left out; the unit
    // itself still shows its fields when chosen. A label above the lines
    // drawn afresh is already there; one below them is not touched.
    const auto anchor = labelAnchor(r, open);
    if (!anchor) return;
    const QPointF mid = *anchor;
    const int y = int(mid.y());
    if (y <= y0 || y >= y1 + 14) return;
    if (y - lastLabelY < 13 && !chosen) return;
    lastLabelY = y;
    auto& labels = m_labels[r.dir];
    const std::int64_t abs = y - kHeader + topPx();
    labels.insert(std::upper_bound(labels.begin(), labels.end(), abs), abs);
    QString text = r.label();
    if (r.retransmitted) text = QStringLiteral("↻ ") + text;
    if (r.errored) text += QStringLiteral("  ошибка");
    (r.isMsu() || chosen ? m_boldStamp : m_stamp).drawIn(p, QRectF(mid.x() - 150, y - 14, 300, 13), Qt::AlignHCenter, text, c);
}

void LadderView::resizeEvent(QResizeEvent*) {
    m_bar->setGeometry(width() - m_barWidth, 0, m_barWidth, height());
    updateBar();
    m_cacheValid = false;
}

void LadderView::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    invalidate();
}

void LadderView::focusOutEvent(QFocusEvent* e) {
    QWidget::focusOutEvent(e);
    invalidate();
}

std::optional<std::size_t> LadderView::rowAt(QPoint pt) const {
    const auto& rows = m_history->rows();
    const std::int64_t bottom = m_top + std::int64_t(chartHeight() * m_nsPerPx);
    std::optional<std::size_t> best;
    double bestD = kPick;
    for (std::size_t i = m_history->firstAround(m_top); i < rows.size(); ++i) {
        const LadderRow& r = rows[i];
        if (r.firstSent > bottom || r.firstSent > m_now) break;
        double d = distanceTo(lineOf(r.firstSent, r.firstArrived, r.dir), pt);
        if (r.count > 1) d = qMin(d, distanceTo(lineOf(r.lastSent, r.lastArrived, r.dir), pt));
        if (d <= bestD) { bestD = d; best = i; }
    }
    for (int dd = 0; dd < 2; ++dd) {
        const auto& open = m_history->openRun(LadderRow::Dir(dd));
        if (!open) continue;
        double d = qMin(distanceTo(lineOf(open->firstSent, open->firstArrived, open->dir), pt),
                        distanceTo(lineOf(open->lastSent, open->lastArrived, open->dir), pt));
        if (d <= bestD) { bestD = d; best = rows.size() + std::size_t(dd); }
    }
    return best;
}

void LadderView::select(std::optional<std::size_t> row) {
    m_selected = row;
    if (row && !m_history->row(*row)) row.reset();
    m_selected = row;
    if (row) {
        const LadderRow& r = *m_history->row(*row);
        // Bring it into sight when the keys stepped past the edge.
        const int y = yOf(r.firstSent);
        if (y < kHeader || y > height() - 20) {
            m_follow = false;
            m_top = qMax<std::int64_t>(0, r.firstSent - std::int64_t(chartHeight() / 3 * m_nsPerPx));
            updateBar();
        }
        emit rowChosen(*row);
    }
    invalidate();
}

void LadderView::mousePressEvent(QMouseEvent* e) {
    setFocus(Qt::MouseFocusReason);
    if (auto row = rowAt(e->position().toPoint())) select(row);
}

void LadderView::wheelEvent(QWheelEvent* e) {
    m_bar->setValue(m_bar->value() - e->angleDelta().y() / 120 * m_bar->singleStep() * 3);
    e->accept();
}

void LadderView::keyPressEvent(QKeyEvent* e) {
    const auto& rows = m_history->rows();
    switch (e->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down: {
        // Step from unit to unit among those already sent.
        if (rows.empty()) break;
        std::size_t i = m_selected ? *m_selected : m_history->firstAround(m_top);
        if (e->key() == Qt::Key_Up && m_selected && i > 0) --i;
        else if (e->key() == Qt::Key_Down && m_selected && i + 1 < rows.size() && rows[i + 1].firstSent <= m_now) ++i;
        select(qMin(i, rows.size() - 1));
        return;
    }
    case Qt::Key_PageUp: m_bar->triggerAction(QAbstractSlider::SliderPageStepSub); return;
    case Qt::Key_PageDown: m_bar->triggerAction(QAbstractSlider::SliderPageStepAdd); return;
    case Qt::Key_Home: m_bar->setValue(0); return;
    case Qt::Key_End: m_bar->setValue(m_bar->maximum()); return;
    default: break;
    }
    QWidget::keyPressEvent(e);
}
