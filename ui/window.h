// The base of every game window: a fixed-size content area under an optional
// menu bar, client-area positions, the Open/Close/Minimize events and the
// window's own menu handlers.
#pragma once

#include "ui/menuhandlers.h"

#include <QList>
#include <QMargins>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QWidget>

#include <optional>

class QMenuBar;
class QVBoxLayout;

namespace ui {

// Where a window whose client area would be `client`, with a frame of
// `frame` around it, goes so that all of it lies within `available`: moved
// left and up just enough, yet never past the area's left or top edge.
// Returns the client area's top-left corner.
QPoint keptOnScreen(const QRect &client, const QMargins &frame, const QRect &available);

// Whether windows on the named windowing platform can place themselves and
// learn where they are. Qt's native wayland platforms can do neither.
bool platformPlacesWindows(const QString &platformName);
// The same for the platform the application runs on.
bool platformPlacesWindows();
// Tests: makes platformPlacesWindows() answer `answer` instead of asking the
// platform; no answer asks the platform again.
void setPlatformPlacesWindows(std::optional<bool> answer);

class Window : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Window)

public:
    // Windows are shown as soon as they are created, unless a class says not.
    static constexpr bool DesignVisible = true;

    // What the title bar offers besides the close box. The design's windows
    // can be neither resized nor maximised; a Resizable window can be both.
    enum class TitleBar { CloseBox, CloseAndMinimize, Resizable };

    // The content area is `width` x `height` pixels, for a Resizable window
    // at least; a menu bar lies outside it.
    Window(int width, int height, TitleBar titleBar = TitleBar::CloseBox, QWidget *parent = nullptr);
    ~Window() override;

    // Position of the client area in screen pixels. Reading and writing use
    // the same coordinates, so a window that is opened and closed unmoved
    // reports the same position again.
    int top() const { return geometry().top(); }
    int left() const { return geometry().left(); }
    void setTop(int top);
    void setLeft(int left);

    // Whether a window brought to the front also takes the keyboard.
    enum class Focus { Take, Leave };

    // Puts the client area's top-left corner at `place`, where the window
    // belongs beside the main window. Where the whole window, frame
    // included, would not lie on a screen there, or would cover the main
    // window or another open window of the game, it goes where placeWindow
    // (ui/placement.h) finds room. Once the window manager has given the
    // window its frame, a place chosen for a frame of another size is chosen
    // again.
    void placeAt(QPoint place);
    // The same for a window that may shrink: its client area belongs at
    // `wanted` and may shrink to `minimum`; the frames in `keepFree` are
    // places kept for windows that open later.
    void placeIn(const QRect &wanted, QSize minimum, const QList<QRect> &keepFree = {});
    // The frame that a window of fixed size `size` would open in at `place`
    // beside the main window, were no other window of the game open.
    static QRect frameAt(QPoint place, QSize size);
    // The client area the window was last placed in; where it stands
    // anywhere else, the player has moved it or changed its size.
    QRect placedGeometry() const { return m_placedGeometry; }
    // Shows the window in front of the others, restored first if it is
    // minimised; with Focus::Leave the keyboard stays where it is.
    void bringToFront(Focus focus = Focus::Take);

    // Closes and destroys the window; the next reference makes a new one.
    void Close() { close(); }
    bool isClosed() const { return m_closed; }

    // The application's main window, which the other windows place
    // themselves beside; null when there is none.
    static Window *mainWindow() { return s_mainWindow; }
    static void setMainWindow(Window *window) { s_mainWindow = window; }

    // The button that Escape presses; the default button (QPushButton's
    // isDefault) is the one Return presses.
    void setCancelButton(QPushButton *button) { m_cancelButton = button; }

    void AddMenuHandler(const QString &itemName, MenuHandler handler);
    const MenuHandlers &menuHandlers() const { return m_menuHandlers; }

    // Runs the window's Open event and shows it when `visible`. Called once
    // by the window's implicit instance, right after construction.
    void open(bool visible = true);

    // The menu bar of the window; null when it has none.
    QMenuBar *menuBar() const;

protected:
    QWidget *content() const { return m_content; }
    void setMenuBar(QMenuBar *bar);

    virtual void Event_Open() { }
    virtual void Event_Close() { }
    virtual void Event_Minimize() { }

    // Whether this window may open over `other`: the design stacks some.
    virtual bool mayCover(const Window &other) const
    {
        Q_UNUSED(other)
        return false;
    }

    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // A window that grows because its controls need more room stays whole
    // on its screen.
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Outside a dialog Qt gives Return and Escape to no button; the window
    // presses its default or its cancel button itself.
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // A place asked for, with the frame it was chosen for.
    struct Placing {
        QRect wanted;
        QSize minimum;
        QList<QRect> keepFree;
        QMargins frame;
    };
    QMargins expectedFrame() const;
    void applyPlacing(const Placing &placing);

    static inline QPointer<Window> s_mainWindow;

    QVBoxLayout *m_layout = nullptr;
    QWidget *m_content = nullptr;
    MenuHandlers m_menuHandlers;
    QPointer<QPushButton> m_cancelButton;
    bool m_closed = false;
    bool m_resizable = false;
    // The place asked for last, until the window manager has framed the
    // window.
    std::optional<Placing> m_placing;
    QRect m_placedGeometry;
};

} // namespace ui
