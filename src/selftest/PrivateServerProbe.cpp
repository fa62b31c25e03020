/*
 * Prints the private servers of a place in two ways: first as the app's own services read them,
 * then as two web endpoints answer. Both use the main account's cookie, and without one nothing is
 * requested. If the first part gets no result it prints nothing, and the endpoints are still
 * asked.
 */
#include "selftest/PrivateServerProbe.h"

#include "core/Async.h"
#include "roblox/web/RobloxWire.h"
#include "selftest/Report.h"

using namespace Qt::StringLiterals;

namespace SelfTest {
namespace {

constexpr qsizetype mostEntries = 20;
constexpr qsizetype mostBodyBytes = 200;

// Numbers and text come out as they are, while null, objects and lists are reduced to their shape.
// The undefined case has its own mark, so an absent field shows as "-" and can be told from a null
// one.
QString plain(const LenientJson &json)
{
    if (json.value().isUndefined())
        return "-";
    if (const auto whole = json.integer())
        return QString::number(*whole);
    if (json.value().isNull() || json.isObject() || json.isList())
        return RobloxShareLinks::shape(json.value());
    return json.value().toVariant().toString();
}

void describe(const QUrl &url, const HttpResponse &response)
{
    const LenientJson json = response.json();
    const LenientJson data = json["data"];
    // -1 items means that "data" isn't a list, 0 that the list is empty.
    print(url.toString(QUrl::RemoveQuery)
          + u" → %1 items: %2"_s.arg(response.status).arg(data.isList() ? data.list().size() : -1));
    // Without a JSON value, the first 200 bytes of the body stand in for the shape.
    print("  shape: "
          + (json.value().isUndefined() ? QString::fromUtf8(response.body.left(mostBodyBytes))
                                        : RobloxShareLinks::shape(json.value())));
    for (const LenientJson &entry : RobloxWire::objects(data).mid(0, mostEntries)) {
        // The access code is reported only as present or absent. "parsed" tells whether the app's
        // own parser accepts the entry.
        print(u"  place: %1 universe: %2 accessCode: %3 parsed: %4"_s.arg(
            plain(entry["placeId"]), plain(entry["universeId"]), entry["accessCode"].text() ? u"yes"_s : u"no"_s,
            RobloxPrivateServers::privateServer(entry) ? u"true"_s : u"false"_s));
    }
}

Task<> describeGamePage(RobloxWeb &web, qint64 placeId, QString cookie)
{
    const auto details = co_await web.games.details(placeId, {});
    if (!details)
        co_return;
    const auto servers =
        co_await orNothing(web.privateServers.privateServers(placeId, details->universeId, cookie, {}));
    if (!servers)
        co_return;
    QStringList places;
    for (const RobloxPrivateServer &server : *servers)
        places << QString::number(server.placeId);
    // Servers on places 1, 1 and 2 print as "3 private servers on places [1, 2]".
    places.removeDuplicates();
    print(u"game page would show: %1 private servers on places [%2]"_s.arg(servers->size()).arg(places.join(", ")));
}

} // namespace

Task<> probePrivateServers(Setup &setup, qint64 placeId)
{
    const auto cookie = co_await setup.cookie(setup.main);
    if (!cookie) {
        print("no main account");
        co_return;
    }
    co_await describeGamePage(setup.web, placeId, *cookie);

    // The second path doesn't name the place, so its entries needn't belong to the one asked
    // about.
    const QStringList paths{u"/v1/games/%1/private-servers?limit=100"_s.arg(placeId),
                            "/v1/private-servers/my-private-servers?privateServersTab=1&itemsPerPage=100"};
    for (const QString &path : paths) {
        const QUrl url = setup.endpoints.url(Service::RobloxGames, path);
        const auto response = co_await orNothing(setup.web.auth.get(url, *cookie, {}));
        if (response)
            describe(url, *response);
        else
            print("request failed");
    }
}

} // namespace SelfTest
