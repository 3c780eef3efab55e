#include "panetext.h"

#include "mtpfonts.h"

#include <QPaintEvent>
#include <QPainter>
#include <QtMath>
#include <QTextOption>

namespace {
QString gapMarker(const QString& line) {
    const QString t = line.trimmed();
    if (t.size() > 2 && t.startsWith(u'{') && t.endsWith(u'}')) return t.mid(1, t.size() - 2);
    return {};
}
} // namespace

PaneText::PaneText(QWidget* page, const QString& text) : QWidget(page), m_text(text) {
    QString body = text;
    body.remove(u'\r');
    if (body.endsWith(u'\n')) body.chop(1);
    for (const QString& line : body.split(u'\n')) {
        Paragraph p;
        p.gapFor = gapMarker(line);
        if (p.gapFor.isEmpty()) p.text = line;
        m_paragraphs.push_back(std::move(p));
    }
    setAutoFillBackground(true);
    setCursor(Qt::ArrowCursor);
    setPoints(8);
}

QStringList PaneText::gapNames() const {
    QStringList names;
    for (const Paragraph& p : m_paragraphs)
        if (!p.gapFor.isEmpty()) names << p.gapFor;
    return names;
}

void PaneText::setPoints(int points) {
    m_points = points;
    setFont(lab::font("MS Sans Serif", mtp::pointsToPixels(points)));
    m_lineHeight = QFontMetrics(font()).lineSpacing();
    relayout();
}

void PaneText::relayout() {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    const qreal lineWidth = qMax(1, width() - 2 * kMargin);
    int y = 0;
    for (Paragraph& p : m_paragraphs) {
        if (!p.gapFor.isEmpty()) {
            // The heading lies over the gap; the text goes on below it.
            int next = y + m_lineHeight;
            if (QWidget* h = parentWidget()->findChild<QWidget*>(p.gapFor)) {
                // Where the text before it needs more lines than the gap
                // was made for, the heading moves down below that text.
                if (h->y() - this->y() < y + kGapPad) h->move(h->x(), this->y() + y + kGapPad);
                next = qMax(next, h->geometry().bottom() + 1 - this->y() + kGapPad);
            }
            y = next;
            p.layout.reset();
            continue;
        }
        p.layout = std::make_unique<QTextLayout>(p.text, font());
        p.layout->setTextOption(option);
        p.layout->setCacheEnabled(true);
        p.layout->beginLayout();
        for (QTextLine line = p.layout->createLine(); line.isValid(); line = p.layout->createLine()) {
            line.setLineWidth(lineWidth);
            line.setPosition(QPointF(kMargin, y));
            y += m_lineHeight;
        }
        p.layout->endLayout();
    }
    m_laidOutWidth = width();
    update();
}

int PaneText::textBottom() const {
    int bottom = 0;
    for (const QRect& line : textLines()) bottom = qMax(bottom, line.bottom() + 1);
    return bottom;
}

QList<QRect> PaneText::textLines() const {
    QList<QRect> lines;
    for (const Paragraph& p : m_paragraphs) {
        if (!p.layout || p.text.trimmed().isEmpty()) continue;
        for (int i = 0; i < p.layout->lineCount(); ++i) {
            const QTextLine line = p.layout->lineAt(i);
            lines << QRect(qFloor(line.x()), qFloor(line.y()), qCeil(line.naturalTextWidth()),
                           m_lineHeight);
        }
    }
    return lines;
}

void PaneText::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (width() != m_laidOutWidth) relayout();
}

void PaneText::paintEvent(QPaintEvent* e) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const QRect dirty = e->rect();
    for (const Paragraph& p : m_paragraphs) {
        if (!p.layout) continue;
        const QRectF box = p.layout->boundingRect();
        if (box.bottom() < dirty.top() || box.top() > dirty.bottom()) continue;
        p.layout->draw(&painter, QPointF(0, 0));
    }
}
