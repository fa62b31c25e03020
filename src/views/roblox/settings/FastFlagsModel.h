/*
 * Exposes the flag store to QML as properties and invokable edits. Presets, switches and the flag
 * list are read from the store at each call, while the model itself keeps just the search text and
 * the rows in sight. Edits go straight to the store, and its signal brings them back as changed().
 */
#pragma once

#include "platform/Wording.h"
#include "roblox/client/FastFlagStore.h"
#include "views/roblox/settings/RowWindow.h"

/// The FastFlags editor. A preset's number is given as text, which is empty for "Default".
class FastFlagsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("RobloxSettingsViews makes it")
    Q_PROPERTY(QString fpsCap READ fpsCap WRITE setFpsCap NOTIFY changed)
    Q_PROPERTY(QString msaa READ msaa WRITE setMsaa NOTIFY changed)
    Q_PROPERTY(QString textureQuality READ textureQuality WRITE setTextureQuality NOTIFY changed)
    Q_PROPERTY(bool noShadows READ noShadows WRITE setNoShadows NOTIFY changed)
    Q_PROPERTY(bool noGrass READ noGrass WRITE setNoGrass NOTIFY changed)
    Q_PROPERTY(QString shadowsHelp READ shadowsHelp CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY changed)
    Q_PROPERTY(bool showsSearch READ showsSearch NOTIFY changed)
    Q_PROPERTY(RowWindow *visibleKeys READ visibleKeys CONSTANT)

public:
    // The store is kept by reference and also captured by the list's detail callback, so it must
    // outlive the model.
    FastFlagsModel(FastFlagStore &store, QObject *parent);

    QString fpsCap() const;
    void setFpsCap(const QString &fps);
    QString msaa() const;
    void setMsaa(const QString &samples);
    QString textureQuality() const;
    void setTextureQuality(const QString &quality);
    bool noShadows() const { return m_store.noShadows(); }
    void setNoShadows(bool on) { m_store.setNoShadows(on); }
    bool noGrass() const { return m_store.noGrass(); }
    void setNoGrass(bool on) { m_store.setNoGrass(on); }
    static QString shadowsHelp() { return platform::wording().disableShadowsHelp; }

    // All flags, whether or not they match the search; the list's own total counts the matches.
    int count() const { return int(m_store.flags().size()); }
    QString search() const { return m_search; }
    void setSearch(const QString &search);
    bool showsSearch() const;
    /// The names that match the search, each with its value as the detail.
    RowWindow *visibleKeys() { return &m_visibleKeys; }

    // Looks at the text alone and not at the store, so a name that is already set passes too.
    Q_INVOKABLE static bool canAdd(const QString &name);
    Q_INVOKABLE void add(const QString &name, const QString &value) { m_store.set(name, value); }
    // Takes the key as the list shows it. Editing and removing share setExactly(), and differ in
    // whether a value or nullopt is passed.
    Q_INVOKABLE void edit(const QString &key, const QString &value) { m_store.setExactly(key, value); }
    Q_INVOKABLE void remove(const QString &key) { m_store.setExactly(key, std::nullopt); }
    Q_INVOKABLE void removeAll() { m_store.clear(); }
    /// False when the text is no JSON object.
    Q_INVOKABLE bool importJSON(const QString &text);
    // Exports the whole store, whatever the search hides at the moment.
    Q_INVOKABLE void copyJSON() const;

signals:
    // Notifies for every property that isn't constant, so one change in the store makes the page
    // read them all again.
    void changed();

private:
    // Must run after a change to either the flags or the search, since the rows depend on both.
    void refresh();

    FastFlagStore &m_store;
    QString m_search;
    RowWindow m_visibleKeys;
};
