#include "mtpfonts.h"

#include <QFontDatabase>
#include <QHash>

namespace mtp {

namespace {
struct Face { const char* embedded; bool forceBold; };

// Liberation is metric-compatible with Arial, Times New Roman and Courier New.
// Nothing free matches Arial Black or the bitmap "System" face: a heavy DejaVu
// Sans comes closest in weight and width.
const QHash<QString, Face>& faces() {
    static const QHash<QString, Face> map = {
        {"MS Sans Serif", {"Liberation Sans", false}},
        {"Arial", {"Liberation Sans", false}},
        {"Times New Roman", {"Liberation Serif", false}},
        {"Courier New", {"Liberation Mono", false}},
        {"Arial Black", {"DejaVu Sans", true}},
        {"System", {"DejaVu Sans", true}},
    };
    return map;
}
} // namespace

void registerFonts() {
    static bool done = false;
    if (done) return;
    done = true;
    // The compiled-in faces are the files of the font packages the set-up
    // installs; where the system has a family, its copy serves, and reading
    // the compiled-in files would only slow the start.
    const struct { const char* family; const char* files[4]; } embedded[] = {
        {"Liberation Sans", {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf",
                             "LiberationSans-Italic.ttf", "LiberationSans-BoldItalic.ttf"}},
        {"Liberation Serif", {"LiberationSerif-Regular.ttf", "LiberationSerif-Bold.ttf",
                              "LiberationSerif-Italic.ttf", "LiberationSerif-BoldItalic.ttf"}},
        {"Liberation Mono", {"LiberationMono-Regular.ttf", "LiberationMono-Bold.ttf"}},
        {"DejaVu Sans", {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}},
    };
    for (const auto& face : embedded) {
        if (QFontDatabase::hasFamily(QLatin1String(face.family))) continue;
        for (const char* f : face.files)
            if (f) QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/") + QLatin1String(f));
    }
    for (auto it = faces().cbegin(); it != faces().cend(); ++it)
        QFont::insertSubstitution(it.key(), QString::fromLatin1(it->embedded));
}

QFont font(const QString& family, int pixelSize, bool bold, bool italic) {
    auto it = faces().constFind(family);
    const bool known = it != faces().constEnd();
    QFont f(known ? QString::fromLatin1(it->embedded) : family);
    f.setPixelSize(pixelSize);
    f.setBold(bold || (known && it->forceBold));
    f.setItalic(italic);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

int pointsToPixels(int points) { return (points * 96 + 36) / 72; }

QFont defaultFont() { return font("MS Sans Serif", pointsToPixels(8)); }

} // namespace mtp
