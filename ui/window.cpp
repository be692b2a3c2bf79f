// The base of every game window.
#include "ui/window.h"

#include "ui/menubar.h"
#include "ui/placement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

#include <array>

namespace ui {

namespace {

// This is empty unless setPlatformPlacesWindows sets it; while set, it overrides the platform-name
// check.
std::optional<bool> forcedPlacesWindows;

// The frames the window manager has given so far, to windows of fixed size
// and to resizable ones, which some give a grip to resize them by.
std::array<std::optional<QMargins>, 2> knownFrames;

// The margins are the difference between the window's frame geometry and its client geometry, one
// value per side.
QMargins frameMargins(const QWidget &window)
{
    const QRect client = window.geometry();
    const QRect frame = window.frameGeometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

// The content area of a resizable window: never smaller than the size it
// was designed for, nor than its controls need, whatever their texts. (An
// explicit minimum size would win over what the controls need.)
class ResizableContent final : public QWidget {
public:
    ResizableContent(QSize least, QWidget *parent)
        : QWidget(parent)
        , m_least(least)
    {
    }

    QSize minimumSizeHint() const override
    {
        // Both dimensions are raised to at least the designed size.
        QSize least = QWidget::minimumSizeHint().expandedTo(m_least);
        // Texts that wrap at the narrowest width need their lines.
        if (layout() && layout()->hasHeightForWidth())
            least.setHeight(std::max(least.height(), layout()->totalMinimumHeightForWidth(least.width())));
        return least;
    }
    // The preferred size is never below the minimum hint, so the layout never proposes a size
    // smaller than the content needs.
    QSize sizeHint() const override { return QWidget::sizeHint().expandedTo(minimumSizeHint()); }

private:
    QSize m_least;
};

QList<QRect> availableScreens()
{
    QList<QRect> screens;
    const auto all = QGuiApplication::screens();
    for (const QScreen *screen : all)
        screens << screen->availableGeometry();
    return screens;
}

} // namespace

QPoint keptOnScreen(const QRect &client, const QMargins &frame, const QRect &available)
{
    // Right and bottom are corrected first, then left and top, so an oversized window keeps its
    // top-left edge on screen. For example, a 1200-wide frame on a 0–999 screen ends with its left
    // edge at 0.
    QRect outer = client.marginsAdded(frame);
    if (outer.right() > available.right()) outer.moveRight(available.right());
    if (outer.bottom() > available.bottom()) outer.moveBottom(available.bottom());
    if (outer.left() < available.left()) outer.moveLeft(available.left());
    if (outer.top() < available.top()) outer.moveTop(available.top());
    // The frame's top-left is converted back to the client's top-left by adding the left and top
    // margins.
    return outer.topLeft() + QPoint(frame.left(), frame.top());
}

bool platformPlacesWindows(const QString &platformName)
{
    // Platform names beginning with "wayland" report false; every other platform reports true.
    return !platformName.startsWith(u"wayland");
}

bool platformPlacesWindows()
{
    // A forced answer, when set, wins over the platform name.
    return forcedPlacesWindows.value_or(platformPlacesWindows(QGuiApplication::platformName()));
}

void setPlatformPlacesWindows(std::optional<bool> answer)
{
    forcedPlacesWindows = answer;
}

namespace {

Qt::WindowFlags titleBarFlags(Window::TitleBar titleBar)
{
    // CustomizeWindowHint limits the title bar to the hints listed. The close box is always
    // present, minimize appears unless the kind is CloseBox, and maximize appears only for
    // Resizable.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint;
    if (titleBar != Window::TitleBar::CloseBox) flags |= Qt::WindowMinimizeButtonHint;
    if (titleBar == Window::TitleBar::Resizable) flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

} // namespace

Window::Window(int width, int height, TitleBar titleBar, QWidget *parent)
    : QWidget(parent, titleBarFlags(titleBar))
    , m_layout(new QVBoxLayout(this))
    , m_content(titleBar == TitleBar::Resizable ? new ResizableContent(QSize(width, height), this) : new QWidget(this))
{
    // Once the window is closed, Qt deletes it.
    setAttribute(Qt::WA_DeleteOnClose);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_content->setObjectName(QStringLiteral("content"));
    if (titleBar == TitleBar::Resizable) {
        m_resizable = true;
    } else {
        // A fixed-size constraint makes the window follow the layout's size hint, so adding a menu
        // bar makes the window taller.
        m_layout->setSizeConstraint(QLayout::SetFixedSize);
        m_content->setFixedSize(width, height);
    }
    m_layout->addWidget(m_content);
}

Window::~Window() = default;

void Window::setTop(int top)
{
    QRect g = geometry();
    g.moveTop(top);
    setGeometry(g);
}

void Window::setLeft(int left)
{
    QRect g = geometry();
    g.moveLeft(left);
    setGeometry(g);
}

void Window::placeAt(QPoint place)
{
    // The window keeps its current size and gets no minimum, so placeWindow treats it as fixed and
    // cannot shrink it.
    applyPlacing({QRect(place, size()), QSize(), {}, expectedFrame()});
}

void Window::placeIn(const QRect &wanted, QSize minimum, const QList<QRect> &keepFree)
{
    // The smallest size the controls allow with the texts they hold now.
    m_layout->activate();
    // The wanted size is raised to the larger of the caller's minimum and the widget's minimum.
    // For example, wanted 300×200 with least 320×150 becomes 320×200.
    const QSize least = minimum.expandedTo(minimumSize());
    applyPlacing({QRect(wanted.topLeft(), wanted.size().expandedTo(least)), least, keepFree, expectedFrame()});
}

QRect Window::frameAt(QPoint place, QSize size)
{
    const Window *main = mainWindow();
    // Margins are taken from the frame of fixed-size windows seen so far, else from the main
    // window's frame, else zero.
    const QMargins frame = knownFrames[0].value_or(main ? frameMargins(*main) : QMargins());
    const QRect wanted = QRect(place, size).marginsAdded(frame);
    // Without a main window there is nothing to place around, so the frame is returned where it
    // was asked for.
    if (!main) return wanted;
    return placeWindow({wanted, QSize(), main->frameGeometry(), availableScreens(), {}, frame});
}

// A window not framed yet has the frame the window manager gave the last
// window of its kind, or else the main window's.
QMargins Window::expectedFrame() const
{
    // A window that is shown and exposed has its real frame. Otherwise the bool m_resizable
    // indexes knownFrames (0 for fixed-size, 1 for resizable), falling back to the main window's
    // frame, or this window's own when it is the main window.
    if (isVisible() && windowHandle() && windowHandle()->isExposed()) return frameMargins(*this);
    if (const auto known = knownFrames[m_resizable]) return *known;
    const Window *main = mainWindow();
    return frameMargins(main && main != this ? *main : *this);
}

void Window::applyPlacing(const Placing &placing)
{
    // The request is kept so that eventFilter can place the window again once the real frame is
    // known.
    m_placing = placing;
    QRect client = placing.wanted;
    const Window *main = mainWindow();
    if (main && main != this) {
        QList<QRect> others = placing.keepFree;
        const auto windows = QApplication::topLevelWidgets();
        for (const QWidget *widget : windows) {
            const auto *other = qobject_cast<const Window *>(widget);
            // Hidden, minimized and closed windows are skipped, as are those that mayCover allows
            // this window to cover; none of them blocks the placement.
            if (other && other != this && other != main && other->isVisible() && !other->isMinimized()
                && !other->isClosed() && !mayCover(*other))
                others << other->frameGeometry();
        }
        // An invalid minimum marks a fixed-size window. A valid one is grown by the frame margins,
        // because placeWindow works on frames.
        const QSize minimum = placing.minimum.isValid() ? placing.minimum.grownBy(placing.frame) : QSize();
        const PlaceRequest request{placing.wanted.marginsAdded(placing.frame),
                                   minimum,
                                   main->frameGeometry(),
                                   availableScreens(),
                                   others,
                                   placing.frame};
        // The chosen frame is converted back to a client rectangle.
        client = placeWindow(request).marginsRemoved(placing.frame);
    } else if (const QScreen *screen = this->screen()) {
        client.moveTopLeft(keptOnScreen(client, placing.frame, screen->availableGeometry()));
    }
    setGeometry(client);
    // Recording this geometry lets resizeEvent know the window has been placed.
    m_placedGeometry = geometry();
}

void Window::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Expose events reach the native window handle, not the widget, so the filter is installed on
    // the handle; the handle exists only once the window is shown.
    if (QWindow *handle = windowHandle()) handle->installEventFilter(this);
}

void Window::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const QSize before = event->oldSize();
    // This is true when a dimension grew and now equals its minimum, for example when the layout
    // enforced a larger minimum after a text changed.
    const bool grewToMinimum = (size().width() > before.width() && width() == minimumWidth())
        || (size().height() > before.height() && height() == minimumHeight());
    // The first resize (invalid old size) and resizes of windows never placed are ignored.
    if (!before.isValid() || !grewToMinimum || m_placedGeometry.isNull() || !screen()) return;
    const QPoint kept = keptOnScreen(geometry(), expectedFrame(), screen()->availableGeometry());
    // The geometry is set only when the window actually has to move.
    if (kept != geometry().topLeft()) setGeometry(QRect(kept, size()));
}

// Once exposed the window has the frame the window manager gives it; a place
// chosen for another frame might overhang the screen or cover a window.
bool Window::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed()) {
        const QMargins frame = frameMargins(*this);
        // The real frame is remembered for this kind of window so later windows expect it.
        knownFrames[m_resizable] = frame;
        // The window is placed again only when the real frame differs from the assumed one. The
        // request is then dropped, so later exposes, such as after restoring from minimized, do
        // not move it.
        if (m_placing && m_placing->frame != frame) {
            Placing again = *m_placing;
            again.frame = frame;
            applyPlacing(again);
        }
        m_placing.reset();
    }
    return QWidget::eventFilter(watched, event);
}

void Window::bringToFront(Focus focus)
{
    // A closed window is never shown again.
    if (m_closed) return;
    // The active window is captured before showing, because showing may activate this one.
    QWidget *keyboard = QApplication::activeWindow();
    // Only the minimized flag is cleared, so a maximized state survives.
    if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
    // The attribute is set or cleared on each call, so an earlier choice does not carry over.
    setAttribute(Qt::WA_ShowWithoutActivating, focus == Focus::Leave);
    show();
    raise();
    if (focus == Focus::Take)
        activateWindow();
    else if (keyboard && keyboard != this)
        // Some platforms activate every window they show, whatever it asks.
        keyboard->activateWindow();
}

void Window::AddMenuHandler(const QString &itemName, MenuHandler handler)
{
    m_menuHandlers.add(itemName, std::move(handler));
}

void Window::open(bool visible)
{
    // The layout is activated first so its size hint reflects the current contents before the
    // resize.
    m_layout->activate();
    resize(m_layout->sizeHint());
    // The application's shortcuts (Quit, Print Help) work here too when the
    // window has no menu bar of its own.
    const Window *main = mainWindow();
    if (!menuBar() && main && main != this) {
        // Shortcuts are lent only when the main window's bar is a MenuBar.
        if (const auto *bar = qobject_cast<const MenuBar *>(main->menuBar())) bar->lendShortcutsTo(this);
    }
    // Event_Open runs before showing; if it closes the window, m_closed keeps it hidden.
    Event_Open();
    if (visible && !m_closed) show();
}

QMenuBar *Window::menuBar() const
{
    return qobject_cast<QMenuBar *>(m_layout->menuBar());
}

void Window::setMenuBar(QMenuBar *bar)
{
    m_layout->setMenuBar(bar);
    m_layout->activate();
    // The window is resized to take in the new menu bar.
    resize(m_layout->sizeHint());
}

void Window::closeEvent(QCloseEvent *event)
{
    // The flag makes Event_Close run only once, even when close events repeat. The event is always
    // accepted.
    if (!m_closed) {
        m_closed = true;
        Event_Close();
    }
    event->accept();
}

void Window::keyPressEvent(QKeyEvent *event)
{
    QPushButton *button = nullptr;
    // Return or Enter clicks the first enabled, visible default button among the children, in
    // findChildren order.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        const auto buttons = findChildren<QPushButton *>();
        const auto it = std::find_if(buttons.cbegin(), buttons.cend(), [](const QPushButton *b) {
            return b->isDefault() && b->isEnabled() && b->isVisible();
        });
        button = it != buttons.cend() ? *it : nullptr;
    } else if (event->key() == Qt::Key_Escape && m_cancelButton && m_cancelButton->isEnabled()) {
        button = m_cancelButton;
    }
    if (button)
        button->click();
    else
        QWidget::keyPressEvent(event);
}

void Window::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Event_Minimize runs on each state change after which the window is minimized.
    if (event->type() == QEvent::WindowStateChange && isMinimized()) Event_Minimize();
}

} // namespace ui
