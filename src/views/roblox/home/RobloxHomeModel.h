#pragma once

#include "views/roblox/home/HomeRows.h"
#include "views/roblox/home/RobloxPageServices.h"

/// The home tab below the main account's card: the visit in progress, friends, and shelves of experiences.
class RobloxHomeModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by RobloxViews")
    /// Empty while nothing is being played; else with `placeId`, `name`, `pictureURL`, `detail` and `invite`.
    Q_PROPERTY(QVariantMap nowPlaying READ nowPlaying NOTIFY nowPlayingChanged)
    Q_PROPERTY(bool showsFriends READ showsFriends NOTIFY friendsChanged)
    Q_PROPERTY(QString friendsTitle READ friendsTitle NOTIFY friendsChanged)
    Q_PROPERTY(QString friendsOwner READ friendsOwner NOTIFY friendsChanged)
    Q_PROPERTY(bool loadingFriends READ loadingFriends NOTIFY friendsChanged)
    Q_PROPERTY(QString friendsError READ friendsError NOTIFY friendsChanged)
    Q_PROPERTY(Rows *friends READ friends CONSTANT)
    Q_PROPERTY(Rows *recent READ recent CONSTANT)
    Q_PROPERTY(Rows *shelves READ shelves CONSTANT)

public:
    RobloxHomeModel(const RobloxPageServices &services, QObject *parent);

    QVariantMap nowPlaying() const;
    bool showsFriends() const { return friendsAccount().has_value(); }
    QString friendsTitle() const;
    QString friendsOwner() const { return friendsAccount().value_or(Account()).title(); }
    bool loadingFriends() const { return m_services.home.friends.loadingFriends(); }
    QString friendsError() const { return m_services.home.friends.friendsError().value_or(QString()); }
    Rows *friends() { return &m_friends; }
    Rows *recent() { return &m_recent; }
    Rows *shelves() { return &m_shelves; }

    Q_INVOKABLE void refreshFriends();

signals:
    void nowPlayingChanged();
    void friendsChanged();

private:
    /// Whose friends and recent games are shown: the main, else the active account, else the first.
    std::optional<Account> friendsAccount() const;

    void followAccounts();
    Task<> loadAccountLists(CancelToken cancel);
    void showFriends();
    void showRecent();
    void showShelves();

    RobloxPageServices m_services;
    RowModel<FriendBubbleRow> m_friends{this};
    RowModel<GameTileRow> m_recent{this};
    /// By shelf key. Those of a shelf that has gone are kept, as its view may not have gone yet.
    std::map<QString, RowModel<GameTileRow>> m_shelfTiles;
    RowModel<ShelfRow> m_shelves{this};
    /// The account that the lists were last asked for; a null id for none.
    std::optional<QUuid> m_followed;
    Latest m_accountLoad;
    CancelSource m_lifetime;
};
