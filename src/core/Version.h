#pragma once

#include <QString>

namespace Version {
/// "dev" in a build that was given none.
extern const QString name;
/// "-" in a build that was given none.
extern const QString build;
} // namespace Version
