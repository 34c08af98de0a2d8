#include "startup/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace quorvane {

namespace {

const QString ProgramName = QStringLiteral("quorvane");

// The command line's texts are in the player's language once a translator is installed.
QString Usage()
{
    return QCoreApplication::translate("CommandLine", "Usage: quorvane [options] [FILE]")
        + QLatin1Char('\n');
}

// The options the toolkit's application object reads from the same command line: they
// are accepted here so that "quorvane -platform offscreen" still works, and not shown.
const char* const ToolkitValueOptions[] = { "platform", "platformpluginpath", "platformtheme",
    "plugin", "qwindowgeometry", "qwindowicon", "qwindowtitle", "session", "display", "geometry",
    "style", "stylesheet", "qmljsdebugger" };
const char* const ToolkitFlagOptions[] = { "reverse", "widgetcount", "nograb", "dograb", "sync" };

void AddHidden(QCommandLineParser& parser, const char* name, bool takesValue)
{
    QCommandLineOption option(QString::fromLatin1(name));
    if (takesValue) option.setValueName(QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
}

// The parser's own usage line names "<executable_name>" while there is no application
// object yet: it is replaced by ours.
QString HelpText(const QCommandLineParser& parser)
{
    const QString text = parser.helpText();
    return Usage() + text.mid(text.indexOf(QLatin1Char('\n')) + 1) + QLatin1Char('\n')
        + QCoreApplication::translate(
            "CommandLine", "The settings and the saved games live in ~/.config/Quorvane/.")
        + QLatin1Char('\n');
}

TCommandLine Failure(const QString& message)
{
    TCommandLine result;
    result.ExitStatus = 2;
    result.Error = ProgramName + QStringLiteral(": ") + message + QLatin1Char('\n') + Usage()
        + QCoreApplication::translate("CommandLine", "Try 'quorvane --help' for more information.")
        + QLatin1Char('\n');
    return result;
}

} // namespace

TCommandLine ParseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    // Single-dash words are whole options, as the toolkit's own "-platform" needs.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate("CommandLine",
        "Quorvane, a chess game: play the computer at one of five levels, a friend\n"
        "at the same board, or watch the computer play both sides."));
    const QCommandLineOption help({ QStringLiteral("h"), QStringLiteral("help") },
        QCoreApplication::translate("CommandLine", "Show this help."));
    const QCommandLineOption version({ QStringLiteral("v"), QStringLiteral("version") },
        QCoreApplication::translate("CommandLine", "Show the version of the game."));
    parser.addOption(help);
    parser.addOption(version);
    // The argument's name as the usage line above writes it.
    const QString file = QCoreApplication::translate("CommandLine", "FILE");
    parser.addPositionalArgument(file,
        QCoreApplication::translate(
            "CommandLine", "A game (.pgn) or a position (.fen) to open at start."),
        QLatin1Char('[') + file + QLatin1Char(']'));
    for (const char* name : ToolkitValueOptions)
        AddHidden(parser, name, true);
    for (const char* name : ToolkitFlagOptions)
        AddHidden(parser, name, false);

    if (!parser.parse(arguments)) {
        QString message = parser.errorText();
        if (!message.isEmpty()) message[0] = message[0].toLower();
        return Failure(message);
    }

    TCommandLine result;
    if (parser.isSet(help)) {
        result.ExitStatus = 0;
        result.Output = HelpText(parser);
    } else if (parser.isSet(version)) {
        result.ExitStatus = 0;
        result.Output
            = ProgramName + QLatin1Char(' ') + QStringLiteral(QUORVANE_VERSION) + QLatin1Char('\n');
    } else if (parser.positionalArguments().size() > 1) {
        return Failure(QCoreApplication::translate("CommandLine", "unexpected argument '%1'.")
                           .arg(parser.positionalArguments().at(1)));
    } else if (!parser.positionalArguments().isEmpty()) {
        result.GameFile = parser.positionalArguments().constFirst();
    }
    return result;
}

QStringList CommandLineArguments(int argc, const char* const* argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace quorvane
