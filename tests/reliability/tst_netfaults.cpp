// The update check against servers that misbehave, all of them the test's own
// on 127.0.0.1: refused and reset connections, replies that drip, stall or
// never end, a redirect from https down to http, and feeds too long to show.
// Every case ends in a clear outcome, and the event loop keeps turning all
// the while.
#include "app/buildinfo.h"
#include "tests/support/messagebox.h"
#include "tests/support/windows.h"
#include "update/feed.h"
#include "update/updatewindow.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QNetworkProxyFactory>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <sys/socket.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

enum class Reply {
    Silent, // accepts and never answers
    Drip, // a body of one byte a second
    EndlessHeader, // one header line that never ends: 2 MiB of it, then nothing
    ResetMidBody, // half the body, then a TCP reset
    EndlessChunked, // chunk after chunk, never the last
    EndlessBody, // no length, and the body never ends
    Redirect, // 302 to `redirectTo`
    Feed, // `body` as a whole reply
};

constexpr qint64 EndlessHeaderBytes = 2 << 20;

QByteArray header(const QByteArray &fields)
{
    return "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\n" + fields + "\r\n";
}

// A server of the test's own that answers every request in the way asked
// for, plain or over TLS.
class FaultServer final : public QObject {
public:
    explicit FaultServer(Reply reply, std::unique_ptr<QTcpServer> server = std::make_unique<QTcpServer>())
        : m_reply(reply)
        , m_server(std::move(server))
    {
        m_server->listen(QHostAddress::LocalHost);
        connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, this, &FaultServer::accept);
        connect(&m_drip, &QTimer::timeout, this, &FaultServer::drip);
    }

    QUrl url(const QString &scheme = u"http"_s) const
    {
        return QUrl(u"%1://127.0.0.1:%2/Updates/tarvolen.xml"_s.arg(scheme).arg(m_server->serverPort()));
    }

    int connections = 0;
    int disconnections = 0;
    qint64 sent = 0; // bytes after the header
    QByteArray body;
    QUrl redirectTo;

private:
    void accept()
    {
        QTcpSocket *socket = m_server->nextPendingConnection();
        ++connections;
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            m_request += socket->readAll();
            if (m_request.contains("\r\n\r\n") && !m_answered) {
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
    std::unique_ptr<QTcpServer> m_server;
    QByteArray m_request;
    bool m_answered = false;
    QTimer m_drip;
    QPointer<QTcpSocket> m_dripTo;
};

// A timer standing for the rest of the user interface: as long as it ticks,
// the event loop turns.
class Heartbeat final : public QObject {
public:
    Heartbeat()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] { ++ticks; });
        m_timer.start(10);
    }

    int ticks = 0;

private:
    QTimer m_timer;
};

QString communicationError(int code)
{
    return u"There was a communication error with the website. Please try again later. (Code: %1)"_s.arg(code);
}

QByteArray feedBody(const QByteArray &version, const QByteArray &description)
{
    return "<CurrentVersion>" + version + "</CurrentVersion><Description>" + description
        + "</Description><Free>Yes</Free>";
}

} // namespace

Q_DECLARE_METATYPE(Reply)

class TestNetFaults : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void errorEndsInMessage_data();
    void errorEndsInMessage();
    void cancelWhileWaiting_data();
    void cancelWhileWaiting();
    void redirectFromHttpsToHttpNotFollowed();
    void shownText_data();
    void shownText();
    void longFeedTextsFitTheScreen_data();
    void longFeedTextsFitTheScreen();
};

void TestNetFaults::initTestCase()
{
    QNetworkProxyFactory::setUseSystemConfiguration(false); // 127.0.0.1 directly
    // The dialogs are measured on a desktop-sized screen (the test runner's).
    QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(1280, 1024));
}

void TestNetFaults::cleanup()
{
    if (updateWindow *w = updateWindow::existing()) w->Close();
    updateWindow::setFeedUrl({});
    VERIFY_NO_WINDOW_LEFT();
}

void TestNetFaults::errorEndsInMessage_data()
{
    QTest::addColumn<Reply>("reply");
    QTest::addColumn<bool>("refuse");
    QTest::addColumn<int>("code");

    QTest::newRow("connection refused") << Reply::Silent << true << 1;
    QTest::newRow("reset in the middle of the body") << Reply::ResetMidBody << false << 2;
    QTest::newRow("chunked body past 1 MiB, never ending") << Reply::EndlessChunked << false << feed::TooLargeCode;
    QTest::newRow("body without length past 1 MiB") << Reply::EndlessBody << false << feed::TooLargeCode;
}

void TestNetFaults::errorEndsInMessage()
{
    QFETCH(Reply, reply);
    QFETCH(bool, refuse);
    QFETCH(int, code);

    FaultServer server(reply);
    updateWindow::setFeedUrl(server.url());
    if (refuse) {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        updateWindow::setFeedUrl(QUrl(u"http://127.0.0.1:%1/Updates/tarvolen.xml"_s.arg(closed.serverPort())));
    }
    Heartbeat heartbeat;
    MessageBoxRecorder seen; // answers with Cancel where there is one: nothing is handed to a web browser
    int ticksBefore = -1; // heartbeat ticks when the box came
    seen.whileShown = [&](QMessageBox *) { ticksBefore = heartbeat.ticks; };
    updateWindow::instance();

    QTRY_VERIFY_WITH_TIMEOUT(seen.seen, 30000);
    QCOMPARE(seen.text, communicationError(code));
    QVERIFY(ticksBefore > 0);
    QTRY_VERIFY(!updateWindow::exists());
    if (!refuse) QTRY_COMPARE(server.disconnections, 1);
    if (reply == Reply::EndlessChunked || reply == Reply::EndlessBody)
        QVERIFY(server.sent < 64 << 20); // stopped, not read to the end of memory
}

void TestNetFaults::cancelWhileWaiting_data()
{
    QTest::addColumn<Reply>("reply");
    QTest::newRow("accepts and never answers") << Reply::Silent;
    QTest::newRow("one byte a second") << Reply::Drip;
    QTest::newRow("a header line that never ends") << Reply::EndlessHeader;
}

// Cancel closes the window at once, drops the connection, and nothing of
// the check shows up afterwards.
void TestNetFaults::cancelWhileWaiting()
{
    QFETCH(Reply, reply);

    FaultServer server(reply);
    updateWindow::setFeedUrl(server.url());
    Heartbeat heartbeat;
    MessageBoxRecorder seen; // answers with Cancel where there is one: nothing is handed to a web browser
    updateWindow *w = updateWindow::instance();
    QTRY_COMPARE(server.connections, 1);

    // While the server takes its time the interface goes on.
    const int ticks = heartbeat.ticks;
    if (reply == Reply::Drip)
        QTRY_VERIFY_WITH_TIMEOUT(server.sent >= 2, 30000);
    else if (reply == Reply::EndlessHeader)
        QTRY_VERIFY_WITH_TIMEOUT(server.sent >= EndlessHeaderBytes, 60000);
    QTRY_VERIFY(heartbeat.ticks > ticks);
    QVERIFY(updateWindow::exists());

    QTest::mouseClick(w->PushButton1, Qt::LeftButton);
    QVERIFY(!updateWindow::exists());
    // The connection goes once the client has taken in what was sent.
    QTRY_COMPARE_WITH_TIMEOUT(server.disconnections, 1, 60000);
    QTest::qWait(1500); // longer than a drip
    QVERIFY(!seen.seen);
    QVERIFY(!updateWindow::exists());
    QCOMPARE(server.connections, 1);
}

// The feed is asked for over https; the server sends the client down to
// plain http, and the client must not go there.
void TestNetFaults::redirectFromHttpsToHttpNotFollowed()
{
    if (!QSslSocket::supportsSsl()) QSKIP("no TLS backend");
    QFile certFile(QStringLiteral(TLS_DIR "/localhost.crt"));
    QFile keyFile(QStringLiteral(TLS_DIR "/localhost.key"));
    QVERIFY(certFile.open(QIODevice::ReadOnly) && keyFile.open(QIODevice::ReadOnly));
    const QSslCertificate cert(&certFile);
    const QSslKey key(&keyFile, QSsl::Ec);
    QVERIFY(!cert.isNull() && !key.isNull());

    // The client trusts the test's certificate, so the handshake succeeds and
    // the redirect itself is what is refused.
    const QSslConfiguration oldDefault = QSslConfiguration::defaultConfiguration();
    const auto restore = qScopeGuard([&] { QSslConfiguration::setDefaultConfiguration(oldDefault); });
    QSslConfiguration trusting = oldDefault;
    trusting.addCaCertificate(cert);
    QSslConfiguration::setDefaultConfiguration(trusting);

    auto tls = std::make_unique<QSslServer>();
    QSslConfiguration serving = QSslConfiguration::defaultConfiguration();
    serving.setLocalCertificate(cert);
    serving.setPrivateKey(key);
    tls->setSslConfiguration(serving);
    int sslErrors = 0;
    connect(tls.get(), &QSslServer::sslErrors, this, [&] { ++sslErrors; });

    FaultServer plain(Reply::Feed);
    plain.body = feedBody(QByteArray::number(MajorVersion + 1) + ".0.0", "Via plain http.");
    FaultServer secure(Reply::Redirect, std::move(tls));
    secure.redirectTo = plain.url();
    updateWindow::setFeedUrl(secure.url(u"https"_s));

    Heartbeat heartbeat;
    MessageBoxRecorder seen; // answers with Cancel where there is one: nothing is handed to a web browser
    updateWindow::instance();
    QTRY_VERIFY_WITH_TIMEOUT(seen.seen, 30000);
    QCOMPARE(sslErrors, 0);
    QCOMPARE(secure.connections, 1);
    QCOMPARE(plain.connections, 0);
    QCOMPARE(seen.text, communicationError(302)); // the status of the redirect that was refused
    QTRY_VERIFY(!updateWindow::exists());
    QCOMPARE(plain.connections, 0);
}

void TestNetFaults::shownText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    QTest::newRow("short: whole") << u"New.\nFast."_s << u"New.\nFast."_s;
    QTest::newRow("exactly the length: whole") << u"abcdefghij"_s << u"abcdefghij"_s;
    QTest::newRow("longer: cut") << u"abcdefghijk"_s << u"abcdefghi\u2026"_s;
    QTest::newRow("three lines: whole") << u"a\nb\nc"_s << u"a\nb\nc"_s;
    QTest::newRow("fourth line: cut at the third break") << u"a\nb\nc\nd"_s << u"a\nb\nc\u2026"_s;
    QTest::newRow("empty") << QString() << QString();
}

// Ten characters, three lines.
void TestNetFaults::shownText()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(feed::shownText(text, 10, 3), shown);
}

void TestNetFaults::longFeedTextsFitTheScreen_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("informative"); // as shown, without the places to wrap; null: not checked

    const QByteArray newer = QByteArray::number(MajorVersion + 1) + ".0.0";
    QByteArray words;
    while (words.size() < 900000)
        words += "upgrade ";
    QTest::newRow("900 KB description") << feedBody(newer, words) << QString();
    QTest::newRow("100000 lines of description") << feedBody(newer, QByteArray("line\n").repeated(100000)) << QString();
    QTest::newRow("900 KB version") << feedBody(newer + QByteArray(900000, '7'), "Short.") << u"Short."_s;
    QTest::newRow("900 KB without a blank")
        << feedBody(newer, QByteArray(900000, 'x')) << QString(999, u'x') + u'\u2026';
    QTest::newRow("one word of 1000 characters")
        << feedBody(newer, "New: " + QByteArray(1000 - 5, 'y')) << u"New: "_s + QString(995, u'y');
}

// A feed just under the size limit whose texts would make a dialog taller
// than any screen, and take the interface minutes to lay out.
void TestNetFaults::longFeedTextsFitTheScreen()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, informative);
    QVERIFY(body.size() < feed::MaxBytes);

    FaultServer server(Reply::Feed);
    server.body = body;
    updateWindow::setFeedUrl(server.url());
    Heartbeat heartbeat;
    MessageBoxRecorder seen; // answers with Cancel where there is one: nothing is handed to a web browser
    updateWindow::instance();

    QTRY_VERIFY_WITH_TIMEOUT(seen.seen, 30000);
    QVERIFY(seen.text.startsWith(u"Version "_s));
    QVERIFY(seen.text.size() < 1000);
    QVERIFY(seen.informative.size() < 2000);
    QVERIFY(seen.informative.count(u'\n') < 30);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(seen.geometry.height() <= screen.height(), qPrintable(u"%1 pixels high"_s.arg(seen.geometry.height())));
    QVERIFY2(seen.onScreen, qPrintable(u"%1 pixels wide"_s.arg(seen.geometry.width())));
    QVERIFY(seen.buttonsOnScreen);
    QVERIFY(seen.informativeFits); // wrapped, not cut at the edge
    if (!informative.isNull()) QCOMPARE(QString(seen.informative).remove(QChar(0x200B)), informative);
    QTRY_VERIFY(!updateWindow::exists());
}

QTEST_MAIN(TestNetFaults)
#include "tst_netfaults.moc"
