// The grey ball of the main window's buttons, on a transparent ground.
#include "picturekit.h"

#include <QRadialGradient>

namespace {

void ball(pk::Canvas& c) {
    const double S = c.width();
    QPainter& p = c.painter();
    QRadialGradient g(QPointF(S * 0.36, S * 0.3), S * 0.72, QPointF(S * 0.32, S * 0.26));
    g.setColorAt(0.0, QColor(250, 250, 250));
    g.setColorAt(0.25, QColor(214, 214, 216));
    g.setColorAt(0.7, QColor(150, 150, 154));
    g.setColorAt(1.0, QColor(86, 86, 92));
    p.setPen(QPen(QColor(70, 70, 76), 1.5));
    p.setBrush(g);
    p.drawEllipse(QRectF(1.5, 1.5, S - 3, S - 3));
    // Light bounced from below.
    QRadialGradient r(QPointF(S * 0.6, S * 0.95), S * 0.4);
    r.setColorAt(0, QColor(200, 200, 204, 90));
    r.setColorAt(1, QColor(200, 200, 204, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(r);
    p.drawEllipse(QRectF(3, 3, S - 6, S - 6));
}

} // namespace

PK_PICTURE("isuplab/main/pictures", "ball.png", 128, 128, ball);
