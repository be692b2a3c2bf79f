// Menu bars built from a table of named items.
#include "ui/menubar.h"

#include "ui/menuhandlers.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>

namespace ui {

namespace {

// Builds menu bars from designs of named menus and items, giving each action its design name as
// objectName so that Child finds it by name. Choosing an item, from the bar or through a shortcut
// lent to another window, hands that name and the bar's own window to dispatchMenuCommand. Before
// any menu opens, the handler stored by setEnableMenuItemsHandler runs, then the bar's
// enableMenuItems signal. shareShortcuts must come before lendShortcutsTo, which copies only the
// items recorded so far.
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
    // With no handler set, the empty function is skipped.
    if (const auto &handler = enableMenuItemsHandler()) handler();
}

MenuBar::MenuBar(const char *name, std::initializer_list<MenuDesign> menus, QWidget *parent)
    : QMenuBar(parent)
{
    setObjectName(QLatin1String(name));
    for (const MenuDesign &design : menus) {
        QMenu *menu = addMenu(QCoreApplication::translate(MenuContext, design.text));
        menu->setObjectName(QLatin1String(design.name));
        menu->menuAction()->setObjectName(QLatin1String(design.name));
        // Runs each time a menu is about to show, so its items are enabled for the current state.
        connect(menu, &QMenu::aboutToShow, this, [this] {
            runEnableMenuItems();
            Q_EMIT enableMenuItems();
        });
        addItems(menu, design.items);
    }
}

void MenuBar::addItems(const char *menuName, std::initializer_list<MenuItemDesign> items)
{
    // An unknown name, or a name that is not a menu, adds nothing.
    if (QAction *title = Child(QLatin1String(menuName)); title && title->menu()) addItems(title->menu(), items);
}

void MenuBar::addItems(QMenu *menu, std::initializer_list<MenuItemDesign> items)
{
    for (const MenuItemDesign &item : items) {
        QAction *action = nullptr;
        if (qstrcmp(item.text, "-") == 0) {
            action = menu->addSeparator();
        } else {
            action = menu->addAction(QCoreApplication::translate(MenuContext, item.text));
            action->setShortcut(QKeySequence(QLatin1String(item.shortcut)));
            action->setMenuRole(item.role);
            const QString itemName = QLatin1String(item.name);
            connect(action, &QAction::triggered, this, [this, itemName] { choose(itemName); });
        }
        // Separators get their name too, so Child finds them as well.
        action->setObjectName(QLatin1String(item.name));
    }
}

QAction *MenuBar::Child(const QString &name) const
{
    return findChild<QAction *>(name);
}

void MenuBar::shareShortcuts(std::initializer_list<const char *> itemNames)
{
    for (const char *name : itemNames) {
        if (QAction *item = Child(QLatin1String(name))) m_shared.append(item);
    }
}

void MenuBar::lendShortcutsTo(QWidget *window) const
{
    for (const QAction *item : m_shared) {
        // The copy belongs to `window` and goes with it; if the bar goes first, the QPointer check
        // makes the shortcut do nothing.
        auto *lent = new QAction(window);
        lent->setObjectName(item->objectName());
        lent->setShortcut(item->shortcut());
        window->addAction(lent);
        const QString itemName = item->objectName();
        const QPointer<const MenuBar> bar = this;
        connect(lent, &QAction::triggered, lent, [bar, itemName] {
            if (bar) bar->choose(itemName);
        });
    }
}

void MenuBar::choose(const QString &itemName) const
{
    dispatchMenuCommand(itemName, window());
}

} // namespace ui
