/*
 * Serves avatar calls from the looks kept in the shared state: the caller's own look, any user's
 * look or outfit list, and the contents of one outfit. Every route goes through routeSignedIn,
 * which hands over the signed-in user by reference, so a change written there shows in the next
 * read. document() renders a user's look and an outfit's alike, so both answers have the same
 * form.
 */
#include "standins/roblox/RobloxRoutes.h"

using namespace RobloxRoutes;
using User = RobloxState::User;

namespace {

Reply document(const RobloxState &roblox, const RobloxState::Look &look)
{
    QJsonArray assets;
    for (const qint64 id : look.assets) {
        // An id that has no stored asset still gets a name and a type: 7 becomes "Asset 7", a
        // "Hat".
        const auto asset = roblox.assets.value(id, {.name = "Asset " + QString::number(id), .type = "Hat"});
        assets.append(QJsonObject{{"id", id}, {"name", asset.name}, {"assetType", QJsonObject{{"name", asset.type}}}});
    }
    return Reply::json(QJsonObject{
        {"playerAvatarType", look.type}, {"assets", assets}, {"bodyColors", look.bodyColors}, {"scales", look.scales}});
}

Reply wear(User &caller, const LenientJson &assetIds)
{
    if (!assetIds.isList())
        return refusal(400, "Invalid assetIds.");
    QJsonArray refused;
    // The request replaces what is worn, so an empty list takes everything off. Unowned ids are
    // reported, but the rest are worn all the same: if 5 is unowned, [3, 5] wears 3 and answers
    // invalidAssetIds [5] with success false.
    caller.look.assets.clear();
    for (const qint64 id : idsIn(assetIds)) {
        if (caller.unownedAssets.contains(id))
            refused.append(id);
        else
            caller.look.assets.append(id);
    }
    return Reply::json(QJsonObject{{"invalidAssetIds", refused}, {"success", refused.isEmpty()}});
}

Reply change(User &caller, const ServedRequest &request)
{
    const QString what = request.wildcards.first();
    const LenientJson body = request.json();
    if (what == "set-wearing-assets")
        return wear(caller, body["assetIds"]);
    if (what == "set-player-avatar-type") {
        const QString type = body["playerAvatarType"].text().value_or("");
        if (type != "R6" && type != "R15")
            return refusal(400, "Invalid playerAvatarType.");
        caller.look.type = type;
    } else if (what == "set-body-colors") {
        caller.look.bodyColors = body.value().toObject();
    } else if (what == "set-scales") {
        caller.look.scales = body.value().toObject();
    } else if (what == "redraw-thumbnail") {
        // The number is part of the head picture's address, so raising it gives the user a new
        // address.
        ++caller.pictureVersion;
    } else {
        return {.status = 404};
    }
    return done();
}

} // namespace

void RobloxRoutes::avatar(RobloxStandIn &roblox)
{
    const auto route = std::bind_front(&RobloxStandIn::routeSignedIn, &roblox, Service::RobloxAvatar);
    route("GET", "/v1/avatar",
          [&](const User &caller, const ServedRequest &) { return document(roblox, caller.look); });
    route("POST", "/v1/avatar/*", change);
    // The user is looked up before the last wildcard is read, so an unknown user gets a 400
    // whatever follows the id.
    route("GET", "/v1/users/*/*", [&](const User &, const ServedRequest &request) {
        if (!roblox.users.contains(idIn(request)))
            return refusal(400, "The specified user does not exist.");
        const User &user = roblox.user(idIn(request));
        if (request.wildcards.last() == "avatar")
            return document(roblox, user.look);
        if (request.wildcards.last() != "outfits")
            return Reply{.status = 404};
        QJsonArray entries;
        for (const RobloxState::Outfit &outfit : user.outfits)
            entries.append(QJsonObject{{"id", outfit.id}, {"name", outfit.name}});
        return page(entries, request, "itemsPerPage");
    });
    route("GET", "/v1/outfits/*/details", [&](const User &, const ServedRequest &request) {
        // The path names no owner, so the outfits of all users are searched and the first match
        // answers.
        for (const auto &[id, user] : roblox.users) {
            const auto outfit = std::ranges::find(user.outfits, idIn(request), &RobloxState::Outfit::id);
            if (outfit != user.outfits.end())
                return document(roblox, outfit->look);
        }
        return refusal(404, "The specified outfit does not exist.");
    });
}
