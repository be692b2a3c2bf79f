// Where the X server has a window.
#include "ui/x11position.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#ifdef TARVOLEN_HAVE_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#endif

namespace ui {

#ifdef TARVOLEN_HAVE_XCB

// Asks the X server rather than Qt by translating the window's own origin (0, 0) into the root
// window of the connection's first screen. Another platform, a hidden window, no native handle, no
// connection, no screen or no reply all give none.
std::optional<QPoint> x11ClientOrigin(const QWidget &window)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !window.isVisible() || !window.windowHandle())
        return std::nullopt;
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection) return std::nullopt;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen) return std::nullopt;
    const auto cookie
        = xcb_translate_coordinates(connection, xcb_window_t(window.windowHandle()->winId()), screen->root, 0, 0);
    // xcb allocates the reply with malloc, so it is released with free on every return that
    // follows.
    const std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> reply(
        xcb_translate_coordinates_reply(connection, cookie, nullptr), &std::free);
    if (!reply) return std::nullopt;
    // The server counts device pixels; Qt counts them scaled.
    const qreal ratio = window.devicePixelRatioF();
    return QPoint(qRound(reply->dst_x / ratio), qRound(reply->dst_y / ratio));
}

#else

// Built without xcb, the answer is always none, just as off X11.
std::optional<QPoint> x11ClientOrigin(const QWidget &)
{
    return std::nullopt;
}

#endif

} // namespace ui
