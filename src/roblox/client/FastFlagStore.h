#pragma once

#include "core/DataFile.h"
#include "core/Settings.h"
#include "roblox/web/RobloxPaths.h"

#include <QObject>

/// The user's engine flags, and the file inside the Roblox app from which a starting client reads them.
class FastFlagStore : public QObject {
    Q_OBJECT

public:
    /// By name. Numbers and truth values are text too.
    using Flags = QMap<QString, QString>;

    FastFlagStore(const RobloxPaths &paths, Settings &settings);

    const Flags &flags() const { return m_flags; }
    /// Without a value the flag is removed. Like every change of the flags, it is saved at once.
    void set(const QString &name, const std::optional<QString> &value);
    /// Like `set`, but the name isn't trimmed: an imported one keeps its blanks.
    void setExactly(const QString &name, const std::optional<QString> &value);
    void clear();
    /// Merges a pasted JSON object and returns the number of its pairs. Throws `Error`, and has then changed nothing.
    qsizetype importJSON(const QString &text);
    QString exportJSON() const;

    /// Oryn updates the client, and the client's own updater is switched off.
    bool lockVersion() const { return m_lockVersion; }
    void setLockVersion(bool on);
    bool lowGraphicsAlts() const { return m_lowGraphicsAlts; }
    void setLowGraphicsAlts(bool on);
    /// Below 1 there is no cap.
    int altFPS() const { return m_altFPS; }
    void setAltFPS(int fps);

    /// What `apply` lays over the user's flags for an alt.
    Flags altProfile() const;
    /// Writes the client's file. Throws `LauncherError` or `FileError`.
    void apply(bool forAlt) const;

    std::optional<qint64> fpsCap() const;
    void setFpsCap(std::optional<qint64> fps);
    std::optional<qint64> msaa() const;
    void setMsaa(std::optional<qint64> samples);
    std::optional<qint64> textureQuality() const;
    void setTextureQuality(std::optional<qint64> quality);
    bool noShadows() const;
    void setNoShadows(bool on);
    bool noGrass() const;
    void setNoGrass(bool on);

signals:
    /// The presets are views of the flags, so they change with them.
    void flagsChanged();
    /// `lockVersion`, `lowGraphicsAlts` or `altFPS`.
    void settingsChanged();

private:
    void store(Flags flags);

    const RobloxPaths &m_paths;
    Settings &m_settings;
    DataFile m_file;
    Flags m_flags;
    bool m_lockVersion;
    bool m_lowGraphicsAlts;
    int m_altFPS;
};
