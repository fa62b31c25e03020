#pragma once

#include "views/roblox/game/GamePageServices.h"
#include "views/theme/Rows.h"

struct PublicServerEntry {
    Q_GADGET
    Q_PROPERTY(QString jobId MEMBER jobId)
    Q_PROPERTY(QString shortId MEMBER shortId)
    Q_PROPERTY(QString players MEMBER players)
    Q_PROPERTY(qint64 freePlaces MEMBER freePlaces)
    Q_PROPERTY(bool full MEMBER full)
    Q_PROPERTY(double fill MEMBER fill)
    Q_PROPERTY(QString ping MEMBER ping)
    Q_PROPERTY(QString fps MEMBER fps)

public:
    static PublicServerEntry of(const RobloxServer &server);

    QString jobId;
    QString shortId;
    QString players;
    qint64 freePlaces = 0;
    bool full = false;
    /// From 0 to 1, even for a server that holds more players than it should.
    double fill = 0;
    /// These two are empty when Roblox gives no figure.
    QString ping;
    QString fps;
};

/// The public servers of one place, a page at a time.
class PublicServersModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("RobloxGameViews makes it")
    Q_PROPERTY(Rows *rows READ rows CONSTANT)
    Q_PROPERTY(QStringList sorts READ sorts CONSTANT)
    Q_PROPERTY(QString sort READ sort WRITE setSort NOTIFY changed)
    Q_PROPERTY(bool loading MEMBER m_loading NOTIFY changed)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)

public:
    PublicServersModel(const GamePageServices &services, qint64 placeId, QObject *parent);

    Rows *rows() { return &m_rows; }
    static QStringList sorts();
    QString sort() const { return RobloxGameAPI::label(m_sort); }
    void setSort(const QString &label);
    bool hasMore() const { return m_next && m_rows.count() > 0; }
    /// Empty while there are rows to show instead.
    QString error() const { return m_rows.count() == 0 ? m_error : QString(); }

    Q_INVOKABLE void reload();
    Q_INVOKABLE void loadMore();
    Q_INVOKABLE void copyInviteLink(const QString &jobId) const;

signals:
    void changed();

private:
    /// Without a cursor the page replaces the list.
    Task<> load(std::optional<QString> cursor, CancelToken cancel);

    RobloxWeb &m_web;
    qint64 m_placeId;
    RobloxGameAPI::ServerSort m_sort = RobloxGameAPI::ServerSort::Full;
    std::optional<QString> m_next;
    bool m_loading = false;
    QString m_error;
    RowModel<PublicServerEntry> m_rows;
    Latest m_load;
};
