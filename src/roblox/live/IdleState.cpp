#include "roblox/live/IdleState.h"

#include "core/Clock.h"
#include "core/Text.h"
#include "roblox/client/RobloxLog.h"

#include <QFile>
#include <QRegularExpression>

namespace {

constexpr char sampleMarker[] = "SessionL2ValidationHelper";
constexpr qint64 tailSize = 262'144;
constexpr Duration counterStopsAfter = 600s;

/// The time that a nudge needs to show in the log.
constexpr Duration logDelay = 4s;
constexpr Duration estimateError = 5s;
constexpr int mostMisses = 5;

struct Sample {
    QDateTime at;
    bool change = false;
    double elapsed = 0;
};

std::optional<Sample> sampleIn(const QString &line)
{
    static const QRegularExpression counter("elapsed_l2b ([0-9.]*)");
    if (!line.contains(sampleMarker))
        return std::nullopt;
    const auto at = RobloxLog::stamp(line);
    const auto elapsed = Text::number(counter.match(line).captured(1));
    if (!at || !elapsed)
        return std::nullopt;
    return Sample{.at = *at, .change = line.contains("onSessionChange"), .elapsed = *elapsed};
}

} // namespace

std::optional<IdleState> IdleState::in(const QStringList &lines)
{
    QList<Sample> samples;
    for (const QString &line : lines) {
        if (const auto sample = sampleIn(line))
            samples << *sample;
    }
    if (samples.isEmpty())
        return std::nullopt;
    const Sample newest = samples.takeLast();
    IdleState state{.seen = newest.at};
    if (newest.change)
        return state;
    if (samples.isEmpty())
        return std::nullopt;

    while (!samples.isEmpty() && samples.last().elapsed == newest.elapsed)
        state.since = samples.takeLast().at - counterStopsAfter;
    return state;
}

std::optional<IdleState> IdleState::read(const QString &log)
{
    QFile file(log);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    file.seek(std::max<qint64>(0, file.size() - tailSize));
    QStringList lines;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.contains(sampleMarker))
            lines << QString::fromUtf8(line);
    }
    return in(lines);
}

std::optional<QDateTime> NudgeCheck::update(const IdleState &state)
{
    if (tried && state.seen < *tried + logDelay)
        return std::nullopt;
    if (!state.since) {
        misses = 0;
        return std::nullopt;
    }
    if (tried && *state.since < *tried - estimateError) {
        if (misses >= mostMisses)
            return std::nullopt;
        ++misses;
        tried.reset();
    }
    return state.since;
}
