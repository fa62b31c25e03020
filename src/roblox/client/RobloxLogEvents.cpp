#include "roblox/client/RobloxLog.h"

#include "core/Text.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace RobloxLog {

namespace {

constexpr auto privateServerMarker = "joinGamePostPrivateServer"_L1;
constexpr auto joinMarker = "! Joining game"_L1;
constexpr auto addressMarker = "UDMUX Address"_L1;
constexpr auto loadedMarker = "game_join_loadtime"_L1;
constexpr auto reasonMarker = "disconnect reason to"_L1;
constexpr auto kickMarker = "Server Kick Message:"_L1;
constexpr auto disconnectedMarker = "disconnected with reason:"_L1;
constexpr auto lostMarker = "Lost connection with reason"_L1;
constexpr auto clientDisconnectMarker = "Client:Disconnect"_L1;

struct Patterns {
    QRegularExpression link{R"re("placeId":(\d+).*"linkCode":"([^"]+)")re"};
    QRegularExpression access{R"re("placeId":(\d+).*?"accessCode":"([^"]+)")re"};
    QRegularExpression join{R"(! Joining game '([0-9a-fA-F-]+)' place (\d+))"};
    QRegularExpression udmux{R"(UDMUX Address = ([0-9.]+))"};
    QRegularExpression user{R"(userid:(\d+))"};
    QRegularExpression reason{R"(disconnect reason to (\d+))"};
    QRegularExpression kick{R"(Server Kick Message: (.*?)(?:; Metadata:.*)?\r?$)"};
    QRegularExpression stamp{R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)"};
};

const Patterns &patterns()
{
    static const Patterns compiled;
    return compiled;
}

/// The whole text when the marker isn't in it.
QString before(const QString &text, QLatin1StringView marker)
{
    return text.left(text.indexOf(marker));
}

/// A disconnect's reason can repeat the kick message, so it is the game's text too.
QString writtenByClient(const QString &line)
{
    return before(before(before(line, kickMarker), disconnectedMarker), lostMarker);
}

std::optional<QString> firstGroup(const QRegularExpression &pattern, const QString &text)
{
    const auto match = pattern.match(text);
    return match.hasMatch() ? std::optional(match.captured(1)) : std::nullopt;
}

std::optional<Event> privateServer(const QString &text)
{
    const auto link = patterns().link.match(text);
    if (const auto placeId = Text::integer(link.capturedView(1)))
        return PrivateLink{*placeId, link.captured(2)};
    const auto access = patterns().access.match(text);
    if (const auto placeId = Text::integer(access.capturedView(1)))
        return PrivateAccess{*placeId, access.captured(2)};
    return std::nullopt;
}

void appendArrival(QList<Event> &found, const QString &text)
{
    if (const auto event = text.contains(privateServerMarker) ? privateServer(text) : std::nullopt)
        found << *event;
    if (text.contains(joinMarker)) {
        const auto match = patterns().join.match(text);
        if (const auto placeId = Text::integer(match.capturedView(2)))
            found << Join{match.captured(1), *placeId};
    }
    if (const auto address = text.contains(addressMarker) ? firstGroup(patterns().udmux, text) : std::nullopt)
        found << ServerIP{*address};
    if (const auto userId = text.contains(loadedMarker) ? firstGroup(patterns().user, text) : std::nullopt)
        found << Loaded{*userId};
}

void appendDeparture(QList<Event> &found, const QString &line)
{
    const QString text = before(line, kickMarker);
    if (text.contains(reasonMarker)) {
        if (const auto code = Text::integer(patterns().reason.match(text).capturedView(1)))
            found << DisconnectReason{*code};
    }
    if (const auto message = text.size() < line.size() ? firstGroup(patterns().kick, line) : std::nullopt)
        found << KickMessage{Text::withoutBlanks(*message)};
    if (text.contains(disconnectedMarker) || text.contains(lostMarker)) {
        const bool kicked = line.contains("kicked from the game"_L1);
        found << LostConnection{kicked ? 267 : line.contains("another device"_L1) ? 273 : 277};
    }
    if (text.contains(clientDisconnectMarker))
        found << ClientDisconnect{};
}

} // namespace

const QByteArrayList &markers()
{
    static const QByteArrayList all{privateServerMarker.data(), joinMarker.data(),   addressMarker.data(),
                                    loadedMarker.data(),        reasonMarker.data(), kickMarker.data(),
                                    disconnectedMarker.data(),  lostMarker.data(),   clientDisconnectMarker.data()};
    return all;
}

QList<Event> events(const QString &line)
{
    QList<Event> found;
    appendArrival(found, writtenByClient(line));
    appendDeparture(found, line);
    return found;
}

std::optional<QString> user(const QString &line)
{
    return firstGroup(patterns().user, writtenByClient(line));
}

std::optional<QDateTime> stamp(const QString &line)
{
    const QDateTime time = QDateTime::fromString(patterns().stamp.match(line).captured(), Qt::ISODateWithMs);
    return time.isValid() ? std::optional(time) : std::nullopt;
}

} // namespace RobloxLog
