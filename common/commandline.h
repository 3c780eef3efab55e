#pragma once
#include <QCommandLineParser>
#include <QString>
#include <optional>

// The command line both programs share: --help, --version, and a refusal of
// anything else (exit code 2), before any window or display is touched, so
// `isuplab --version` answers on a text console too.
//
// A program adds its own options to `parser` before the call and reads them
// from it afterwards:
//
//     QCommandLineParser parser;
//     const QCommandLineOption journal(u"journal"_s, u"..."_s);
//     parser.addOption(journal);
//     if (auto code = lab::parseCommandLine(argc, argv, parser, u"isuplab"_s, u"..."_s))
//         return *code;
//     ... parser.isSet(journal) ...
//
// Qt's own options (-platform, -style, -reverse, ...) are let through for the
// application object, which takes them out of argv itself.
namespace lab {

// Returns the exit code when the program is to end now (0 after --help or
// --version, 2 after an unknown option or an unexpected argument), nothing
// when it is to start.
std::optional<int> parseCommandLine(int argc, char** argv, QCommandLineParser& parser,
                                    const QString& name, const QString& description);

} // namespace lab
