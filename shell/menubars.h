// The game's two menu bars: MenuBar1 of the main window and MenuBar2 of the
// help window. Each has one implicit instance, owned by the window it is set on.
#pragma once

#include "ui/menubar.h"

#include <QPointer>

class MenuBar1 final : public ui::MenuBar {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MenuBar1)

public:
    static MenuBar1 *instance();
    // The bar if it exists, without making one.
    static MenuBar1 *existing() { return s_instance; }

private:
    MenuBar1();
    static inline QPointer<MenuBar1> s_instance;
};

class MenuBar2 final : public ui::MenuBar {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MenuBar2)

public:
    static MenuBar2 *instance();

private:
    MenuBar2();
    static inline QPointer<MenuBar2> s_instance;
};
