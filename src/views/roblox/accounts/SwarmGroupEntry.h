#pragma once

#include "views/roblox/accounts/AccountsTabServices.h"

/// What the row of one swarm group shows.
struct SwarmGroupEntry {
    Q_GADGET
    Q_PROPERTY(QString groupId MEMBER groupId)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QVariantList avatars MEMBER avatars)
    Q_PROPERTY(QString memberText MEMBER memberText)
    Q_PROPERTY(QString destinationSymbol MEMBER destinationSymbol)
    Q_PROPERTY(QString destinationText MEMBER destinationText)
    Q_PROPERTY(bool canSpread MEMBER canSpread)
    Q_PROPERTY(bool spreads MEMBER spreads)
    Q_PROPERTY(QString problem MEMBER problem)

public:
    static SwarmGroupEntry of(const SwarmGroup &group, const AccountsTabServices &services);

    QString groupId;
    QString name;
    /// Each with `url` and `title`.
    QVariantList avatars;
    QString memberText;
    QString destinationSymbol;
    QString destinationText;
    bool canSpread = true;
    bool spreads = false;
    /// Empty while the group can launch.
    QString problem;
};
