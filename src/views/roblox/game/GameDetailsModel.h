/*
 * Holds the loaded details, the summary made from them and the index of the screenshot on show.
 * QML gets the details only through the summary, the count and the picture. Read together, loading
 * and loaded tell three cases apart: still under way, loaded, and ended without details.
 */
#pragma once

#include "views/roblox/game/GamePageServices.h"
#include "views/roblox/game/GameSummary.h"

/// Loads one experience, and keeps the place in its screenshots.
class GameDetailsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("RobloxGameViews makes it")
    Q_PROPERTY(bool loading MEMBER m_loading NOTIFY changed)
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    Q_PROPERTY(GameSummary summary READ summary NOTIFY changed)
    Q_PROPERTY(int shotCount READ shotCount NOTIFY changed)
    Q_PROPERTY(int shot READ shot NOTIFY shotChanged)
    Q_PROPERTY(QUrl picture READ picture NOTIFY shotChanged)

public:
    GameDetailsModel(const GamePageServices &services, qint64 placeId, QObject *parent);

    bool loaded() const { return m_details.has_value(); }
    GameSummary summary() const { return m_summary; }
    // Zero until the details are there, which also keeps showShot() from moving the index early.
    int shotCount() const { return m_details ? int(m_details->thumbnails.size()) : 0; }
    int shot() const { return m_shot; }
    /// The current screenshot, or without any the icon.
    QUrl picture() const;

    /// Wraps around at both ends.
    Q_INVOKABLE void showShot(int index);
    Q_INVOKABLE void openSite() const;
    Q_INVOKABLE void copyLink() const;

signals:
    void changed();
    void shotChanged();

private:
    Task<> load(CancelToken cancel);
    QString link() const;

    GamePageServices m_uses;
    qint64 m_placeId;
    // True from the start, since the constructor begins the load at once. QML reads the member
    // directly, so C++ code that sets it has to emit changed itself.
    bool m_loading = true;
    std::optional<RobloxGameDetails> m_details;
    GameSummary m_summary;
    // Stays 0 while there are no screenshots, and picture() then shows the icon.
    int m_shot = 0;
    // Gives load() its token. As the last member it is destroyed first, before the members that
    // load() writes to.
    CancelSource m_lifetime;
};
