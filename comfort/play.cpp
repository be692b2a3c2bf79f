// What the comfort settings change of the discs.
#include "comfort/play.h"

#include <algorithm>
#include <cstdlib>

namespace comfort {

namespace {

// `percent` percent of `whole`, rounded half up; `whole` is never negative.
int percentOf(int whole, int percent)
{
    return (whole * percent + 50) / 100;
}

} // namespace

int discSide(int side, const ComfortSettings &settings)
{
    return percentOf(side, settings.discSizePercent);
}

int discStep(int step, int current, const ComfortSettings &settings)
{
    if (settings.discSpeedPercent == 0) return 0;
    const int length = std::max(1, percentOf(std::abs(step), settings.discSpeedPercent));
    const int direction = current != 0 ? current : step;
    return direction < 0 ? -length : length;
}

} // namespace comfort
