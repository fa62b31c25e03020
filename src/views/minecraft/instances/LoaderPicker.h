#pragma once

#include "minecraft/install/MinecraftInstaller.h"
#include "minecraft/meta/MCInstance.h"

#include <QtQml/qqmlregistration.h>

/// The instance editor's choice of a mod loader and of its version, for whichever game version is chosen.
class LoaderPicker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The instance editor owns it")
    Q_PROPERTY(QStringList kinds READ kinds CONSTANT)
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY changed)
    Q_PROPERTY(QVariantList options READ options NOTIFY changed)
    Q_PROPERTY(QString version READ version WRITE setVersion NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(QString warning READ warning NOTIFY changed)

public:
    /// `stored` is the instance being edited.
    LoaderPicker(MinecraftInstaller &installer, std::optional<MCInstance> stored);

    void setGame(const QString &game);

    /// By their labels, "Vanilla" first.
    static QStringList kinds();
    QString kind() const;
    /// Choosing the same kind again repeats a request that failed.
    void setKind(const QString &label);
    QVariantList options() const;
    /// Empty while none is known to fit. Without a list, only the stored one is, for the stored game and loader.
    QString version() const;
    void setVersion(const QString &version);
    bool loading() const { return m_kind && !m_offers && !m_failure; }
    QString warning() const;

    bool isComplete() const { return !m_kind || !version().isEmpty(); }
    std::optional<MCLoader> loader() const;

signals:
    void changed();

private:
    struct Offer {
        QString version;
        QString label;
        bool isPreferred = false;
    };

    QString storedVersion() const;
    Task<> loadLoaders(CancelToken cancel);
    Task<QList<Offer>> fetch(CancelToken cancel);

    MinecraftInstaller &m_installer;
    std::optional<MCInstance> m_stored;
    QString m_game;
    std::optional<MCLoader::Kind> m_kind;
    QString m_picked;
    std::optional<QList<Offer>> m_offers;
    std::optional<QString> m_failure;
    Latest m_loading;
};
