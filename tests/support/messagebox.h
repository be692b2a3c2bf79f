// Answering the message boxes that the windows run modally: the box blocks
// the test in its own event loop, so the answer comes from a watcher that
// polls for it from that loop.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QTimer>

#include <functional>
#include <utility>

// Waits for the next message box to be up and hands it, once, to `handle`,
// which looks at it and presses one of its buttons. The watch ends with this
// object, so a test in which no box comes leaves nothing running behind it.
class NextMessageBox final : public QObject {
public:
    explicit NextMessageBox(std::function<void(QMessageBox *)> handle)
        : m_handle(std::move(handle))
    {
        connect(&m_poll, &QTimer::timeout, this, &NextMessageBox::check);
        m_poll.start(10);
    }

    bool seen() const { return m_seen; }

private:
    void check()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        m_poll.stop();
        m_seen = true;
        m_handle(box);
    }

    std::function<void(QMessageBox *)> m_handle;
    QTimer m_poll;
    bool m_seen = false;
};
