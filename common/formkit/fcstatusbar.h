#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QTime>
#include <QTimer>
#include <QVector>
#include <QWidget>
#include <functional>

// A status strip of panels; a clock panel shows the time of day in the system
// locale's short format and refreshes itself every second and on repaint.
class FcStatusBar : public QWidget {
    Q_OBJECT
public:
    enum Kind { Text, Clock, Picture };
    enum Bevel { None, Lowered, Raised };
    struct Panel {
        QString name;
        Kind kind = Text;
        int width = 50;
        QColor color;            // invalid: the strip's own colour
        QColor textColor{Qt::black};
        QFont font;
        int indent = 0;
        Bevel bevel = Lowered;
        QString text;            // Text panels; kept current for Clock panels
        QImage picture;          // Picture panels
    };

    explicit FcStatusBar(QWidget* parent = nullptr);

    Panel& addPanel(const Panel& p);
    int panelCount() const { return int(m_panels.size()); }
    // The panel's text as shown now; a clock panel is brought up to date first.
    QString panelText(int i);
    QString panelText(const QString& name);

    // The clock behind every strip; tests replace it to fix the time of day.
    static void setTimeSource(std::function<QTime()> source);
    static QString clockText();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void refresh();
    QVector<Panel> m_panels;
    QTimer m_timer;
};

namespace lab {
// A clock strip as the windows place them: the time of day in the look of
// `clock` (a Clock panel whatever its kind says), after a clock face in a
// raised silver panel 20 pixels wide when a face is given.
FcStatusBar* clockStrip(QWidget* parent, const char* name, const QRect& geometry, FcStatusBar::Panel clock,
                        const QImage& face = QImage());
} // namespace lab
