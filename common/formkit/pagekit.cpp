#include "pagekit.h"
#include "build.h"
#include "fcimager.h"
#include "picturebox.h"

#include <QFile>
#include <QLabel>
#include <QStackedWidget>

namespace lab {

QWidget* addTiledPage(QStackedWidget* pages, const QString& name, const QString& tileResource,
                      int contrast, int lightness) {
    auto* p = new QWidget;
    p->setObjectName(name);
    pages->addWidget(p);
    p->resize(pages->contentsRect().size());
    auto* img = new FcImager(p);
    img->setObjectName(name + QStringLiteral("Imager"));
    img->setPicture(loadPicture(tileResource));
    if (contrast || lightness) img->setAdjustment(contrast, lightness);
    img->alignToParent();
    return p;
}

QLabel* addText(QWidget* parent, const char* name, const QRect& r, const QString& text,
                const QColor& color, const QFont& font) {
    auto* l = make<QLabel>(parent, name, r.x(), r.y(), r.width(), r.height());
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setFont(font);
    setColors(l, color);
    l->setText(caption(text));
    return l;
}

PictureBox* addImage(QWidget* parent, const char* name, const QRect& r, const QImage& picture) {
    auto* box = make<PictureBox>(parent, name, r.x(), r.y(), r.width(), r.height());
    QImage img = picture;
    if (!img.isNull() && img.size() != r.size())
        img = img.scaled(r.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    box->setPicture(img);
    return box;
}

QString resourceText(const QString& resource) {
    QFile f(resource);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    QString s = QString::fromUtf8(f.readAll());
    // A text file ends with a line break that is no part of the text.
    while (s.endsWith(QLatin1Char('\n'))) s.chop(1);
    return s;
}

} // namespace lab
