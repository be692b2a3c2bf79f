// The checks every figure makes of a press.
#include "insight/round.h"

#include <cmath>

namespace insight {

int periodOf(const Round &round)
{
    // A recorded period of 0 or less falls back to the speed's own movement period.
    return round.movementPeriodMs > 0 ? round.movementPeriodMs : movementPeriod(round.record.speed);
}

std::optional<int> sizeOf(const progress::ClickRecord &click)
{
    // Disc indexes run from 0 to SizeCount × TargetsPerColour − 1; with four discs per colour,
    // disc 9 has size 2.
    if (click.disc < 0 || click.disc >= SizeCount * progress::TargetsPerColour) return std::nullopt;
    return click.disc / progress::TargetsPerColour;
}

bool measurable(const progress::ClickRecord &click)
{
    // A press qualifies only if it names a disc, the disc has a positive size and its centre is
    // finite.
    return sizeOf(click) && click.discSize > 0 && std::isfinite(click.discX) && std::isfinite(click.discY);
}

} // namespace insight
