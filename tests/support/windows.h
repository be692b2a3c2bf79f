// The end of every window test: no window of the game is left open.
#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace support {

// Closes every top-level window, as a test does that opened several.
inline void closeAllWindows()
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows)
        window->close();
}

// The object names of the top-level windows that remain once the windows
// closed so far have been deleted.
inline QStringList windowsLeft()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList names;
    const auto windows = QApplication::topLevelWidgets();
    for (const QWidget *window : windows)
        names << (window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                                 : window->objectName());
    return names;
}

} // namespace support

// Fails the test, naming them, when windows are left open.
#define VERIFY_NO_WINDOW_LEFT()                                                                                        \
    do {                                                                                                               \
        const QStringList left = support::windowsLeft();                                                               \
        QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("windows left open: ") + left.join(u", ")));                \
    } while (false)
