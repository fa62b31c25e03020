#pragma once

#include "roblox/web/RobloxFriends.h"

/// A friend request, a friend, or one of the user's own accounts.
struct PersonEntry {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QUrl avatar MEMBER avatar)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString subtitle MEMBER subtitle)
    Q_PROPERTY(QString tag MEMBER tag)
    Q_PROPERTY(QString link MEMBER link)

public:
    /// Its key is the user id.
    static PersonEntry of(const RobloxFriends::Request &user, const QSet<qint64> &ownUserIds, const QDateTime &now);

    QString key;
    QUrl avatar;
    QString name;
    QString title;
    QString subtitle;
    QString tag;
    /// For an own account, how its friendship stands: "running", "done", "possible", or empty for none of those.
    QString link;
};

/// A worn item or a saved outfit.
struct LookEntry {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(QUrl picture MEMBER picture)

public:
    QString key;
    QString name;
    QString type;
    QUrl picture;
};

/// The record whose id is a row's key.
template <typename Record>
std::optional<Record> recordWithKey(const QList<Record> &records, const QString &key)
{
    const auto found = std::ranges::find(records, key.toLongLong(), &Record::id);
    return found == records.end() ? std::nullopt : std::optional(*found);
}
