// The programs' menu icons in the sizes of the freedesktop icon theme, each
// rendered from the one scalable drawing in packaging/icons/*.svg, so the
// menu shows the same shape at every size.
#include "picturekit.h"

#include <QDir>
#include <QSvgRenderer>

#ifndef PK_SOURCE_ROOT
#define PK_SOURCE_ROOT "."
#endif

namespace {

void drawIcon(pk::Canvas& c, const char* id) {
    const QString svg = QDir(QStringLiteral(PK_SOURCE_ROOT))
                            .filePath(QStringLiteral("packaging/icons/%1.svg").arg(QLatin1String(id)));
    QSvgRenderer r(svg);
    c.fill(Qt::transparent);
    QPainter& p = c.painter();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (r.isValid()) r.render(&p, QRectF(0, 0, c.width(), c.height()));
}

} // namespace

#define PK_ICON(prog, n)                                                                                \
    static void icon_##prog##_##n(pk::Canvas& c) { drawIcon(c, "io.github.ss7labs." #prog); }          \
    PK_PICTURE("packaging/icons/pictures/" #n "x" #n, "io.github.ss7labs." #prog ".png", n, n,        \
               icon_##prog##_##n)
#define PK_ICON_SIZES(prog)                                                                             \
    PK_ICON(prog, 16);                                                                                  \
    PK_ICON(prog, 22);                                                                                  \
    PK_ICON(prog, 24);                                                                                  \
    PK_ICON(prog, 32);                                                                                  \
    PK_ICON(prog, 48);                                                                                  \
    PK_ICON(prog, 64);                                                                                  \
    PK_ICON(prog, 128);                                                                                 \
    PK_ICON(prog, 256)

PK_ICON_SIZES(isuplab);
PK_ICON_SIZES(mtp2labs);
