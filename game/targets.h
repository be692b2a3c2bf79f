// The twenty targets on the play field: their colours as the window paints
// them and where they wait before the first start. Their design is the
// discs' (discs/discs.h).
#pragma once

#include "discs/discs.h"

#include <QColor>
#include <QPoint>

QColor targetColor(int index);
// Where a target waits, out of sight left of the window, until the first start.
QPoint parkedPosition(int index);
