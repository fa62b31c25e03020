#pragma once

#include "core/StrictJson.h"

/// What rules are matched against.
struct MCTarget {
    /// "osx" or "linux".
    QString os;
    QString arch;
    /// A feature that isn't named is off.
    QMap<QString, bool> features;
};

/// One condition on a library or an argument.
struct MCRule {
    struct OS {
        std::optional<QString> name;
        std::optional<QString> arch;

        bool operator==(const OS &) const = default;
    };

    /// Anything but "allow" disallows.
    QString action;
    std::optional<OS> os;
    std::optional<QMap<QString, bool>> features;

    /// No rules allow. Otherwise the last rule that applies decides, and without one the answer is no.
    static bool allows(const std::optional<QList<MCRule>> &rules, const MCTarget &target);

    static QList<MCRule> listFromJson(const StrictJson &json);

    bool operator==(const MCRule &) const = default;
};
