// Answering the message boxes that the windows run modally: the box blocks
// the test in its own event loop, so the answer comes from a watcher that
// polls for it from that loop.
#pragma once

#include <QAbstractButton>
#include <QPushButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QObject>
#include <QScreen>
#include <QTimer>

#include <algorithm>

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

// Waits for the next message box, notes what it shows, and presses the button
// captioned `press` or the standard button `press`; without either, the box's
// escape button (else its first), so that nothing is handed on.
class MessageBoxRecorder final {
public:
    explicit MessageBoxRecorder(QString press = {})
        : m_press(std::move(press))
    {
    }
    explicit MessageBoxRecorder(QMessageBox::StandardButton press)
        : m_pressStandard(press)
    {
    }

    // Runs while the box is up, before it is answered.
    std::function<void(QMessageBox *)> whileShown;

    bool seen = false;
    QString title;
    QString text;
    QString informative;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons; // the captions, sorted
    QString defaultButton; // captions
    QString escapeButton;
    QMessageBox::StandardButton standardDefault = QMessageBox::NoButton;
    QMessageBox::StandardButton standardEscape = QMessageBox::NoButton;
    bool allPlain = false; // no label reads its text as markup
    QRect geometry; // the frame
    bool onScreen = false;
    bool buttonsOnScreen = false;
    bool informativeFits = false; // the longest unbreakable run fits the label

private:
    static QString caption(const QAbstractButton *button) { return button ? button->text() : QString(); }

    void note(QMessageBox *box)
    {
        seen = true;
        title = box->windowTitle();
        text = box->text();
        informative = box->informativeText();
        icon = box->icon();
        const auto all = box->buttons();
        for (const QAbstractButton *button : all)
            buttons << button->text();
        buttons.sort();
        defaultButton = caption(box->defaultButton());
        escapeButton = caption(box->escapeButton());
        standardDefault = box->standardButton(box->defaultButton());
        standardEscape = box->standardButton(box->escapeButton());
        const auto labels = box->findChildren<QLabel *>();
        allPlain = std::all_of(labels.cbegin(), labels.cend(), [](const QLabel *label) {
            return label->text().isEmpty() || label->textFormat() == Qt::PlainText;
        });
        geometry = box->frameGeometry();
        const QRect screen = box->screen()->availableGeometry();
        onScreen = screen.contains(geometry);
        buttonsOnScreen = std::all_of(all.cbegin(), all.cend(), [&](const QAbstractButton *b) {
            return screen.contains(QRect(b->mapToGlobal(QPoint(0, 0)), b->size()));
        });
        if (const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
            informativeFits = label->minimumSizeHint().width() <= label->contentsRect().width();
        if (whileShown) whileShown(box);
        QAbstractButton *answer = box->escapeButton() ? box->escapeButton() : all.value(0);
        if (m_pressStandard != QMessageBox::NoButton) {
            answer = box->button(m_pressStandard);
        } else if (!m_press.isNull()) {
            const auto it = std::find_if(all.cbegin(), all.cend(),
                                         [this](const QAbstractButton *b) { return b->text() == m_press; });
            answer = it != all.cend() ? *it : nullptr;
        }
        if (answer) answer->click();
    }

    QString m_press;
    QMessageBox::StandardButton m_pressStandard = QMessageBox::NoButton;
    NextMessageBox m_watch{[this](QMessageBox *box) { note(box); }};
};
