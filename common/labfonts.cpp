#include "labfonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QSet>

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

// The compiled-in faces are the files of the font packages the set-up
// installs. Where the system has the family, its copy serves: reading a
// compiled-in face costs the start of the program several milliseconds.
// Otherwise the face files are registered one by one as fonts ask for them:
// a window uses two or three of the twelve.
void registerFaceFile(const QString& embedded, bool bold, bool italic) {
    static QHash<QString, bool> installed;
    auto known = installed.constFind(embedded);
    if (known == installed.constEnd())
        known = installed.insert(embedded, QFontDatabase::hasFamily(embedded));
    if (*known) return;
    static QSet<QString> done;
    QString file = embedded;
    file.remove(QLatin1Char(' '));
    if (file.startsWith(QLatin1String("DejaVu")))
        file += bold ? QStringLiteral("-Bold.ttf") : QStringLiteral(".ttf");
    else
        file += bold ? (italic ? QStringLiteral("-BoldItalic.ttf") : QStringLiteral("-Bold.ttf"))
                     : (italic ? QStringLiteral("-Italic.ttf") : QStringLiteral("-Regular.ttf"));
    if (done.contains(file)) return;
    done.insert(file);
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/") + file);
}
} // namespace

void registerLabFonts() {
    static bool done = false;
    if (done) return;
    done = true;
    for (const Face& face : faces())
        QFont::insertSubstitution(face.family, face.embedded);
}

QFont font(const QString& family, int pixelSize, bool bold, bool italic) {
    auto it = faces().constFind(family);
    const bool known = it != faces().constEnd();
    const QString face = known ? QString::fromLatin1(it->embedded) : family;
    bold = bold || (known && it->forceBold);
    if (known) {
        // Regular and bold together: a font made regular may be set bold later.
        registerFaceFile(face, false, italic);
        registerFaceFile(face, true, italic);
    }
    QFont f(face);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setItalic(italic);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QFont defaultFont() { return font("MS Sans Serif", 11); }

} // namespace lab
