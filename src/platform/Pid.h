#pragma once

#include <QtGlobal>

namespace platform {

using Pid = qint32;

} // namespace platform
