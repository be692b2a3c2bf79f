// Menu bars built from a table of named items. Every menu and item carries
// its name as objectName; choosing an item offers its name to the front
// window's handlers, then to the application's.
#pragma once

#include <QMenuBar>

#include <initializer_list>

class QAction;

namespace ui {

// Captions are English, marked with QT_TRANSLATE_NOOP(MenuContext, ...);
// the bar shows them in the game's language.
inline constexpr char MenuContext[] = "MenuBar";

struct MenuItemDesign {
    const char *name;
    const char *text; // "&" marks the mnemonic; "-" makes a separator
    const char *shortcut = ""; // a key sequence such as "Ctrl+P", or none
    QAction::MenuRole role = QAction::NoRole;
};

struct MenuDesign {
    const char *name;
    const char *text;
    std::initializer_list<MenuItemDesign> items;
};

class MenuBar : public QMenuBar {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MenuBar)

public:
    MenuBar(const char *name, std::initializer_list<MenuDesign> menus, QWidget *parent = nullptr);

    // The menu or item of that name; null when the bar has none.
    QAction *Child(const QString &name) const;

    // Marks items whose shortcuts work in every window of the game that has
    // no menu bar of its own, as on a desktop with one bar for the whole
    // application.
    void shareShortcuts(std::initializer_list<const char *> itemNames);
    // Gives `window` the shared shortcuts; what they choose goes where the
    // same item chosen from this bar goes.
    void lendShortcutsTo(QWidget *window) const;

protected:
    // Adds items at the end of the named menu, after those it was made with.
    void addItems(const char *menuName, std::initializer_list<MenuItemDesign> items);

Q_SIGNALS:
    // Raised before any of the bar's menus is shown.
    void enableMenuItems();

private:
    void addItems(QMenu *menu, std::initializer_list<MenuItemDesign> items);
    // An item chosen from this bar goes first to the handlers of the window
    // the bar belongs to, whichever window is active.
    void choose(const QString &itemName) const;

    QList<QAction *> m_shared;
};

// The application's EnableMenuItems event, run before a menu is shown.
void setEnableMenuItemsHandler(std::function<void()> handler);
void runEnableMenuItems();

} // namespace ui
