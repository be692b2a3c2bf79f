// The discs' palettes and the switch between them.
#include "palette/palette.h"

#include "discs/discs.h"

#include <algorithm>
#include <array>

namespace palette {

namespace {

static_assert(TargetGroups.size() == GroupCount);

// Drawn from the Okabe–Ito set, which keeps its hues apart for protanopes,
// deuteranopes and tritanopes: black, blue, bluish green, yellow and
// vermillion stand for the design's black, blue, green, yellow and red. The
// blue is a shade darker than the set's 0x0072B2, which lies close to the
// bluish green for a tritanope (CIEDE2000 12.1); darkened, the pair stands
// 16.2 apart.
constexpr std::array<QRgb, GroupCount> ColourSafe{0x000000, 0x0066B2, 0x009E73, 0xF0E442, 0xD55E00};

bool colourSafeOn = false;

int checked(int group)
{
    return std::clamp(group, 0, GroupCount - 1);
}

} // namespace

void setColourSafe(bool on)
{
    colourSafeOn = on;
}

bool colourSafe()
{
    return colourSafeOn;
}

QColor discColour(int group)
{
    return colourSafeOn ? colourSafeColour(group) : designColour(group);
}

QColor designColour(int group)
{
    return QColor::fromRgb(TargetGroups[checked(group)].rgb);
}

QColor colourSafeColour(int group)
{
    return QColor::fromRgb(ColourSafe[checked(group)]);
}

} // namespace palette
