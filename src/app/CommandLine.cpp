#include "app/CommandLine.h"

#include <QHash>

namespace {

/// Those that Qt reads itself, with one dash or two, and whether each takes the next argument as its value.
const QHash<QString, bool> qtOptions{
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"geometry", true},
    {"qwindowtitle", true},
    {"title", true},
    {"qwindowicon", true},
    {"icon", true},
    {"session", true},
    {"display", true},
    {"name", true},
    {"visual", true},
    {"reverse", false},
    {"testability", false},
    {"nograb", false},
    {"dograb", false},
    {"sync", false},
};

/// Qt's options that carry their value after "=".
const QStringList qtJoinedOptions{"qmljsdebugger=", "device="};

bool isJoinedQtOption(const QString &name)
{
    return std::ranges::any_of(qtJoinedOptions, [&](const QString &option) { return name.startsWith(option); });
}

/// A value may start with a minus too, as the offsets of a geometry do ("-0+0").
bool isOption(const QString &argument)
{
    return argument.size() > 1 && argument.startsWith('-') && !argument[1].isDigit();
}

} // namespace

namespace CommandLine {

const char usage[] = "usage: oryn [roblox://…]\n"
                     "       oryn --self-test\n"
                     "       oryn --private-servers PLACE\n"
                     "       oryn --render-icon FILE\n"
                     "       oryn --render-mark color|white|black|auto FILE\n";

bool asksForUsage(const QStringList &arguments)
{
    return arguments.contains("--help") || arguments.contains("-h");
}

std::optional<QString> fault(const QStringList &arguments)
{
    if (arguments.contains("--render-mark"))
        return "--render-mark needs a style (color, white, black or auto) and a file.";
    if (arguments.contains("--render-icon"))
        return "--render-icon needs a file.";
    if (arguments.contains("--private-servers"))
        return "--private-servers needs a place id.";
    for (qsizetype index = 0; index < arguments.size(); ++index) {
        const QString &argument = arguments[index];
        if (!argument.startsWith('-') || argument == "-")
            continue;
        const QString name = argument.mid(argument.startsWith("--") ? 2 : 1);
        if (const auto option = qtOptions.constFind(name); option != qtOptions.cend()) {
            // Qt takes whatever follows as the value, and without one it starts as if the option weren't there. Either
            // way it ends in an abort when it can't reach the display or load the platform that it was left with.
            if (*option && (index + 1 == arguments.size() || isOption(arguments[index + 1])))
                return argument + " needs a value.";
            index += *option ? 1 : 0;
            continue;
        }
        // macOS names the process this way when it starts an application from the Finder.
        if (!isJoinedQtOption(name) && !argument.startsWith("-psn_"))
            return "unknown option " + argument;
    }
    return std::nullopt;
}

} // namespace CommandLine
