#include "references.h"

#include <QDir>
#include <QRect>

namespace testkit {
namespace {
// Where two renderings differ, for the failure message.
QString difference(const QImage& got, const QImage& want) {
    if (got.size() != want.size())
        return QStringLiteral("size %1x%2, expected %3x%4")
            .arg(got.width()).arg(got.height()).arg(want.width()).arg(want.height());
    int n = 0;
    QRect box;
    for (int y = 0; y < got.height(); ++y)
        for (int x = 0; x < got.width(); ++x)
            if (got.pixel(x, y) != want.pixel(x, y)) {
                ++n;
                box |= QRect(x, y, 1, 1);
            }
    return n ? QStringLiteral("%1 pixels differ within (%2,%3) %4x%5")
                   .arg(n).arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())
             : QString();
}
} // namespace

QString compareWithReference(const QImage& got, const QString& dir, const QString& name) {
    const QString file = QDir(dir).filePath(name + QStringLiteral(".png"));
    if (qEnvironmentVariableIsSet("LAB_WRITE_REFERENCES")) {
        QDir().mkpath(dir);
        return got.save(file) ? QString() : QStringLiteral("cannot write ") + file;
    }
    QImage want(file);
    if (want.isNull()) return QStringLiteral("no reference ") + file;
    want = want.convertToFormat(QImage::Format_RGB32);
    const QString diff = difference(got.convertToFormat(QImage::Format_RGB32), want);
    if (!diff.isEmpty()) got.save(QDir::temp().filePath(name + QStringLiteral("-got.png")));
    return diff.isEmpty() ? QString() : name + QStringLiteral(": ") + diff;
}

} // namespace testkit
