// Ends a start-up run the same way for the game and the baseline: at the
// first moment the event loop is about to wait with the window on screen.
#pragma once

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

#include <functional>

// `window` is asked each time the loop is about to block; it returns the
// window once there is one.
inline void quitWhenShownAndIdle(std::function<QWidget *()> window)
{
    auto *dispatcher = QAbstractEventDispatcher::instance();
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher, [window] {
        QWidget *w = window();
        if (w && w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed()) QCoreApplication::exit(0);
    });
}
