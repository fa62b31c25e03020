#pragma once

#include "core/Clock.h"

#include <array>

/// The range that the time between two client starts is drawn from.
struct Spacing {
    Duration least;
    Duration most;

    /// Uniformly, with both ends included.
    Duration draw() const;
};

enum class Pace { Fast, Normal, Careful };

inline constexpr std::array allPaces{Pace::Fast, Pace::Normal, Pace::Careful};

/// Both what the picker shows and what the settings hold.
QString paceLabel(Pace pace);
std::optional<Pace> paceLabelled(const QString &label);
Spacing spacingOf(Pace pace);
