// Menu commands by item name: handlers of the front window first, then the
// application's.
#pragma once

#include <QHash>
#include <QString>

class QWidget;

#include <functional>

namespace ui {

// A menu handler returns true when it handled the command.
using MenuHandler = std::function<bool()>;

class MenuHandlers final {
public:
    void add(const QString &itemName, MenuHandler handler);
    // Forgets the item's handler, as its owner goes.
    void remove(const QString &itemName) { m_handlers.remove(itemName); }
    bool contains(const QString &itemName) const { return m_handlers.contains(itemName); }
    // Runs the handler registered for the item; false when there is none.
    bool run(const QString &itemName) const;

private:
    QHash<QString, MenuHandler> m_handlers;
};

// The application's own handlers, offered a command after the front window.
MenuHandlers &applicationMenuHandlers();

// Offers a chosen menu item to the handlers of the window whose menu bar it
// was chosen from (`chosenIn`; when null, the active window), then to the
// application's, then to the framework's own: the standard editing of the
// Edit items on the focused text control, and quitting. Returns true when
// one of them handled it.
bool dispatchMenuCommand(const QString &itemName, const QWidget *chosenIn = nullptr);

// Quits the program the way its Quit item does: the main window is closed
// first (running its Close event), then the event loop ends.
void Quit();

} // namespace ui
