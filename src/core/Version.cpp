/*
 * Tests each macro's first character, so an empty one gets the fallback.
 */
#include "core/Version.h"

const QString Version::name = *ORYN_VERSION ? ORYN_VERSION : "dev";
const QString Version::build = *ORYN_BUILD_NUMBER ? ORYN_BUILD_NUMBER : "-";
