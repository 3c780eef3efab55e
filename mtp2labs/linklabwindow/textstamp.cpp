#include "textstamp.h"

#include <QPainter>
#include <cmath>

namespace {
constexpr int kPad = 3;       // room for a glyph reaching past its advance
constexpr int kPhases = 4;    // glyph pictures per pixel across

// What stamps cannot write as the font would: characters that join or
// combine, and painters that scale.
bool stampable(const QPainter& p, const QString& text) {
    if (p.deviceTransform().type() > QTransform::TxTranslate || p.device()->devicePixelRatio() != 1.0) return false;
    for (QChar c : text)
        if (c.isSurrogate() || c.isMark() || c.category() == QChar::Other_Format) return false;
    return true;
}
} // namespace

TextStamp::TextStamp(const QFont& font) : m_font(font), m_metrics(font) {}

double TextStamp::advance(QChar c) const {
    auto it = m_advances.constFind(c.unicode());
    if (it == m_advances.constEnd()) it = m_advances.insert(c.unicode(), m_metrics.horizontalAdvance(QString(c)));
    return *it;
}

double TextStamp::width(const QString& text) const {
    double w = 0;
    for (QChar c : text) w += advance(c);
    return w;
}

const TextStamp::Glyph& TextStamp::glyph(QChar c, QRgb color, int phase) {
    const quint64 key = (quint64(c.unicode()) << 40) | (quint64(phase) << 32) | color;
    auto it = m_glyphs.constFind(key);
    if (it != m_glyphs.constEnd()) return *it;
    const int ascent = int(std::ceil(m_metrics.ascent()));
    QImage image(int(std::ceil(advance(c))) + 2 * kPad + 1, ascent + int(std::ceil(m_metrics.descent())) + 2,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter g(&image);
        g.setFont(m_font);
        g.setPen(QColor::fromRgba(color));
        g.drawText(QPointF(kPad + double(phase) / kPhases, ascent + 1), QString(c));
    }
    Glyph glyph;
    glyph.left = -kPad;
    // A blank is not drawn at all.
    for (int y = 0; y < image.height() && glyph.image.isNull(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x])) { glyph.image = image; break; }
    }
    return *m_glyphs.insert(key, glyph);
}

void TextStamp::draw(QPainter& p, double x, double top, double height, const QString& text, const QColor& color) {
    // A painter centres a line by its ascent and descent, on a whole pixel.
    const double baseline = std::round(top + (height - (m_metrics.ascent() + m_metrics.descent())) / 2 + m_metrics.ascent());
    if (!stampable(p, text)) {
        p.save();
        p.setFont(m_font);
        p.setPen(color);
        p.drawText(QPointF(x, baseline), text);
        p.restore();
        return;
    }
    const int imageTop = int(baseline) - int(std::ceil(m_metrics.ascent())) - 1;
    for (QChar c : text) {
        const double whole = std::floor(x);
        const int phase = std::min(kPhases - 1, int((x - whole) * kPhases));
        const Glyph& g = glyph(c, color.rgba(), phase);
        if (!g.image.isNull()) p.drawImage(int(whole) + g.left, imageTop, g.image);
        x += advance(c);
    }
}

void TextStamp::drawIn(QPainter& p, const QRectF& r, Qt::Alignment align, const QString& text, const QColor& color) {
    const double w = width(text);
    double x = r.left();
    if (align & Qt::AlignRight) x = r.right() - w;
    else if (align & Qt::AlignHCenter) x = r.center().x() - w / 2;
    draw(p, x, r.top(), r.height(), text, color);
}
