#include "labfonts.h"

#include <QFontDatabase>
#include <QHash>

namespace lab {

namespace {
struct Face { const char* family; const char* embedded; bool forceBold; };

// Liberation is metric-compatible with Arial, Times New Roman and Courier New.
// Nothing free matches Arial Black or the bitmap "System" face: a heavy DejaVu
// Sans comes closest in weight and width.
const QHash<QString, Face>& faces() {
    static const QHash<QString, Face> map = {
        {"MS Sans Serif", {"MS Sans Serif", "Liberation Sans", false}},
        {"Arial", {"Arial", "Liberation Sans", false}},
        {"Times New Roman", {"Times New Roman", "Liberation Serif", false}},
        {"Courier New", {"Courier New", "Liberation Mono", false}},
        {"Arial Black", {"Arial Black", "DejaVu Sans", true}},
        {"System", {"System", "DejaVu Sans", true}},
    };
    return map;
}
} // namespace

void registerLabFonts() {
    static bool done = false;
    if (done) return;
    done = true;
    const char* files[] = {
        "LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf",
        "LiberationSans-Italic.ttf", "LiberationSans-BoldItalic.ttf",
        "LiberationSerif-Regular.ttf", "LiberationSerif-Bold.ttf",
        "LiberationSerif-Italic.ttf", "LiberationSerif-BoldItalic.ttf",
        "LiberationMono-Regular.ttf", "LiberationMono-Bold.ttf",
        "DejaVuSans.ttf", "DejaVuSans-Bold.ttf"};
    for (const char* f : files)
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/") + QLatin1String(f));
    for (const Face& face : faces())
        QFont::insertSubstitution(face.family, face.embedded);
}

QFont font(const QString& family, int pixelSize, bool bold, bool italic) {
    auto it = faces().constFind(family);
    QFont f(it != faces().constEnd() ? QString::fromLatin1(it->embedded) : family);
    f.setPixelSize(pixelSize);
    f.setBold(bold || (it != faces().constEnd() && it->forceBold));
    f.setItalic(italic);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QFont defaultFont() { return font("MS Sans Serif", 11); }

} // namespace lab
