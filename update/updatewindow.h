// updateWindow: the update check, which fetches the feed and confirms the
// running version or offers the newer one.
#pragma once

#include "ui/implicitinstance.h"
#include "ui/window.h"
#include "update/feed.h"

#include <QPointer>
#include <QUrl>

class HTTPSocket;
class QLabel;
class QProgressBar;
class QPushButton;

class updateWindow final : public ui::Window, public ui::Implicit<updateWindow> {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(updateWindow)

public:
    updateWindow();
    ~updateWindow() override;

    // Where the check fetches the feed; the build's address unless a test
    // has pointed it elsewhere. An empty URL restores the build's address.
    static QUrl feedUrl();
    static void setFeedUrl(const QUrl &url) { s_feedUrl = url; }

    // The Self Test window that starts the check: it closes once the check
    // runs, and again after an error if it is open by then.
    static void setSelfTest(QWidget *window) { s_selfTest = window; }

    // Offers the newer version and acts on the player's answer.
    void askUpgrade(const QString &version, const QString &description, const QUrl &downloadUrl, bool free);

    QLabel *Label1 = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QPushButton *PushButton1 = nullptr;
    HTTPSocket *hp = nullptr;

protected:
    void Event_Open() override;
    void Event_Close() override;

private:
    void layOut();
    // What a screen reader announces for the window and its controls.
    void describeControls();
    void hp_Finished(const feed::Reply &reply);
    void hp_Error(int code);
    void reportCurrent();
    void PushButton1_Action();

    static void closeSelfTest();

    static inline QUrl s_feedUrl;
    static inline QPointer<QWidget> s_selfTest;
};
