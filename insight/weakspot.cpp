// The weak spot: what the figures show beyond reasonable chance.
#include "insight/weakspot.h"

#include <cmath>

namespace insight {

std::optional<WeakSize> weakestSize(const SizeFigures &sizes)
{
    qsizetype allHits = 0;
    qsizetype allPresses = 0;
    for (const SizeFigure &figure : sizes) {
        allHits += figure.hits;
        allPresses += figure.hits + figure.misses;
    }
    std::optional<WeakSize> weakest;
    for (int size = 0; size < SizeCount; ++size) {
        const qsizetype hits = sizes[size].hits;
        const qsizetype presses = hits + sizes[size].misses;
        const qsizetype otherPresses = allPresses - presses;
        // A size with under 20 presses is not tested, and neither is one holding every press,
        // since there are then no others to compare it with.
        if (presses < SizeMinimalPresses || otherPresses == 0) continue;
        const double share = double(hits) / double(presses);
        const double othersShare = double(allHits - hits) / double(otherPresses);
        const double pooled = double(allHits) / double(allPresses);
        // The pooled standard error of the difference of the two shares. It is 0 when every press
        // hit or every press missed, and such a size is skipped.
        const double error = std::sqrt(pooled * (1 - pooled) * (1.0 / double(presses) + 1.0 / double(otherPresses)));
        if (!(error > 0) || othersShare - share < SizeMinimalDifference) continue;
        // Worked example: 70 hits of 100 presses against 340 of 400 for the others gives a pooled
        // share of 0.82. The error is √(0.82 × 0.18 × 0.0125) ≈ 0.043 and z ≈ 3.49. That makes p ≈
        // 0.00024, below 0.002, so the size is weak.
        const double pValue = normalUpperTail((othersShare - share) / error);
        if (pValue >= SizeSignificance / SizeCount) continue;
        // The strict comparison keeps the smaller size index when two shares are equal.
        if (!weakest || share < weakest->hitShare) weakest = WeakSize{size, share, othersShare, pValue};
    }
    return weakest;
}

std::optional<MissArea> missCluster(const MissGrid &areas)
{
    if (areas.ranked.isEmpty() || areas.inField < AreaMinimalMisses) return std::nullopt;
    const GridCell &most = areas.ranked.constFirst();
    const qsizetype cells = areas.counts.size();
    const double evenShare = 1.0 / double(cells);
    // With nine cells and 36 misses the even share is 4, so the top cell needs at least 8.
    if (double(most.misses) < AreaMinimalRatio * evenShare * double(areas.inField)) return std::nullopt;
    // The chance of at least this many misses in one cell if each miss fell in it with the even
    // share.
    const double pValue = binomialUpperTail(most.misses, areas.inField, evenShare);
    if (pValue >= AreaSignificance / double(cells)) return std::nullopt;
    return MissArea{most.column, most.row, most.misses, areas.inField, pValue};
}

std::optional<Lag> lagOf(const LagFigures &allSpeeds)
{
    // No lag without an estimate, when its interval holds 0, or when the mean lies within 1 px of
    // 0.
    if (!allSpeeds.px || !allSpeeds.px->excludesZero() || std::abs(allSpeeds.px->mean) < LagMinimalPx)
        return std::nullopt;
    // The sign of the mean picks the side; the ms estimate is passed on as it is, possibly none.
    return Lag{allSpeeds.px->mean < 0 ? LagSide::Behind : LagSide::Ahead, *allSpeeds.px, allSpeeds.ms};
}

WeakSpot weakSpot(const SizeFigures &sizes, const MissGrid &areas, const LagFigures &allSpeeds)
{
    return {weakestSize(sizes), missCluster(areas), lagOf(allSpeeds)};
}

} // namespace insight
