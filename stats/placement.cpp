// Where a window goes beside the main window without covering it.
#include "stats/placement.h"

#include <algorithm>

namespace stats {

namespace {

// The room across of one side, for the window's client area.
int clientRoom(int outerRoom, const QMargins &frame)
{
    // The room left for the client area once the frame's left and right borders are taken off: an
    // outer room of 300 with borders of 8 and 8 leaves 284.
    return outerRoom - frame.left() - frame.right();
}

} // namespace

QRect besideWindow(const QRect &mainFrame, QSize preferred, QSize minimum, const QMargins &frame,
                   const QRect &available, int gap)
{
    const int height
        = std::max(minimum.height(), std::min(preferred.height(), available.height() - frame.top() - frame.bottom()));
    // Keeps the client top level with the main frame's top, pulled up only as far as the bottom
    // border still fits on the screen. The outer max keeps clamp's low bound no higher than its
    // high one when the window is taller than the room, and then the top sits at the screen's top.
    const int top
        = std::clamp(mainFrame.top() + frame.top(), available.top() + frame.top(),
                     std::max(available.top() + frame.top(), available.bottom() + 1 - frame.bottom() - height));
    // QRect::right() is left + width - 1, so this is the whole room past the main frame and the
    // gap; the window then starts at right() + 1 + gap.
    const int rightRoom = clientRoom(available.right() - mainFrame.right() - gap, frame);
    if (rightRoom >= minimum.width())
        return {mainFrame.right() + 1 + gap + frame.left(), top, std::min(preferred.width(), rightRoom), height};
    const int leftRoom = clientRoom(mainFrame.left() - gap - available.left(), frame);
    if (leftRoom >= minimum.width()) {
        const int width = std::min(preferred.width(), leftRoom);
        return {mainFrame.left() - gap - frame.right() - width, top, width, height};
    }
    // Neither side fits the minimum: the width is at least the minimum, and the window is pushed
    // left just enough that its right border stays on the screen, but never past the screen's left
    // edge.
    const int width = std::max(minimum.width(), std::min(preferred.width(), clientRoom(available.width(), frame)));
    const int left = std::max(available.left() + frame.left(), available.right() + 1 - frame.right() - width);
    return {left, top, width, height};
}

} // namespace stats
