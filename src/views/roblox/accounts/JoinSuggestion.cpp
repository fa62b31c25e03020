/*
 * Builds the short list of suggestions, with the current server first and then visited places
 * until there are four entries.
 */
#include "views/roblox/accounts/JoinSuggestion.h"

#include <QTextBoundaryFinder>

namespace {

constexpr qsizetype mostSuggestions = 4;
constexpr int longestLabel = 22;

/// Counts characters as they are seen, since the names of games are full of emoji.
QString shortened(const QString &name)
{
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, name);
    for (int count = 0; count < longestLabel; ++count) {
        // A name of fewer than 22 characters runs out of boundaries and is returned whole. One of
        // exactly 22 ends the loop with the position at its end, so left() keeps all of it too.
        if (characters.toNextBoundary() < 0)
            return name;
    }
    return name.left(characters.position());
}

} // namespace

QList<JoinSuggestion> JoinSuggestion::from(const std::optional<RobloxSession> &current,
                                           const QList<RobloxSession> &history, const Endpoints &endpoints)
{
    QList<JoinSuggestion> suggestions;
    if (current)
        suggestions.append({.value = current->joinURL(endpoints), .label = "Current server"});
    for (const RobloxSession &visit : history) {
        const QString place = QString::number(visit.placeId);
        // Three visits to one place make one entry, labelled by the first. The current server's
        // value is a join URL, not a place number, so its place can still follow as an entry of
        // its own.
        if (suggestions.size() < mostSuggestions && std::ranges::count(suggestions, place, &JoinSuggestion::value) == 0)
            suggestions.append({.value = place, .label = visit.name ? shortened(*visit.name) : "Place " + place});
    }
    return suggestions;
}
