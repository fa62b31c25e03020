#pragma once

#include "minecraft/mods/MinecraftMods.h"
#include "views/theme/Rows.h"

struct HitEntry {
    Q_GADGET
    Q_PROPERTY(QString projectId MEMBER projectId)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString author MEMBER author)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QString downloads MEMBER downloads)
    Q_PROPERTY(QUrl icon MEMBER icon)
    Q_PROPERTY(bool installed MEMBER installed)
    Q_PROPERTY(bool busy MEMBER busy)

public:
    QString projectId;
    QString title;
    QString author;
    QString description;
    QString downloads;
    QUrl icon;
    bool installed = false;
    bool busy = false;
};

/// Searches the catalogue for mods that fit the mod manager's instance.
class ModBrowserModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("MinecraftModsViews makes it")
    Q_PROPERTY(Rows *rows READ rows CONSTANT)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY changed)
    Q_PROPERTY(QString placeholder READ placeholder NOTIFY changed)
    Q_PROPERTY(bool loading MEMBER m_loading NOTIFY changed)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY changed)
    Q_PROPERTY(QString failed MEMBER m_failed NOTIFY changed)

public:
    ModBrowserModel(MinecraftMods &mods, Modrinth &modrinth, Clock &clock, QObject *parent);

    Rows *rows() { return &m_rows; }
    QString query() const { return m_query; }
    void setQuery(const QString &query);
    QString placeholder() const;
    bool hasMore() const { return m_received < m_total; }

    Q_INVOKABLE void loadMore();
    /// Asks again for what the field holds, at once.
    Q_INVOKABLE void retry();
    /// The install runs on when the page is left.
    Q_INVOKABLE void install(const QString &projectId);

signals:
    void changed();

private:
    struct Search {
        QString query;
        ModTarget target;

        bool operator==(const Search &) const = default;
    };

    /// What the field and the instance ask for.
    Search wanted() const;
    void followManager();
    Task<> searchAfresh(CancelToken cancel);
    Task<> fetch(Search search, qsizetype offset, CancelToken cancel);
    void refresh();

    MinecraftMods &m_mods;
    Modrinth &m_modrinth;
    Clock &m_clock;
    MCInstance m_instance;
    QString m_query;
    /// The search that the hits belong to. While one that failed is in the field, it has none.
    Search m_shown;
    QList<ModrinthHit> m_hits;
    /// With any that a later page repeated, because the ranking moved between two requests.
    qsizetype m_received = 0;
    qint64 m_total = 0;
    bool m_loading = false;
    QString m_failed;
    RowModel<HitEntry> m_rows;
    Latest m_search;
};
