/*
 * Trims whichever value applies, so one made of blanks counts as empty.
 */
#include "discord/DiscordApplication.h"

QString discordApplicationId()
{
    return qEnvironmentVariable("ORYN_DISCORD_APP_ID", ORYN_DISCORD_APP_ID).trimmed();
}
