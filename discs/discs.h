// The twenty discs of a round: five colours of four discs each, the largest
// first, and the size, points, speed and colour of each. Plain data without
// Qt: the main window makes its targets from it; its colours are the
// design's palette, beside which palette/ keeps a colour-safe one.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int TargetCount = 20;

struct TargetGroup {
    int size; // pixels across
    int points; // base points of a hit
    int xSpeed; // pixels per movement tick; the sign is the direction
    int ySpeed;
    std::uint32_t rgb; // the colour, 0xRRGGBB
};

// Group of a target: 0 (black, largest) to 4 (red, smallest).
constexpr int targetGroup(int index)
{
    return index / 4;
}

inline constexpr std::array<TargetGroup, 5> TargetGroups{{
    {20, 12, 5, 5, 0x000000}, // black
    {18, 14, -6, 6, 0x21A1FF}, // blue
    {16, 16, -7, 7, 0x26C44D}, // green
    {14, 18, 8, -8, 0xF7E654}, // yellow
    {12, 20, -9, -9, 0xFF0000}, // red
}};
