#include "command_line.h"

#include "version.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace kelvor {

namespace {

// What QGuiApplication and QApplication take from the command line themselves.
constexpr const char* ToolkitOptionsWithValue[] = {
    "platform",    "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "display", "geometry",
    "style",       "stylesheet",         "name",          "title",   "visual"};
constexpr const char* ToolkitFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

void print(std::FILE* stream, const QString& text) {
    std::fprintf(stream, "%s", text.toLocal8Bit().constData());
    std::fflush(stream);
}

} // namespace

std::optional<int> answerCommandLine(int argc, char* argv[]) {
    if (argc <= 1) {
        return std::nullopt;
    }
    // The usage names the program as the player calls it, not by the path the
    // launcher took to it.
    int coreArgc = 1;
    char programName[] = "kelvor";
    char* coreArgv[] = {programName, nullptr};
    const QCoreApplication core(coreArgc, coreArgv);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Board game for two players sharing one computer."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    parser.addOption(help);
    parser.addOption(version);
    // The toolkit's own options (a session manager restarts the game with
    // -session, a player may pick -platform or -style) are passed on to it.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const char* name : ToolkitOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : ToolkitFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    QStringList arguments{QString::fromLatin1(programName)};
    for (int i = 1; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    const bool understood = parser.parse(arguments);
    if (understood && parser.positionalArguments().isEmpty() && !parser.isSet(help) &&
        !parser.isSet(version)) {
        return std::nullopt;
    }
    if (understood && parser.isSet(help)) {
        print(stdout, parser.helpText());
        return 0;
    }
    if (understood && parser.isSet(version)) {
        print(stdout, QStringLiteral("kelvor %1.%2.%3\n")
                          .arg(VersionMajor)
                          .arg(VersionMinor)
                          .arg(VersionRevision));
        return 0;
    }
    const QString problem =
        understood
            ? QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().value(0))
            : parser.errorText();
    print(stderr, QStringLiteral("kelvor: %1\n\n%2").arg(problem, parser.helpText()));
    return 1;
}

} // namespace kelvor
