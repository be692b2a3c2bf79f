// The update check against servers that misbehave, all of them the test's own
// on 127.0.0.1: refused and reset connections, replies that drip, stall or
// never end, a redirect from https down to http, and feeds too long to show.
// Every case ends in a clear outcome, and the event loop keeps turning all
// the while.
#include "buildinfo.h"
#include "tests/support/httpserver.h"
#include "tests/support/messagebox.h"
#include "tests/support/windows.h"
#include "update/feed.h"
#include "update/updatewindow.h"

#include <QApplication>
#include <QFile>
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
#include <QTest>
#include <QTimer>

#include <sys/socket.h>

#include <memory>

using namespace Qt::StringLiterals;
using support::EndlessHeaderBytes;
using support::HttpServer;
using support::Reply;

namespace {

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

Q_DECLARE_METATYPE(support::Reply)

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

    HttpServer server(reply);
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

    HttpServer server(reply);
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

    HttpServer plain(Reply::Feed);
    plain.body = feedBody(QByteArray::number(MajorVersion + 1) + ".0.0", "Via plain http.");
    HttpServer secure(Reply::Redirect, std::move(tls));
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

    HttpServer server(Reply::Feed);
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
