// Where a window goes beside the main window without covering it.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

namespace stats {

// The client area of a window of `preferred` size (never below `minimum`)
// beside the main window, whose frame is `mainFrame`, with `gap` pixels
// between them: right of it at its top if there is room on the screen's
// `available` area, narrowed if it must; else left of it the same way; and
// only where neither side has room for the minimum, right of it kept on the
// screen. `frame` is the window's own frame around its client area.
QRect besideWindow(const QRect &mainFrame, QSize preferred, QSize minimum, const QMargins &frame,
                   const QRect &available, int gap);

} // namespace stats
