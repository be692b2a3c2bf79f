// An HTTP server for the tests, on 127.0.0.1 only: a feed as a whole, any
// bytes at all, or the faults a real server may show (silence, a drip, a
// header or a body that never ends, a reset, a redirect), plain or over TLS.
#pragma once

#include <QByteArray>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <memory>

#include <sys/socket.h>

namespace support {

enum class Reply {
    Silent, // accepts and never answers
    Drip, // a body of one byte a second
    EndlessHeader, // one header line that never ends: 2 MiB of it, then nothing
    ResetMidBody, // half the body, then a TCP reset
    EndlessChunked, // chunk after chunk, never the last
    EndlessBody, // no length, and the body never ends
    Redirect, // 302 to `redirectTo`
    Feed, // `body` as a whole reply
    Raw, // the bytes given to answerWith(), then the connection closed
};

inline constexpr qint64 EndlessHeaderBytes = 2 << 20;

inline QByteArray header(const QByteArray &fields)
{
    return "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\n" + fields + "\r\n";
}

// An HTTP server of the test's own on 127.0.0.1, plain or over TLS, that
// answers every request in the way asked for.
class HttpServer final : public QObject {
public:
    explicit HttpServer(Reply reply = Reply::Silent,
                        std::unique_ptr<QTcpServer> server = std::make_unique<QTcpServer>())
        : m_reply(reply)
        , m_server(std::move(server))
    {
        m_server->listen(QHostAddress::LocalHost);
        connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, this, &HttpServer::accept);
        connect(&m_drip, &QTimer::timeout, this, &HttpServer::drip);
    }

    // The sockets go first, while the members their handlers touch still live.
    ~HttpServer() override { m_server.reset(); }

    bool isListening() const { return m_server->isListening(); }

    QUrl url(const QString &scheme = QStringLiteral("http")) const
    {
        return QUrl(QStringLiteral("%1://127.0.0.1:%2/Updates/tarvolen.xml").arg(scheme).arg(m_server->serverPort()));
    }

    // From now on every request gets `bytes` as they are, and the connection
    // is closed.
    void answerWith(const QByteArray &bytes)
    {
        m_reply = Reply::Raw;
        m_response = bytes;
    }

    int connections = 0;
    int disconnections = 0;
    qint64 sent = 0; // bytes after the header
    QByteArray request; // every byte the clients sent
    QByteArray body;
    QUrl redirectTo;

private:
    void accept()
    {
        QTcpSocket *socket = m_server->nextPendingConnection();
        ++connections;
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            request += socket->readAll();
            if (request.contains("\r\n\r\n") && !m_answered) {
                m_answered = true;
                answer(socket);
            }
        });
        connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] { feed(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            ++disconnections;
            m_drip.stop();
            socket->deleteLater();
        });
    }

    void answer(QTcpSocket *socket)
    {
        switch (m_reply) {
        case Reply::Silent:
            break;
        case Reply::Drip:
            socket->write(header("Content-Length: 1000\r\n"));
            m_dripTo = socket;
            m_drip.start(1000);
            break;
        case Reply::EndlessHeader:
            socket->write("HTTP/1.1 200 OK\r\nX-Filler: ");
            break;
        case Reply::ResetMidBody:
            socket->write(header("Content-Length: 20000\r\n") + QByteArray(10000, 'x'));
            break;
        case Reply::EndlessChunked:
            socket->write(header("Transfer-Encoding: chunked\r\n"));
            break;
        case Reply::EndlessBody:
            socket->write(header("Connection: close\r\n"));
            break;
        case Reply::Redirect:
            socket->write("HTTP/1.1 302 Found\r\nLocation: " + redirectTo.toEncoded()
                          + "\r\nContent-Length: 0\r\n\r\n");
            break;
        case Reply::Feed:
            socket->write(header("Content-Length: " + QByteArray::number(body.size()) + "\r\n") + body);
            socket->disconnectFromHost();
            break;
        case Reply::Raw:
            socket->write(m_response);
            socket->disconnectFromHost();
            break;
        }
    }

    // Keeps an endless reply going, a little ahead of the client.
    void feed(QTcpSocket *socket)
    {
        if (m_reply == Reply::ResetMidBody && socket->bytesToWrite() == 0) {
            const linger reset{1, 0};
            ::setsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
            socket->abort();
            return;
        }
        if (socket->bytesToWrite() > (256 << 10)) return;
        // Qt's HTTP thread reads a header a byte at a time for as long as
        // bytes keep coming, and only then takes a Cancel: the endless
        // header stalls after 2 MiB rather than run into the test's time.
        if (m_reply == Reply::EndlessHeader && sent >= EndlessHeaderBytes) return;
        const QByteArray block(64 << 10, 'a');
        if (m_reply == Reply::EndlessHeader || m_reply == Reply::EndlessBody)
            socket->write(block);
        else if (m_reply == Reply::EndlessChunked)
            socket->write("10000\r\n" + block + "\r\n");
        else
            return;
        sent += block.size();
    }

    void drip()
    {
        if (m_dripTo && m_dripTo->write("x", 1) == 1) ++sent;
    }

    Reply m_reply;
    QByteArray m_response;
    std::unique_ptr<QTcpServer> m_server;
    bool m_answered = false;
    QTimer m_drip;
    QPointer<QTcpSocket> m_dripTo;
};

} // namespace support
