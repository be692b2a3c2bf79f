// Checks that the windows' tests share: what a screen reader announces for a
// control, and where the Tab key takes the keyboard focus.
#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWidget>

namespace accessibility {

using namespace Qt::StringLiterals;

// The window and the controls it was designed with: its named widgets, less
// its content area, Qt's own inner parts and the menus.
inline QList<QWidget *> designedControls(QWidget *window)
{
    QList<QWidget *> controls{window};
    const auto children = window->findChildren<QWidget *>();
    for (QWidget *child : children) {
        const QString name = child->objectName();
        if (!name.isEmpty() && name != u"content" && !name.startsWith(u"qt_") && !qobject_cast<QMenuBar *>(child)
            && !qobject_cast<QMenu *>(child))
            controls << child;
    }
    return controls;
}

inline QString announced(QWidget *control, QAccessible::Text which)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    return accessible ? accessible->text(which) : QString();
}

// What is wrong with what a screen reader gets for `control`; empty when it
// has a name and a description, and a label or button with a text is
// announced by that text.
inline QString announcementFault(QWidget *control)
{
    const QString where = control->objectName() + u": "_s;
    const QString name = announced(control, QAccessible::Name);
    if (name.isEmpty()) return where + u"no name"_s;
    if (announced(control, QAccessible::Description).isEmpty()) return where + u"no description"_s;
    QString text;
    if (const auto *label = qobject_cast<QLabel *>(control))
        text = label->text();
    else if (const auto *button = qobject_cast<QAbstractButton *>(control))
        text = button->text();
    if (!text.isEmpty() && name != text) return where + u"announced as \"%1\", shown as \"%2\""_s.arg(name, text);
    return {};
}

// The faults of all `controls`; empty when every one is announced well.
inline QStringList announcementFaults(const QList<QWidget *> &controls)
{
    QStringList faults;
    for (QWidget *control : controls)
        faults << announcementFault(control);
    faults.removeAll(QString());
    return faults;
}

// The controls that Tab visits, starting with `first`, in the order it
// visits them, until the focus comes back to `first` (or goes nowhere).
inline QList<QWidget *> tabChain(QWidget *first, int limit = 10)
{
    QWidget *window = first->window();
    QApplication::setActiveWindow(window);
    if (!QTest::qWaitForWindowActive(window)) return {};
    first->setFocus(Qt::TabFocusReason);
    QList<QWidget *> chain;
    for (QWidget *focus = QApplication::focusWidget(); focus && chain.size() < limit;
         focus = QApplication::focusWidget()) {
        chain << focus;
        QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
        if (QApplication::focusWidget() == chain.constFirst()) break;
    }
    return chain;
}

// The objectNames of `widgets`, for messages that say which control it was.
inline QStringList objectNames(const QList<QWidget *> &widgets)
{
    QStringList names;
    for (const QWidget *widget : widgets)
        names << widget->objectName();
    return names;
}

} // namespace accessibility
