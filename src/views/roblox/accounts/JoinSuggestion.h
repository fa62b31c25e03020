#pragma once

#include "roblox/web/RobloxSession.h"

#include <QObject>

/// A button that fills the join field. Two may have the same label, but never the same value.
struct JoinSuggestion {
    Q_GADGET
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(QString label MEMBER label)

public:
    /// The current server, then the places last visited. `history` is newest first.
    static QList<JoinSuggestion> from(const std::optional<RobloxSession> &current, const QList<RobloxSession> &history,
                                      const Endpoints &endpoints);

    QString value;
    QString label;
};
