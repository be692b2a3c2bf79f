// Menu bars built from a table of named items.
#include "ui/menubar.h"

#include "ui/menuhandlers.h"

#include <QAction>
#include <QMenu>

namespace ui {

namespace {

std::function<void()> &enableMenuItemsHandler()
{
    static std::function<void()> handler;
    return handler;
}

} // namespace

void setEnableMenuItemsHandler(std::function<void()> handler)
{
    enableMenuItemsHandler() = std::move(handler);
}

void runEnableMenuItems()
{
    if (const auto &handler = enableMenuItemsHandler()) handler();
}

MenuBar::MenuBar(const char *name, std::initializer_list<MenuDesign> menus, QWidget *parent)
    : QMenuBar(parent)
{
    setObjectName(QLatin1String(name));
    for (const MenuDesign &design : menus) {
        QMenu *menu = addMenu(QString::fromUtf8(design.text));
        menu->setObjectName(QLatin1String(design.name));
        menu->menuAction()->setObjectName(QLatin1String(design.name));
        connect(menu, &QMenu::aboutToShow, this, [this] {
            runEnableMenuItems();
            Q_EMIT enableMenuItems();
        });
        for (const MenuItemDesign &item : design.items) {
            QAction *action = nullptr;
            if (qstrcmp(item.text, "-") == 0) {
                action = menu->addSeparator();
            } else {
                action = menu->addAction(QString::fromUtf8(item.text));
                action->setShortcut(QKeySequence(QLatin1String(item.shortcut)));
                action->setMenuRole(item.role);
                const QString itemName = QLatin1String(item.name);
                connect(action, &QAction::triggered, this, [itemName] { dispatchMenuCommand(itemName); });
            }
            action->setObjectName(QLatin1String(item.name));
        }
    }
}

QAction *MenuBar::Child(const QString &name) const
{
    return findChild<QAction *>(name);
}

} // namespace ui
