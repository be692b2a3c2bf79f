// The movement step of a target: one tick, bouncing off the play field's
// edges without ever clamping.
#pragma once

#include <QRect>

struct TargetMotion {
    int left = 0;
    int top = 0;
    int xSpeed = 0;
    int ySpeed = 0;

    friend bool operator==(const TargetMotion &, const TargetMotion &) = default;
};

// One step of a target of `size` inside `field`. A step that would reach or
// cross an edge is taken back and the speed on that axis reversed; the
// edges are tested in the order right, bottom, left, top.
TargetMotion moveStep(TargetMotion motion, QSize size, const QRect &field);
