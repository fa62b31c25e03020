/*
 * Stores two Minecraft accounts through the world's services, one from a refreshed Microsoft
 * session and one from an offline one.
 */
#include "standins/world/DemoSeed.h"
#include "standins/world/World.h"
#include "support/Await.h"

void DemoSeed::minecraftPlayers(World &world)
{
    AppServices &services = world.services();
    services.settings.set(MicrosoftIdentity::clientIDKey, MicrosoftStandIn::clientId);

    // This session starts with just a refresh token, so it is refreshed before an account is made
    // from it.
    const MCSession lapsed{.kind = MCSession::Kind::Msa, .refreshToken = world.microsoft.enroll({"JuniperFox"})};
    for (const MCSession &session :
         {awaited(services.minecraftAuth.refreshed(lapsed, {})), MCSession::offline("Pebble")})
        world.addAccount(services.minecraftProvider.account(session), session.toSecret());
    world.microsoft.approveEventually({"CopperMoth"});
}
