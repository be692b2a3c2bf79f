// Where a window of the game opens: at the place it belongs beside the main
// window where that place is free, else at the same place on the main
// window's other side, else wherever the screens have room, covering as
// little as it must.
#pragma once

#include <QList>
#include <QMargins>
#include <QRect>
#include <QSize>

namespace ui {

// What a window's place is chosen from. Every rectangle is a window's outer
// frame in screen pixels.
struct PlaceRequest {
    // The frame at the place the window belongs, at the size it wants.
    QRect wanted;
    // The smallest frame it may shrink to; empty for a window of fixed size.
    QSize minimum;
    // The main window's frame.
    QRect mainWindow;
    // The available areas of the screens.
    QList<QRect> screens;
    // The frames of the game's other open windows, and of places kept free
    // for windows that open later.
    QList<QRect> windows;
    // The window's own frame around its client area.
    QMargins frame;
};

// `frame` moved to the main window's other side, as far from it as before.
QRect mirrored(const QRect &frame, const QRect &mainWindow);

// Whether a window in `frame`, whose client area lies `margins` inside it,
// shows whole: its client area on one of `screens`, the frame on them all
// (a border may reach over onto the next screen).
bool showsWhole(const QRect &frame, const QMargins &margins, const QList<QRect> &screens);

// The frame the window opens in:
// 1. the wanted place, where it shows whole (showsWhole) and covers neither
//    the main window nor another window (a wanted place over the main
//    window, as the design gives some boxes, may cover that one);
// 2. else the mirrored place on the main window's other side;
// 3. else, for a window that may shrink, either of them shrunk toward its
//    minimum, keeping the corner next to the main window;
// 4. else the free place on a screen nearest the wanted one, as large as the
//    room there allows;
// 5. else, at its smallest, the place that covers least, the main window
//    above all.
QRect placeWindow(const PlaceRequest &request);

} // namespace ui
