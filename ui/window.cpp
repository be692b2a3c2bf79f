// The base of every game window.
#include "ui/window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {

namespace {

std::optional<bool> forcedPlacesWindows;

} // namespace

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

Window::Window(int width, int height, TitleBar titleBar, QWidget *parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint
                  | (titleBar == TitleBar::CloseAndMinimize ? Qt::WindowMinimizeButtonHint : Qt::Widget))
    , m_layout(new QVBoxLayout(this))
    , m_content(new QWidget(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->setSizeConstraint(QLayout::SetFixedSize);
    m_content->setObjectName(QStringLiteral("content"));
    m_content->setFixedSize(width, height);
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

void Window::AddMenuHandler(const QString &itemName, MenuHandler handler)
{
    m_menuHandlers.add(itemName, std::move(handler));
}

void Window::open(bool visible)
{
    m_layout->activate();
    resize(m_layout->sizeHint());
    Event_Open();
    if (visible && !m_closed) show();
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
