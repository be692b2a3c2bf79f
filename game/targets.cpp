// The twenty targets on the play field.
#include "game/targets.h"

#include <array>

QColor targetColor(int index)
{
    return QColor::fromRgb(TargetGroups[targetGroup(index)].rgb);
}

QPoint parkedPosition(int index)
{
    static constexpr std::array<int, 10> tops{287, 319, 351, 383, 415, 447, 479, 511, 542, 574};
    return {index < 10 ? -146 : -114, tops[index % 10]};
}
