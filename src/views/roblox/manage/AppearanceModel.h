#pragma once

#include "views/roblox/manage/ManageRows.h"
#include "views/roblox/manage/ManageTab.h"
#include "views/theme/Rows.h"

/// What the account wears, and the ways to change it.
class AppearanceModel : public ManageTab {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by ManageAccountModel")
    Q_PROPERTY(Rows *items READ items CONSTANT)
    Q_PROPERTY(Rows *outfits READ outfits CONSTANT)
    /// The accounts whose look can be copied.
    Q_PROPERTY(Rows *others READ others CONSTANT)
    /// Once the look has been loaded, and the outfits.
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    Q_PROPERTY(bool outfitsLoaded MEMBER m_outfitsLoaded NOTIFY changed)
    Q_PROPERTY(QString type READ type NOTIFY changed)
    Q_PROPERTY(QUrl picture MEMBER m_picture NOTIFY changed)
    Q_PROPERTY(bool busy MEMBER m_busy NOTIFY changed)

public:
    using ManageTab::ManageTab;

    Rows *items() { return &m_itemRows; }
    Rows *outfits() { return &m_outfitRows; }
    Rows *others() { return &m_otherRows; }
    bool loaded() const { return m_loaded; }
    QString type() const { return m_look.type; }

    Q_INVOKABLE void setType(const QString &type);
    Q_INVOKABLE void takeOff(const QString &key);
    Q_INVOKABLE void wear(const QString &key);
    Q_INVOKABLE void copyFrom(const QString &key);

private:
    /// Given the cookie, changes the look and yields what to tell the user.
    using Change = std::function<Task<QString>(QString)>;

    Task<> load(CancelToken cancel) override;
    void updateRows() override;
    RobloxAvatar &avatar() const { return services().web.avatar; }

    Task<> change(Change operation);
    Task<QString> runSetType(QString type, QString cookie);
    Task<QString> runTakeOff(RobloxAvatar::Item item, QList<qint64> worn, QString cookie);
    Task<QString> runWear(RobloxAvatar::Outfit outfit, QString cookie);
    Task<QString> runCopy(qint64 userId, QString title, QString cookie);

    RobloxAvatar::Look m_look;
    bool m_loaded = false;
    RobloxLookups::Pictures m_icons;
    QUrl m_picture;
    QList<RobloxAvatar::Outfit> m_outfits;
    bool m_outfitsLoaded = false;
    bool m_busy = false;
    RowModel<LookEntry> m_itemRows{this};
    RowModel<LookEntry> m_outfitRows{this};
    RowModel<PersonEntry> m_otherRows{this};
};
