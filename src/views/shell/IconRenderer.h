#pragma once

#include <QStringList>
#include <optional>

namespace IconRenderer {

/// Carries out "--render-mark STYLE PATH" or "--render-icon PATH" and gives the exit status; nothing when the arguments
/// ask for neither. Needs no application object and so no display.
std::optional<int> runIfRequested(const QStringList &arguments);

} // namespace IconRenderer
