// The base of every game window.
#include "ui/window.h"

#include "ui/menubar.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace ui {

namespace {

std::optional<bool> forcedPlacesWindows;

QMargins frameMargins(const QWidget &window)
{
    const QRect client = window.geometry();
    const QRect frame = window.frameGeometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

} // namespace

QPoint keptOnScreen(const QRect &client, const QMargins &frame, const QRect &available)
{
    QRect outer = client.marginsAdded(frame);
    if (outer.right() > available.right()) outer.moveRight(available.right());
    if (outer.bottom() > available.bottom()) outer.moveBottom(available.bottom());
    if (outer.left() < available.left()) outer.moveLeft(available.left());
    if (outer.top() < available.top()) outer.moveTop(available.top());
    return outer.topLeft() + QPoint(frame.left(), frame.top());
}

bool platformPlacesWindows(const QString &platformName)
{
    return !platformName.startsWith(u"wayland");
}

bool platformPlacesWindows()
{
    return forcedPlacesWindows.value_or(platformPlacesWindows(QGuiApplication::platformName()));
}

void setPlatformPlacesWindows(std::optional<bool> answer)
{
    forcedPlacesWindows = answer;
}

namespace {

Qt::WindowFlags titleBarFlags(Window::TitleBar titleBar)
{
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
    , m_content(new QWidget(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_content->setObjectName(QStringLiteral("content"));
    if (titleBar == TitleBar::Resizable) {
        m_content->setMinimumSize(width, height);
    } else {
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
    const Window *main = mainWindow();
    const QWidget &reference = main && main != this ? *main : *this;
    // A window not shown yet has no frame; the main window's is the one it
    // will most likely get.
    const QMargins frame = frameMargins(isVisible() ? *this : reference);
    QRect client(place, size());
    if (const QScreen *screen = reference.screen())
        client.moveTopLeft(keptOnScreen(client, frame, screen->availableGeometry()));
    setGeometry(client);
}

void Window::bringToFront(Focus focus)
{
    if (m_closed) return;
    QWidget *keyboard = QApplication::activeWindow();
    if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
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
    m_layout->activate();
    resize(m_layout->sizeHint());
    // The application's shortcuts (Quit, Print Help) work here too when the
    // window has no menu bar of its own.
    const Window *main = mainWindow();
    if (!menuBar() && main && main != this) {
        if (const auto *bar = qobject_cast<const MenuBar *>(main->menuBar())) bar->lendShortcutsTo(this);
    }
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
    resize(m_layout->sizeHint());
}

void Window::closeEvent(QCloseEvent *event)
{
    if (!m_closed) {
        m_closed = true;
        Event_Close();
    }
    event->accept();
}

void Window::keyPressEvent(QKeyEvent *event)
{
    QPushButton *button = nullptr;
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
    if (event->type() == QEvent::WindowStateChange && isMinimized()) Event_Minimize();
}

} // namespace ui
