/*
 * Keeps the typed text and the latest answer about a share link, and works out target, state and
 * status from those two on each call. The three properties share one signal, so QML reads them
 * again together.
 */
#pragma once

#include "accounts/AccountStore.h"
#include "roblox/web/RobloxShareLinks.h"

#include <QtQml/qqmlregistration.h>

/// The join field's text and where it leads. Only a share link needs the network to tell.
class JoinField : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("JoinModel owns its field")
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY changed)
    Q_PROPERTY(State state READ state NOTIFY changed)
    Q_PROPERTY(QString status READ status NOTIFY changed)

public:
    // Failed is what remains: text that isn't empty, has no target and isn't being resolved.
    enum class State { Empty, Resolving, Readable, Failed };
    Q_ENUM(State)

    JoinField(AccountStore &accounts, RobloxShareLinks &shareLinks, Clock &clock, QObject *parent);

    const QString &text() const { return m_text; }
    void setText(const QString &text);

    std::optional<RobloxJoinTarget> target() const;
    State state() const;
    QString status() const;

signals:
    void changed();

private:
    // At most one of the three is set, since each report replaces the whole value. A default one
    // means that nothing has been reported for the current text.
    struct Resolution {
        std::optional<RobloxJoinTarget> resolved;
        bool resolving = false;
        std::optional<QString> error;

        bool operator==(const Resolution &) const = default;
    };

    Task<> resolveShareLink(RobloxJoinTarget::ShareLink link, CancelToken cancel);
    void show(Resolution resolution);

    // The references must outlive the field, as its coroutine uses them again after a wait.
    AccountStore &m_accounts;
    RobloxShareLinks &m_shareLinks;
    Clock &m_clock;
    QString m_text;
    Resolution m_resolution;
    Latest m_resolve;
};
