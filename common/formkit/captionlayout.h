#pragma once
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

// A caption laid out once and drawn at several offsets: a 3-D caption is the
// same text drawn up to eighteen times (extrusion, outline, face), and laying
// it out again for every copy cost most of the first paint of a window. The
// layout follows QPainter::drawText(rect, flags, text) step by step - the
// same lines at the same places, each drawn by QTextLine::draw as drawText
// draws them, clipped to the rectangle where drawText clips - so that every
// copy lands on exactly the pixels drawText would give it.
class CaptionLayout {
public:
    CaptionLayout(const QFont& font, QSizeF box, int flags, const QString& caption)
        : m_box(box), m_flags(flags) {
        // drawText's handling of line breaks and tabs (no mnemonics here).
        const bool wrap = flags & (Qt::TextWordWrap | Qt::TextWrapAnywhere);
        QString text = caption;
        for (QChar& c : text) {
            if (c == QLatin1Char('\r')) c = QLatin1Char(' ');
            else if (c == QLatin1Char('\n')) c = QChar::LineSeparator;
            else if (c == QLatin1Char('\t')) c = QLatin1Char(' ');
        }
        m_layout.setText(text);
        m_layout.setFont(font);
        m_layout.setCacheEnabled(true);
        QTextOption option;
        option.setTextDirection(Qt::LeftToRight);
        option.setAlignment(Qt::AlignLeft);   // the alignment is applied below, per line
        if (flags & Qt::TextWrapAnywhere) option.setWrapMode(QTextOption::WrapAnywhere);
        if (!wrap) option.setFlags(option.flags() | QTextOption::IncludeTrailingSpaces);
        m_layout.setTextOption(option);
        const QFontMetricsF fm(font);
        if (text.isEmpty()) { m_empty = true; return; }
        const qreal lineWidth = wrap ? std::max<qreal>(0, box.width()) : qreal(0x01000000);
        m_layout.beginLayout();
        const qreal leading = fm.leading();
        qreal height = -leading;
        qreal width = 0;
        for (;;) {
            QTextLine l = m_layout.createLine();
            if (!l.isValid()) break;
            l.setLineWidth(lineWidth);
            height += leading;
            height = std::ceil(height);
            l.setPosition(QPointF(0., height));
            height += l.ascent() + l.descent();
            width = std::max(width, l.naturalTextWidth());
            if (!(flags & Qt::TextDontClip) && height >= box.height()) break;
        }
        m_layout.endLayout();
        if (flags & Qt::AlignBottom) m_yoff = box.height() - height;
        else if (flags & Qt::AlignVCenter) m_yoff = (box.height() - height) / 2;
        qreal xoff = 0;
        if (flags & Qt::AlignRight) xoff = box.width() - width;
        else if (flags & Qt::AlignHCenter) xoff = (box.width() - width) / 2;
        m_bounds = QRectF(xoff, m_yoff, width, height);
    }

    // Draws the caption as drawText(QRect(at, box), flags, caption) would.
    void draw(QPainter& p, QPointF at) const {
        if (m_empty) return;
        const QRectF r(at, m_box);
        const bool clip = !(m_flags & Qt::TextDontClip) && !r.contains(m_bounds.translated(at));
        if (clip) {
            p.save();
            p.setClipRect(r, Qt::IntersectClip);
        }
        for (int i = 0; i < m_layout.lineCount(); ++i) {
            const QTextLine line = m_layout.lineAt(i);
            const qreal advance = line.horizontalAdvance();
            qreal xoff = 0;
            if (m_flags & Qt::AlignRight) xoff = r.width() - advance;
            else if (m_flags & Qt::AlignHCenter) xoff = (r.width() - advance) / 2;
            line.draw(&p, QPointF(r.x() + xoff, r.y() + m_yoff));
        }
        if (clip) p.restore();
    }

private:
    QTextLayout m_layout;
    QSizeF m_box;
    int m_flags;
    bool m_empty = false;
    qreal m_yoff = 0;
    QRectF m_bounds;
};
