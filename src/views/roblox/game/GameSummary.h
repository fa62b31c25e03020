#pragma once

#include "roblox/web/RobloxGameRecords.h"

#include <QVariant>
#include <QtQml/qqmlregistration.h>

/// An experience's details in the words of its page.
struct GameSummary {
    Q_GADGET
    QML_VALUE_TYPE(gameSummary)
    Q_PROPERTY(QString universeId MEMBER universeId)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString creator MEMBER creator)
    Q_PROPERTY(bool creatorVerified MEMBER creatorVerified)
    Q_PROPERTY(QString rating MEMBER rating)
    Q_PROPERTY(QString playing MEMBER playing)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(bool longDescription MEMBER longDescription)
    Q_PROPERTY(QVariantList stats MEMBER stats)

public:
    static GameSummary of(const RobloxGameDetails &details, const QDateTime &now);

    QString universeId;
    QString name;
    QString creator;
    bool creatorVerified = false;
    /// Empty when nobody has voted.
    QString rating;
    QString playing;
    QString description;
    bool longDescription = false;
    /// Maps of `label` and `value`.
    QVariantList stats;
};
