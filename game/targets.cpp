// The design of the twenty targets.
#include "game/targets.h"

QColor targetColor(int index)
{
    static constexpr std::array<QRgb, 5> colors{0x000000, 0x21A1FF, 0x26C44D, 0xF7E654, 0xFF0000};
    return QColor::fromRgb(colors[targetGroup(index)]);
}

QPoint parkedPosition(int index)
{
    static constexpr std::array<int, 10> tops{287, 319, 351, 383, 415, 447, 479, 511, 542, 574};
    return {index < 10 ? -146 : -114, tops[index % 10]};
}
