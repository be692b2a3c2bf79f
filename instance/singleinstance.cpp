// SingleInstance: one running game per set of files.
#include "instance/singleinstance.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>

using namespace Qt::StringLiterals;

namespace instance {

namespace {

// How long a later start waits for the running copy, which may itself be
// starting: between taking the lock and listening, or before its event loop.
constexpr int WaitMs = 5000;
constexpr unsigned long PollMs = 20;
// A lock file is written whole the moment it is made: one still unreadable
// after this long was cut off while being written.
constexpr qint64 UnreadableLockSeconds = 10;

// The whole conversation: a later start asks, the running copy answers once
// its window is in front.
constexpr char Request[] = "raise\n";
constexpr char Answer[] = "raised\n";
// Neither side reads a line longer than this from the other.
constexpr qint64 MaxLine = 64;

// Reads one line of at most MaxLine bytes; an empty result when none is
// complete yet, and `tooLong` when the peer sent more without a line end.
QByteArray readShortLine(QLocalSocket &socket, bool &tooLong)
{
    tooLong = !socket.canReadLine() && socket.bytesAvailable() > MaxLine;
    if (!socket.canReadLine()) return {};
    return socket.readLine(MaxLine + 1);
}

} // namespace

SingleInstance::SingleInstance(const QString &lockPath, QObject *parent)
    : QObject(parent)
    , m_lock(lockPath)
    , m_serverName(serverName(lockPath))
{
    // Never stale by age: a copy on another computer plays as long as it
    // likes. A lock of this computer whose process is gone is stale at once.
    m_lock.setStaleLockTime(0);
}

SingleInstance::~SingleInstance()
{
    // The socket goes before the lock: once the lock is free the next copy
    // may listen under the same name, and closing removes the socket file.
    delete m_server;
}

SingleInstance::Start SingleInstance::start()
{
    const QDeadlineTimer deadline(WaitMs);
    for (;;) {
        if (m_lock.tryLock()) {
            listen();
            return Start::First;
        }
        if (m_lock.error() != QLockFile::LockFailedError) return Start::Unguarded;
        qint64 pid = 0;
        QString application;
        if (m_lock.getLockInfo(&pid, &m_holderHost, &application)) {
            QLocalSocket socket;
            socket.connectToServer(m_serverName);
            if (socket.waitForConnected(int(deadline.remainingTime())))
                return askToComeForward(socket, deadline) ? Start::Raised : Start::Unreachable;
            // A copy on another computer has no socket here. One of this
            // computer is between taking the lock and listening, or has
            // just quit: the lock is tried again.
            if (m_holderHost != QSysInfo::machineHostName()) return Start::Unreachable;
        } else {
            // Unreadable: being written this moment, or the remains of a copy
            // cut off while writing it.
            const QDateTime made = QFileInfo(m_lock.fileName()).lastModified();
            if (made.isValid() && made.secsTo(QDateTime::currentDateTime()) >= UnreadableLockSeconds) {
                if (!m_lock.removeStaleLockFile()) return Start::Unreachable;
                continue;
            }
        }
        if (deadline.hasExpired()) return Start::Unreachable;
        QThread::msleep(PollMs);
    }
}

bool SingleInstance::askToComeForward(QLocalSocket &socket, const QDeadlineTimer &deadline)
{
    socket.write(Request);
    bool tooLong = false;
    QByteArray line;
    while ((line = readShortLine(socket, tooLong)).isEmpty()) {
        if (tooLong || deadline.hasExpired() || !socket.waitForReadyRead(int(deadline.remainingTime()))) return false;
    }
    return line == Answer;
}

void SingleInstance::listen()
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // The lock is ours, so a socket file left under the name belongs to a
    // copy that is gone.
    QLocalServer::removeServer(m_serverName);
    if (!m_server->listen(m_serverName)) {
        qWarning("Tarvolen: later starts cannot reach this game: %s", qPrintable(m_server->errorString()));
        return;
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { answer(socket); });
        }
    });
}

void SingleInstance::answer(QLocalSocket *socket)
{
    bool tooLong = false;
    const QByteArray line = readShortLine(*socket, tooLong);
    if (line.isEmpty() && !tooLong) return; // the rest is still on its way
    if (line != Request) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    Q_EMIT activationRequested();
    socket->write(Answer);
    socket->disconnectFromServer();
}

QString SingleInstance::unreachableMessage() const
{
    const QString host = m_holderHost.isEmpty() ? QSysInfo::machineHostName() : m_holderHost;
    //: %1 is the name of the computer on which the game is running
    return tr("Tarvolen is already running on %1, and this copy cannot reach it. "
              "Quit the game there, then start it again.")
        .arg(host);
}

QString SingleInstance::serverName(const QString &lockPath)
{
    const QFileInfo lock(lockPath);
    const QString folder = QFileInfo(lock.absolutePath()).canonicalFilePath();
    const QString key = (folder.isEmpty() ? lock.absolutePath() : folder) + u'/' + lock.fileName();
    const QByteArray hash = QCryptographicHash::hash(QFile::encodeName(key), QCryptographicHash::Sha1).toHex();
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return QDir(runtime).filePath(u"tarvolen-"_s + QLatin1String(hash.left(16)));
}

} // namespace instance
