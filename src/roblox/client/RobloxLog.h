#pragma once

#include <QDateTime>
#include <QStringList>
#include <functional>
#include <optional>
#include <variant>

/// The one reader of the Roblox client's player logs. It keeps no state, so any thread may call; whatever takes a path
/// blocks and belongs on a worker thread.
namespace RobloxLog {

struct PrivateLink {
    qint64 placeId;
    QString code;
    bool operator==(const PrivateLink &) const = default;
};
struct PrivateAccess {
    qint64 placeId;
    QString accessCode;
    bool operator==(const PrivateAccess &) const = default;
};
struct Join {
    QString jobId;
    qint64 placeId;
    bool operator==(const Join &) const = default;
};
struct ServerIP {
    QString address;
    bool operator==(const ServerIP &) const = default;
};
/// The join has finished loading for the user who is signed in to this client.
struct Loaded {
    QString userId;
    bool operator==(const Loaded &) const = default;
};
struct DisconnectReason {
    qint64 code;
    bool operator==(const DisconnectReason &) const = default;
};
struct KickMessage {
    QString text;
    bool operator==(const KickMessage &) const = default;
};
/// 267 when kicked, 273 when the user joined from another device, else 277.
struct LostConnection {
    qint64 code;
    bool operator==(const LostConnection &) const = default;
};
struct ClientDisconnect {
    bool operator==(const ClientDisconnect &) const = default;
};

using Event = std::variant<PrivateLink, PrivateAccess, Join, ServerIP, Loaded, DisconnectReason, KickMessage,
                           LostConnection, ClientDisconnect>;

/// Only a line that holds one of these can yield an event.
const QByteArrayList &markers();

/// In the order of `Event`'s alternatives. A game writes its own kick message, so nothing in one counts as an event.
QList<Event> events(const QString &line);
/// The digits after the line's first "userid:", unless a game wrote them.
std::optional<QString> user(const QString &line);
/// The time that the line begins with.
std::optional<QDateTime> stamp(const QString &line);

struct File {
    QString path;
    QDateTime modified;
    qint64 size = 0;
};

bool isPlayerLog(const QString &fileName);
/// The player logs directly in `folder`, newest first; with `writtenAfter`, only those modified later than that.
QList<File> playerLogs(const QString &folder, const std::optional<QDateTime> &writtenAfter = {});

/// What one read found. To follow a log, add `bytesRead` to the offset and hand `remainder` to the next read.
struct Chunk {
    qint64 bytesRead = 0;
    /// The complete lines that hold a marker, in file order.
    QStringList lines;
    /// The unfinished last line.
    QByteArray remainder;
};

/// Nothing when the file can't be opened or has no bytes past `offset`.
std::optional<Chunk> readNew(const QString &path, qint64 offset = 0, const QByteArray &remainder = {});
/// Hands over the lines that `readNew` would collect from the whole log, in constant memory.
void forEachLine(const QString &path, const std::function<void(const QString &line)> &visit);
/// The lines of `bytes` that hold a marker; the others are never decoded.
QStringList relevantLines(QByteArrayView bytes);

/// The user whom the log's client was last signed in as.
std::optional<QString> lastUser(const QString &path);

} // namespace RobloxLog
