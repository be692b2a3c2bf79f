// The design of the twenty targets: colours, parked positions, and the
// sizes, points and speeds of the five groups of four.
#pragma once

#include <QColor>
#include <QPoint>

#include <array>

inline constexpr int TargetCount = 20;

struct TargetGroup {
    int size;
    int points;
    int xSpeed;
    int ySpeed;
};

// Group of a target: 0 (black, largest) to 4 (red, smallest).
constexpr int targetGroup(int index)
{
    return index / 4;
}

inline constexpr std::array<TargetGroup, 5> TargetGroups{{
    {20, 12, 5, 5},
    {18, 14, -6, 6},
    {16, 16, -7, 7},
    {14, 18, 8, -8},
    {12, 20, -9, -9},
}};

QColor targetColor(int index);
// Where a target waits, out of sight left of the window, until the first start.
QPoint parkedPosition(int index);
