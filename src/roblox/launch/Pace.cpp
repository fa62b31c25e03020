/*
 * Maps each pace to its label and its range; both arrays are indexed by the enum's value, so their
 * order must follow Pace.
 */
#include "roblox/launch/Pace.h"

#include <QRandomGenerator>

Duration Spacing::draw() const
{
    // One is added because bounded() excludes its upper limit.
    return least + Duration(QRandomGenerator::system()->bounded(qint64((most - least).count()) + 1));
}

QString paceLabel(Pace pace)
{
    constexpr std::array labels{"Fast", "Normal", "Careful"};
    return labels.at(size_t(pace));
}

std::optional<Pace> paceLabelled(const QString &label)
{
    const auto *pace = std::ranges::find(allPaces, label, paceLabel);
    return pace == allPaces.end() ? std::nullopt : std::optional(*pace);
}

Spacing spacingOf(Pace pace)
{
    constexpr std::array spacings{Spacing{1500ms, 2500ms}, Spacing{3s, 5s}, Spacing{7s, 11s}};
    return spacings.at(size_t(pace));
}
