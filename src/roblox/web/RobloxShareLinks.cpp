#include "roblox/web/RobloxShareLinks.h"

#include "core/Log.h"
#include "core/Text.h"
#include "roblox/web/RobloxWire.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace Qt::StringLiterals;
using namespace RobloxWire;
using Failure = RobloxAuth::Failure;

namespace {

constexpr char noDetails[] = "Roblox didn't return the private server details.";

/// Every object in `json`, itself first, depth first. Each type of link nests its target under other keys.
QList<LenientJson> objectsWithin(const LenientJson &json)
{
    QList<LenientJson> found;
    QList<LenientJson> children = json.list();
    if (json.isObject()) {
        found.append(json);
        for (const QJsonValue value : json.value().toObject())
            children.append(value);
    }
    for (const LenientJson &child : children)
        found.append(objectsWithin(child));
    return found;
}

/// Ids come as numbers in some answers and as texts in others.
std::optional<qint64> integerIn(const LenientJson &json)
{
    if (const auto flag = json.flag())
        return *flag ? 1 : 0;
    const auto text = json.text();
    return text ? Text::integer(*text) : whole(json);
}

std::optional<qint64> firstPlaceId(const QList<LenientJson> &objects)
{
    for (const LenientJson &object : objects) {
        if (const auto placeId = integerIn(object["placeId"]))
            return placeId;
    }
    return std::nullopt;
}

bool speaksOfPrivateServer(const QJsonObject &answer)
{
    return std::ranges::any_of(answer.keys(), [&](const QString &key) {
        return key.contains("privateserver", Qt::CaseInsensitive) && !answer[key].isNull();
    });
}

} // namespace

RobloxShareLinks::RobloxShareLinks(HTTP &http, const Endpoints &endpoints)
    : m_http(http)
    , m_endpoints(endpoints)
    , m_auth(http, endpoints)
{
}

Task<RobloxJoinTarget> RobloxShareLinks::resolveShareLink(QString code, QString type, QString cookie,
                                                          CancelToken cancel)
{
    const QUrl url = m_endpoints.url(Service::RobloxGateway, "/sharelinks/v1/resolve-link");
    const QJsonObject link{{"linkId", code}, {"linkType", type}};
    const LenientJson answer = object(co_await m_auth.send(url, cookie, "POST", link, cancel));
    if (const auto target = co_await shareTarget(answer, cancel))
        co_return *target;
    Log::net.error(u"Share link (%1) not understood; response shape: %2"_s.arg(type, shape(answer.value())));
    throw Failure::badLink("That share link isn't a game or server link.");
}

Task<std::optional<RobloxJoinTarget>> RobloxShareLinks::shareTarget(LenientJson answer, CancelToken cancel)
{
    const QList<LenientJson> all = objectsWithin(answer);
    const auto invite =
        std::ranges::find_if(all, [](const LenientJson &object) { return !textOrEmpty(object["linkCode"]).isEmpty(); });
    if (invite != all.end()) {
        const QString status = (*invite)["status"].text().value_or("valid").toLower();
        if (status != "valid")
            throw Failure::badLink("This private server link is " + status + ". Ask the owner for a new one.");
        auto placeId = co_await placeOf(*invite, cancel);
        if (!placeId)
            placeId = firstPlaceId(all);
        if (!placeId)
            throw Failure::badLink(noDetails);
        co_return RobloxJoinTarget::privateServer(*placeId, textOrEmpty((*invite)["linkCode"]));
    }

    // Going on would send the user to a public server of the same game.
    if (speaksOfPrivateServer(answer.value().toObject())) {
        Log::net.error("Private server share link without a link code; response shape: " + shape(answer.value()));
        throw Failure::badLink(noDetails);
    }
    for (const LenientJson &candidate : all) {
        if (const auto placeId = co_await placeOf(candidate, cancel))
            co_return RobloxJoinTarget::place(*placeId);
    }
    co_return std::nullopt;
}

Task<std::optional<qint64>> RobloxShareLinks::placeOf(LenientJson object, CancelToken cancel)
{
    for (const char *key : {"placeId", "rootPlaceId"}) {
        if (const auto placeId = integerIn(object[key]))
            co_return placeId;
    }
    if (const auto universeId = integerIn(object["universeId"]))
        co_return co_await rootPlace(*universeId, cancel);
    co_return std::nullopt;
}

Task<std::optional<qint64>> RobloxShareLinks::rootPlace(qint64 universeId, CancelToken cancel)
{
    const QUrl url = m_endpoints.url(Service::RobloxGames, "/v1/games?universeIds=" + QString::number(universeId));
    co_return whole(firstEntry(co_await m_http.json(url, cancel))["rootPlaceId"]);
}

QString RobloxShareLinks::shape(const QJsonValue &value)
{
    if (value.isObject()) {
        QStringList members;
        for (const QString &key : value.toObject().keys())
            members.append(key + ": " + shape(value[key]));
        return '{' + members.join(", ") + '}';
    }
    if (value.isArray())
        return value.toArray().isEmpty() ? "[]" : '[' + shape(value[0]) + ']';
    if (value.isNull())
        return "null";
    return value.isString() ? "str" : "num";
}
