#pragma once

#include <QStringList>
#include <optional>

namespace CommandLine {

/// The modes, one a line, for standard error.
extern const char usage[];

/// Whether the arguments (without the program's path) ask for the usage, which then goes to standard output.
bool asksForUsage(const QStringList &arguments);

/// Why these arguments (without the program's path) can't start the window, or nothing when they can. Asked once the
/// modes have passed them by: a mode's option that is still there lacks what it needs. Qt's own options and any
/// argument that isn't an option, such as a link, are the window's.
std::optional<QString> fault(const QStringList &arguments);

} // namespace CommandLine
