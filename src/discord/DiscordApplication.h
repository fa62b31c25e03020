#pragma once

#include <QString>

/// ORYN_DISCORD_APP_ID from the environment, else from the build. Empty when neither has one.
QString discordApplicationId();
