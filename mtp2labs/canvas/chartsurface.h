#pragma once
#include <QColor>
#include <QWidget>

// A blank drawing surface for diagrams and animations.
class ChartSurface : public QWidget {
    Q_OBJECT
public:
    explicit ChartSurface(QWidget* parent = nullptr) : QWidget(parent) {
        setAutoFillBackground(true);
    }
    void setEmptyColor(const QColor& c) {
        m_empty = c;
        QPalette p = palette();
        p.setColor(QPalette::Window, c);
        setPalette(p);
    }
    QColor emptyColor() const { return m_empty; }

signals:
    void clicked();

private:
    QColor m_empty{0xEE, 0xEE, 0xEE};
};
