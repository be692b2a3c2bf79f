// Aim: which disc a press during a round was aimed at, for its record.
#pragma once

#include "progress/clickrecord.h"

#include <QPoint>
#include <QPointF>

#include <optional>
#include <span>

namespace progress {

// A disc as it stood at the moment of a press, in the play field's coordinates.
struct DiscAt {
    int index = -1;
    QPointF centre;
    int size = 0; // diameter
    bool visible = false;
    QPoint step; // pixels per movement tick
};

// The visible disc whose centre lies nearest to `press`; of two as near,
// the one listed first. None when no disc is visible.
std::optional<DiscAt> nearestVisibleDisc(QPointF press, std::span<const DiscAt> discs);

// The record of a press at `press` on or towards `disc` (none when no disc
// was left to aim at). The time and whether it hit are the tally's to set.
ClickRecord aimedPress(QPoint press, const std::optional<DiscAt> &disc);

} // namespace progress
