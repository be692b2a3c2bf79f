// One implicit instance per window class: the first reference creates and
// opens the window, Close destroys it, and the next reference creates anew.
#pragma once

#include "ui/window.h"

#include <QPoint>
#include <QPointer>

namespace ui {

// Use as `class GameScores : public ui::Window, public ui::Implicit<GameScores>`.
template <typename T>
class Implicit {
public:
    // The window, created, opened and (when designed visible) shown first if
    // it does not exist.
    static T *instance()
    {
        if (!exists()) {
            s_instance = new T;
            s_instance->open(T::DesignVisible);
        }
        return s_instance;
    }

    // The window, created and opened without being shown if it does not
    // exist: for work that needs the window but not the player's eyes.
    static T *unshown()
    {
        if (!exists()) {
            s_instance = new T;
            s_instance->open(false);
        }
        return s_instance;
    }

    // The window at `place`, brought to the front (Window::placeAt and
    // bringToFront). A window that does not exist yet is created and opened
    // first, and has its place before it is first shown.
    static T *showAt(QPoint place, Window::Focus focus = Window::Focus::Take)
    {
        T *window = unshown();
        window->placeAt(place);
        window->bringToFront(focus);
        return window;
    }

    // The window if it exists, without creating it.
    static T *existing() { return exists() ? s_instance.data() : nullptr; }

    static bool exists() { return s_instance && !s_instance->isClosed(); }

private:
    static inline QPointer<T> s_instance;
};

} // namespace ui
