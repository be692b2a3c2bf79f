// Menu commands by item name.
#include "ui/menuhandlers.h"

#include "ui/window.h"

#include <QApplication>

namespace ui {

void MenuHandlers::add(const QString &itemName, MenuHandler handler)
{
    m_handlers.insert(itemName, std::move(handler));
}

bool MenuHandlers::run(const QString &itemName) const
{
    const auto it = m_handlers.constFind(itemName);
    return it != m_handlers.cend() && (*it)();
}

MenuHandlers &applicationMenuHandlers()
{
    static MenuHandlers handlers;
    return handlers;
}

bool dispatchMenuCommand(const QString &itemName)
{
    if (const auto *front = qobject_cast<const Window *>(QApplication::activeWindow())) {
        if (front->menuHandlers().run(itemName))
            return true;
    }
    return applicationMenuHandlers().run(itemName);
}

} // namespace ui
