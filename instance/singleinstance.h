// SingleInstance: one running game per set of files. The copy that starts
// first holds a lock file beside the files it keeps and listens on a local
// socket; a later start asks it to come to the front and leaves, having
// written nothing.
#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

class QDeadlineTimer;
class QLocalServer;
class QLocalSocket;

namespace instance {

class SingleInstance final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SingleInstance)

public:
    enum class Start {
        First, // this copy holds the lock: it is the game
        Raised, // the running copy came to the front: this one leaves
        Unreachable, // another copy holds the lock and did not answer
        Unguarded, // no lock can be made here (an unwritable folder): play on
    };

    // `lockPath` is the lock file; it lies beside the files it guards, so
    // that copies on every computer sharing them see it.
    explicit SingleInstance(const QString &lockPath, QObject *parent = nullptr);
    ~SingleInstance() override;

    // Takes the lock, or asks the copy that holds it to come to the front.
    Start start();

    // The computer of the copy holding the lock, as its lock file names it.
    const QString &holderHost() const { return m_holderHost; }
    // What the player is told when that copy cannot be reached.
    QString unreachableMessage() const;

    // The local socket of the copy holding `lockPath`: in this computer's
    // runtime folder, one per lock, since a socket reaches no other computer.
    static QString serverName(const QString &lockPath);

Q_SIGNALS:
    // A later start asked this copy to bring its main window to the front.
    void activationRequested();

private:
    // Asks the copy at the other end to come to the front; true once it has.
    static bool askToComeForward(QLocalSocket &socket, const QDeadlineTimer &deadline);
    void listen();
    void answer(QLocalSocket *socket);

    QLockFile m_lock;
    QString m_serverName;
    QLocalServer *m_server = nullptr;
    QString m_holderHost;
};

} // namespace instance
