#pragma once

#include "support/Figures.h"

/// Opening the friends tab with 1,000 loaded friends, against 20.
void measureFriendsTab(Figures &figures);
