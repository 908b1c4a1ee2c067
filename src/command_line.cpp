#include "command_line.h"

#include "ui/common/desktop_language.h"
#include "version.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace kelvor {

namespace {

// What QGuiApplication, QApplication and the X11 platform take from the
// command line themselves.
constexpr const char* ToolkitOptionsWithValue[] = {
    "platform",    "platformpluginpath", "platformtheme", "plugin",    "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "display",   "geometry",
    "style",       "stylesheet",         "name",          "title",     "visual",
    "icon",        "qmljsdebugger",      "dialogs",       "fontengine"};
constexpr const char* ToolkitFlags[] = {"reverse", "widgetcount", "nograb",
                                        "dograb",  "sync",        "testability"};

// Writes `text` to `stream`; gives 0 when all of it got there, else the
// error. A full disk or a closed stream may show only at the flush.
int print(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    errno = 0;
    const bool written = std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream) ==
                         std::size_t(bytes.size());
    int error = errno;
    if (std::fflush(stream) != 0 && error == 0) {
        error = errno;
    }
    if ((!written || std::ferror(stream) != 0) && error == 0) {
        error = EIO;
    }
    return error;
}

// The answer on standard output; when it cannot be written, a word on
// standard error (where that can be written) and a failure.
int answer(const QString& text, const char* what, bool stdoutOpen) {
    const int error = stdoutOpen ? print(stdout, text) : EBADF;
    if (error == 0) {
        return 0;
    }
    std::fprintf(stderr, "kelvor: cannot write the %s: %s\n", what, std::strerror(error));
    return 1;
}

} // namespace

std::optional<int> answerCommandLine(int argc, char* argv[]) {
    if (argc <= 1) {
        return std::nullopt;
    }
    // Looked at before the toolkit opens files of its own: a closed standard
    // output's number would then name one of those.
    const bool stdoutOpen = fcntl(STDOUT_FILENO, F_GETFD) != -1;
    // The usage names the program as the player calls it, not by the path the
    // launcher took to it.
    int coreArgc = 1;
    char programName[] = "kelvor";
    char* coreArgv[] = {programName, nullptr};
    const QCoreApplication core(coreArgc, coreArgv);
    useDesktopLanguage();

    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "Board game for two players sharing one computer."));
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("CommandLine", "Show this help and exit."));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("CommandLine", "Show the version and exit."));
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
        return answer(parser.helpText(), "help", stdoutOpen);
    }
    if (understood && parser.isSet(version)) {
        return answer(QStringLiteral("kelvor %1.%2.%3\n")
                          .arg(VersionMajor)
                          .arg(VersionMinor)
                          .arg(VersionRevision),
                      "version", stdoutOpen);
    }
    const QString problem =
        understood
            //: The game takes no argument; %1 is the one given.
            ? QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.")
                  .arg(parser.positionalArguments().value(0))
            : parser.errorText();
    print(stderr, QStringLiteral("kelvor: %1\n\n%2").arg(problem, parser.helpText()));
    return 1;
}

} // namespace kelvor
