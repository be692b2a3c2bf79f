// Where the X server has a window. A window manager may move a window, or
// frame it, without telling the client, so that Qt's idea of where the
// window stands goes stale.
#pragma once

#include <QPoint>

#include <optional>

class QWidget;

namespace ui {

// The top-left corner of the client area of `window` in screen pixels, as
// the X server has it; none off X11 or for a window not shown.
std::optional<QPoint> x11ClientOrigin(const QWidget &window);

} // namespace ui
