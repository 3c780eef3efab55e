#pragma once
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QString>

class QPainter;

// Short labels written glyph by glyph from pictures of the glyphs made once,
// at a quarter pixel's steps across, for a picture that writes dozens of
// labels sixty times a second: laying out and shaping a label afresh costs
// ten times more than copying its glyphs. Meant for labels of single
// characters side by side (digits, Latin and Cyrillic letters, signs):
// pairs the font would kern stand as they are.
class TextStamp {
public:
    explicit TextStamp(const QFont& font);

    double width(const QString& text) const;
    // The text's baseline starts at x; `top` and `height` are those of the
    // box it is centred in vertically, as a painter centres one line.
    void draw(QPainter& p, double x, double top, double height, const QString& text, const QColor& color);
    // Within r, aligned as Qt::AlignLeft, AlignRight or AlignHCenter says,
    // centred vertically.
    void drawIn(QPainter& p, const QRectF& r, Qt::Alignment align, const QString& text, const QColor& color);

private:
    struct Glyph {
        QImage image;   // empty for a blank
        int left = 0;   // where the image starts, from the pen's whole pixel
    };
    const Glyph& glyph(QChar c, QRgb color, int phase);
    double advance(QChar c) const;

    QFont m_font;
    QFontMetricsF m_metrics;
    mutable QHash<char16_t, double> m_advances;
    QHash<quint64, Glyph> m_glyphs;
};
