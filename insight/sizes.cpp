// Hits and misses by disc size and the time each hit took.
#include "insight/sizes.h"

#include "insight/statistics.h"

#include <cstdint>
#include <vector>

namespace insight {

namespace {

// None when either side lacks the figure; otherwise now less before, e.g. a hit share of 0.80 now
// and 0.75 before gives 0.05.
std::optional<double> difference(std::optional<double> now, std::optional<double> before)
{
    if (!now || !before) return std::nullopt;
    return *now - *before;
}

} // namespace

SizeFigures sizeFigures(const QList<Round> &rounds)
{
    SizeFigures figures;
    std::array<std::vector<std::int64_t>, SizeCount> times;
    for (const Round &round : rounds) {
        // Reset for each round, so the first hit's time runs from the round's start at 0 ms.
        std::int64_t lastHitMs = 0;
        forEachPress(round, [&](const progress::ClickRecord &click) {
            const std::optional<int> size = sizeOf(click);
            if (!click.hit) {
                if (size) ++figures[*size].misses;
                return;
            }
            // Taken before the size check, so a hit naming no disc still restarts the clock: hits
            // at 400, 900 (no size) and 1500 ms give the last one 600 ms.
            const std::int64_t sinceLast = std::int64_t(click.ms) - lastHitMs;
            lastHitMs = click.ms;
            if (!size) return;
            ++figures[*size].hits;
            // A negative time still counts the hit but adds no time to the median.
            if (sinceLast >= 0) times[*size].push_back(sinceLast);
        });
    }
    for (int size = 0; size < SizeCount; ++size) {
        SizeFigure &figure = figures[size];
        const qsizetype presses = figure.hits + figure.misses;
        // Without presses the share stays none, never 0.
        if (presses > 0) figure.hitShare = double(figure.hits) / double(presses);
        figure.medianMsToHit = medianOf(times[size]);
    }
    return figures;
}

SizeTrends sizeTrends(const SizeFigures &now, const SizeFigures &before)
{
    SizeTrends trends;
    for (int size = 0; size < SizeCount; ++size) {
        trends[size].hitShare = difference(now[size].hitShare, before[size].hitShare);
        trends[size].medianMsToHit = difference(now[size].medianMsToHit, before[size].medianMsToHit);
    }
    return trends;
}

} // namespace insight
