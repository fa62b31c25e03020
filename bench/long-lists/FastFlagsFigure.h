#pragma once

#include "support/Figures.h"

/// Opening the FastFlags editor with 5,000 flags, against 20.
void measureFastFlagsEditor(Figures &figures);
