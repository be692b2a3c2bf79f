// Menu commands by item name.
#include "ui/menuhandlers.h"

#include "ui/window.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace ui {

void MenuHandlers::add(const QString &itemName, MenuHandler handler)
{
    // A second add for the same item name replaces the earlier handler, because QHash::insert
    // overwrites the value stored under an existing key.
    m_handlers.insert(itemName, std::move(handler));
}

bool MenuHandlers::run(const QString &itemName) const
{
    const auto it = m_handlers.constFind(itemName);
    // The handler is called only when one is registered. Its own return value becomes the result,
    // so a handler that returns false passes the command on to the next level in
    // dispatchMenuCommand.
    return it != m_handlers.cend() && (*it)();
}

MenuHandlers &applicationMenuHandlers()
{
    // This is a function-local static: it is created on the first call, and every caller shares it
    // for the rest of the program.
    static MenuHandlers handlers;
    return handlers;
}

namespace {

enum class Edit { Undo, Cut, Copy, Paste, Clear, SelectAll };

template <typename TextEdit>
void editText(TextEdit *edit, Edit command)
{
    switch (command) {
    case Edit::Undo:
        edit->undo();
        break;
    case Edit::Cut:
        edit->cut();
        break;
    case Edit::Copy:
        edit->copy();
        break;
    case Edit::Paste:
        edit->paste();
        break;
    case Edit::Clear:
        // Which branch is used is decided at compile time. QLineEdit removes its selection through
        // del(). The other two edits delete the selected text through their text cursor, which
        // edits their document.
        if constexpr (std::is_same_v<TextEdit, QLineEdit>)
            edit->del();
        else
            edit->textCursor().removeSelectedText();
        break;
    case Edit::SelectAll:
        edit->selectAll();
        break;
    }
}

// The standard editing on whichever text control has the keyboard focus.
bool standardEdit(Edit command)
{
    // The focus widget may be null or may not be a text control. In that case every cast fails and
    // the command counts as not handled.
    QWidget *focus = QApplication::focusWidget();
    if (auto *line = qobject_cast<QLineEdit *>(focus)) {
        editText(line, command);
        return true;
    }
    if (auto *text = qobject_cast<QTextEdit *>(focus)) {
        editText(text, command);
        return true;
    }
    if (auto *plain = qobject_cast<QPlainTextEdit *>(focus)) {
        editText(plain, command);
        return true;
    }
    return false;
}

bool frameworkCommand(const QString &itemName)
{
    // The table is built once, on the first call. The item names are matched case-sensitively.
    static const QHash<QString, Edit> edits{
        {QStringLiteral("EditUndo"), Edit::Undo},   {QStringLiteral("EditCut"), Edit::Cut},
        {QStringLiteral("EditCopy"), Edit::Copy},   {QStringLiteral("EditPaste"), Edit::Paste},
        {QStringLiteral("EditClear"), Edit::Clear}, {QStringLiteral("EditSelectAll"), Edit::SelectAll},
    };
    // An Edit item counts as handled only when a text control has the focus. Otherwise false is
    // returned and the command goes unhandled.
    if (const auto it = edits.constFind(itemName); it != edits.cend()) return standardEdit(*it);
    if (itemName == u"FileQuit") {
        Quit();
        return true;
    }
    return false;
}

} // namespace

bool dispatchMenuCommand(const QString &itemName, const QWidget *chosenIn)
{
    // When no widget is given, the active window stands in for it. If that is null or is not a
    // Window, the window-level handlers are skipped.
    if (!chosenIn) chosenIn = QApplication::activeWindow();
    if (const auto *window = qobject_cast<const Window *>(chosenIn)) {
        if (window->menuHandlers().run(itemName)) return true;
    }
    // The order is the window's handlers, then the application's, then the framework's. For
    // example, "EditCopy" with no registered handler falls through to frameworkCommand, which
    // copies in the focused text control.
    return applicationMenuHandlers().run(itemName) || frameworkCommand(itemName);
}

void Quit()
{
    // The main window is closed first so that its close handling runs before the event loop ends.
    if (Window *main = Window::mainWindow()) main->close();
    QCoreApplication::quit();
}

} // namespace ui
