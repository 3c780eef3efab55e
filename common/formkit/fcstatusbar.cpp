#include "fcstatusbar.h"
#include "build.h"
#include "colors.h"

#include <QLocale>
#include <QRegularExpression>
#include <QPainter>

namespace {
std::function<QTime()>& timeSource() {
    static std::function<QTime()> src = [] { return QTime::currentTime(); };
    return src;
}
} // namespace

void FcStatusBar::setTimeSource(std::function<QTime()> source) {
    timeSource() = source ? std::move(source) : [] { return QTime::currentTime(); };
}

QString FcStatusBar::clockText() {
    // The locale decides leading zero, separator and the AM/PM marker; the
    // strip shows hours and minutes only, whatever the locale's short format
    // says about seconds. QLocale() is the system locale unless a test set it.
    const QLocale loc;
    QString fmt = loc.timeFormat(QLocale::ShortFormat);
    fmt.remove(QRegularExpression(QStringLiteral("[^\\w\\s]?s{1,2}")));
    return loc.toString(timeSource()(), fmt.trimmed());
}

FcStatusBar::FcStatusBar(QWidget* parent) : QWidget(parent) {
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, [this] { refresh(); update(); });
    m_timer.start();
}

FcStatusBar::Panel& FcStatusBar::addPanel(const Panel& p) {
    m_panels.push_back(p);
    if (m_panels.back().font == QFont()) m_panels.back().font = font();
    refresh();
    update();
    return m_panels.back();
}

void FcStatusBar::refresh() {
    const QString now = clockText();
    for (Panel& p : m_panels)
        if (p.kind == Clock) p.text = now;
}

QString FcStatusBar::panelText(int i) {
    refresh();
    return i >= 0 && i < m_panels.size() ? m_panels[i].text : QString();
}

QString FcStatusBar::panelText(const QString& name) {
    for (int i = 0; i < m_panels.size(); ++i)
        if (m_panels[i].name == name) return panelText(i);
    return QString();
}

void FcStatusBar::paintEvent(QPaintEvent*) {
    refresh();
    QPainter p(this);
    QColor face = palette().color(QPalette::Window);
    p.fillRect(rect(), face);
    int x = 0;
    for (const Panel& pn : m_panels) {
        QRect r(x, 0, pn.width, height());
        p.fillRect(r.adjusted(1, 1, -1, -1), pn.color.isValid() ? pn.color : face);
        if (pn.bevel != None) {
            QColor tl = pn.bevel == Raised ? QColor(255, 255, 255) : QColor(128, 128, 128);
            QColor br = pn.bevel == Raised ? QColor(128, 128, 128) : QColor(255, 255, 255);
            p.setPen(tl);
            p.drawLine(r.topLeft(), r.topRight() - QPoint(1, 0));
            p.drawLine(r.topLeft(), r.bottomLeft() - QPoint(0, 1));
            p.setPen(br);
            p.drawLine(r.bottomLeft(), r.bottomRight());
            p.drawLine(r.topRight(), r.bottomRight());
        }
        if (pn.kind == Picture && !pn.picture.isNull()) {
            QRect pr(QPoint(0, 0), pn.picture.size());
            pr.moveCenter(r.center());
            p.drawImage(pr.topLeft(), pn.picture);
        } else {
            p.setFont(pn.font);
            p.setPen(pn.textColor);
            p.drawText(r.adjusted(2 + pn.indent, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, pn.text);
        }
        x += pn.width;
    }
}

namespace lab {
FcStatusBar* clockStrip(QWidget* parent, const char* name, const QRect& g, FcStatusBar::Panel clock,
                        const QImage& face) {
    auto* bar = make<FcStatusBar>(parent, name, g);
    if (!face.isNull()) {
        FcStatusBar::Panel p;
        p.kind = FcStatusBar::Picture;
        p.width = 20;
        p.color = col::clSilver;
        p.bevel = FcStatusBar::Raised;
        p.picture = face;
        bar->addPanel(p);
    }
    clock.kind = FcStatusBar::Clock;
    bar->addPanel(clock);
    return bar;
}
} // namespace lab
