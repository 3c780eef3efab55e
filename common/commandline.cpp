#include "commandline.h"
#include "labversion.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

namespace lab {
namespace {

// The options QGuiApplication and QApplication read from the command line
// (their documentation's list). They are parsed as single-dash words, as Qt
// writes them; those followed by a value take one.
struct QtOption {
    const char* name;
    bool takesValue;
};
constexpr QtOption kQtOptions[] = {
    {"platform", true},      {"platformpluginpath", true}, {"platformtheme", true},
    {"plugin", true},        {"qwindowgeometry", true},    {"qwindowicon", true},
    {"qwindowtitle", true},  {"reverse", false},           {"session", true},
    {"style", true},         {"stylesheet", true},         {"widgetcount", false},
    {"display", true},       {"geometry", true},           {"title", true},
    {"nograb", false},       {"dograb", false},            {"sync", false},
};

void print(FILE* out, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), out);
    std::fflush(out);
}

} // namespace

std::optional<int> parseCommandLine(int argc, char** argv, QCommandLineParser& parser,
                                    const QString& name, const QString& description) {
    QCoreApplication::setApplicationName(name);
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kVersion));
    parser.setApplicationDescription(description);
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    for (const QtOption& q : kQtOptions) {
        QCommandLineOption o(QString::fromLatin1(q.name));
        if (q.takesValue) o.setValueName(QStringLiteral("value"));
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(o);
    }

    QStringList args;
    for (int i = 0; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    const bool parsed = parser.parse(args);
    QString error = parsed ? QString() : parser.errorText();
    if (parsed && !parser.positionalArguments().isEmpty())
        error = QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first());

    if (!error.isEmpty()) {
        print(stderr, QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n").arg(name, error));
        return 2;
    }
    if (parser.isSet(version)) {
        print(stdout, QStringLiteral("%1 %2\n").arg(name, QString::fromLatin1(kVersion)));
        return 0;
    }
    // --help-all (added by addHelpOption) would list Qt's options, which are
    // hidden here: it answers as --help does rather than start the program.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        // The help text names the program as it was called; it asks the
        // application object for that, so one lives for this moment only.
        int n = argc;
        QCoreApplication core(n, argv);
        print(stdout, parser.helpText());
        return 0;
    }
    return std::nullopt;
}

} // namespace lab
