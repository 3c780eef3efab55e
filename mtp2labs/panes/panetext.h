#pragma once
#include <QList>
#include <QRect>
#include <QString>
#include <QTextLayout>
#include <QWidget>
#include <memory>
#include <vector>

// A read-only text block printed on the pane: borderless, in the pane's
// colour, one paragraph per line of its text, word-wrapped at its width.
// A line "{Name}" leaves a gap of empty lines under the overlaid heading
// called Name, however long the text before it wraps: the text after the
// gap starts just below the heading.
class PaneText : public QWidget {
    Q_OBJECT
public:
    PaneText(QWidget* page, const QString& text);

    void setPoints(int points);
    int points() const { return m_points; }
    // The paragraphs as stored, gap markers included.
    QString text() const { return m_text; }
    // Names of the overlaid headings whose gaps this block leaves.
    QStringList gapNames() const;

    // Lays the paragraphs out again at the current width, font and the
    // current places of the overlaid headings.
    void relayout();

    // Every line that carries text, in the block's own coordinates (the
    // width is the width of the ink, the height one line).
    QList<QRect> textLines() const;
    int lineHeight() const { return m_lineHeight; }
    // Below the last line that carries text, in the block's coordinates.
    int textBottom() const;

    static constexpr int kMargin = 2;  // blank edge left of and right of the text
    static constexpr int kGapPad = 2;  // blank line-space below an overlaid heading

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    struct Paragraph {
        QString text;
        QString gapFor;  // name of the overlaid heading, for a gap
        std::unique_ptr<QTextLayout> layout;
    };
    QString m_text;
    std::vector<Paragraph> m_paragraphs;
    int m_points = 8;
    int m_lineHeight = 13;
    int m_laidOutWidth = -1;
};
