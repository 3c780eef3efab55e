#pragma once
#include <QImage>
#include <QString>

namespace testkit {

// Compares a rendering with the reference `<dir>/<name>.png` kept in the
// sources, pixel for pixel. Returns what differs (empty when nothing does);
// a differing rendering is saved as `<name>-got.png` in the temporary folder.
// With LAB_WRITE_REFERENCES set it renews the reference instead.
QString compareWithReference(const QImage& got, const QString& dir, const QString& name);

} // namespace testkit
