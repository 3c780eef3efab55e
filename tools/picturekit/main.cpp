// picturekit [--list] [--out ROOT] [SET-or-FILE-substring ...]
//
// Renders the registered pictures (those whose "set/file" contains one of the
// given substrings, all of them without any) into ROOT/<set>/<file>. ROOT is
// the source tree the program was built from unless --out names another.
#include "labfonts.h"
#include "picturekit.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>
#include <cstdio>

#ifndef PK_SOURCE_ROOT
// Without a definition from the build, pictures go below the current directory.
#define PK_SOURCE_ROOT "."
#endif

namespace {

void usage(const char* self) {
    std::fprintf(stderr, "usage: %s [--list] [--out ROOT] [SET-or-FILE-substring ...]\n", self);
}

// The same name serves as filter target, sort key, list entry and path below the output root.
QString nameOf(const pk::Picture& p) { return QString::fromUtf8(p.set) + '/' + QString::fromUtf8(p.file); }

} // namespace

// The exit code is 0 after success, a listing or a help request, 1 when nothing matches or a
// picture fails, and 2 for an unknown option.
int main(int argc, char** argv) {
    // Qt picks its platform plugin while the application object is built, so the default must be
    // set before that; a value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    lab::registerLabFonts();

    bool list = false;
    QString root = QString::fromUtf8(PK_SOURCE_ROOT);
    QStringList filters;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == "--list") list = true;
        else if (args[i] == "--out" && i + 1 < args.size()) root = args[++i];
        else if (args[i] == "--help" || args[i] == "-h") {
            usage(argv[0]);
            return 0;
        } else if (args[i].startsWith("--")) {
            // A trailing --out with no directory after it also ends here, because its own branch
            // needs a following argument.
            usage(argv[0]);
            return 2;
        } else filters << args[i];
    }

    QVector<pk::Picture> chosen;
    for (const pk::Picture& p : pk::pictures()) {
        const QString name = nameOf(p);
        bool take = filters.isEmpty();
        // One matching substring is enough, and the comparison is case-sensitive.
        for (const QString& f : filters) take = take || name.contains(f);
        if (take) chosen.append(p);
    }
    if (chosen.isEmpty()) {
        std::fprintf(stderr, "no picture matches\n");
        return 1;
    }
    // Sorting by name makes the output independent of the order of registration.
    std::sort(chosen.begin(), chosen.end(), [](const pk::Picture& a, const pk::Picture& b) {
        return nameOf(a) < nameOf(b);
    });

    if (list) {
        for (const pk::Picture& p : chosen) std::printf("%s %dx%d\n", qPrintable(nameOf(p)), p.width, p.height);
        return 0;
    }

    bool ok = true;
    for (const pk::Picture& p : chosen) {
        const QImage img = pk::render(p);
        const QString path = QDir(root).filePath(nameOf(p));
        // A draw function can reach the image itself through Canvas::image(), so the size is
        // checked afterwards; a mismatch is not saved, and the loop goes on with the next picture.
        if (img.width() != p.width || img.height() != p.height) {
            std::fprintf(stderr, "%s: drawn %dx%d, declared %dx%d\n", qPrintable(nameOf(p)), img.width(),
                         img.height(), p.width, p.height);
            ok = false;
            continue;
        }
        QDir().mkpath(QFileInfo(path).absolutePath());
        const QString suffix = QFileInfo(path).suffix().toLower();
        const char* format = suffix == "jpg" || suffix == "jpeg" ? "JPG" : "PNG";
        if (!img.save(path, format, p.quality)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
