// Aim: the nearest disc to a press and the record of the press.
#include "progress/aim.h"

#include <cmath>

namespace progress {

namespace {

double squaredDistance(QPointF a, QPointF b)
{
    const QPointF d = a - b;
    // Squared distance ranks discs in the same order as distance, so no square root is taken while
    // comparing.
    return QPointF::dotProduct(d, d);
}

} // namespace

std::optional<DiscAt> nearestVisibleDisc(QPointF press, std::span<const DiscAt> discs)
{
    std::optional<DiscAt> nearest;
    double best = 0;
    for (const DiscAt &disc : discs) {
        if (!disc.visible) continue;
        const double d = squaredDistance(press, disc.centre);
        // `!nearest` guards the first visible disc against the starting value of best; the strict
        // `<` keeps the earlier of two equally near discs.
        if (!nearest || d < best) {
            nearest = disc;
            best = d;
        }
    }
    return nearest;
}

ClickRecord aimedPress(QPoint press, const std::optional<DiscAt> &disc)
{
    ClickRecord record;
    record.x = press.x();
    record.y = press.y();
    // With no disc, the record keeps disc -1 and zero for every disc field.
    if (!disc) return record;
    record.disc = disc->index;
    record.discSize = disc->size;
    record.discX = disc->centre.x();
    record.discY = disc->centre.y();
    record.discDx = disc->step.x();
    record.discDy = disc->step.y();
    // The square root is taken once, for the chosen disc only.
    record.distance = std::sqrt(squaredDistance(QPointF(press), disc->centre));
    return record;
}

} // namespace progress
