#pragma once

#include "accounts/AccountStore.h"
#include "roblox/home/RobloxGameTile.h"
#include "roblox/web/RobloxFriend.h"
#include "roblox/web/RobloxSession.h"
#include "views/theme/Rows.h"

#include <QColor>

/// The colour of the ring around a user's avatar.
QColor presenceColor(RobloxFriend::Presence presence);

/// An account to choose in a menu or from a row of chips.
struct AccountChoiceRow {
    Q_GADGET
    Q_PROPERTY(QString accountId MEMBER accountId)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QUrl avatarURL MEMBER avatarURL)

public:
    static AccountChoiceRow of(const Account &account);
    /// Every Roblox account, the main first.
    static QList<AccountChoiceRow> all(const AccountStore &accounts);

    QString accountId;
    QString title;
    QUrl avatarURL;
};

/// One experience on a shelf. Its footer is either `note`, or `rating` and `playing`; what is unknown is empty.
struct GameTileRow {
    Q_GADGET
    Q_PROPERTY(QString placeId MEMBER placeId)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QUrl iconURL MEMBER iconURL)
    Q_PROPERTY(QString note MEMBER note)
    Q_PROPERTY(QString rating MEMBER rating)
    Q_PROPERTY(QString playing MEMBER playing)

public:
    static GameTileRow of(const RobloxGameTile &game);
    static GameTileRow of(const RobloxSession &visit, const QDateTime &now);

    QString placeId;
    QString name;
    QUrl iconURL;
    QString note;
    QString rating;
    QString playing;
};

/// Each place once: those that Oryn saw visited, and then those that only Roblox remembers.
QList<GameTileRow> recentTiles(const QList<RobloxSession> &visits, const QList<RobloxGameTile> &remembered,
                               const QDateTime &now);

struct ShelfRow {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(Rows *tiles MEMBER tiles)

public:
    QString key;
    QString title;
    Rows *tiles = nullptr;
};

/// Where to go to be with the friend; nothing unless they are in a game that they don't hide.
std::optional<RobloxJoinTarget> joinTarget(const RobloxFriend &user);

struct FriendBubbleRow {
    Q_GADGET
    Q_PROPERTY(QString userId MEMBER userId)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QUrl avatarURL MEMBER avatarURL)
    Q_PROPERTY(QString location MEMBER location)
    Q_PROPERTY(QString tip MEMBER tip)
    Q_PROPERTY(QColor ringColor MEMBER ringColor)
    Q_PROPERTY(bool offline MEMBER offline)
    Q_PROPERTY(bool joinable MEMBER joinable)

public:
    static FriendBubbleRow of(const RobloxFriend &user);

    QString userId;
    QString name;
    QUrl avatarURL;
    QString location;
    QString tip;
    QColor ringColor;
    bool offline = true;
    bool joinable = false;
};
