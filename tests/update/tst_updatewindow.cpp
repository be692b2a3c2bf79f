// The update window against a real HTTP server on 127.0.0.1: the waiting
// window, Cancel, the current and upgrade outcomes with their boxes, the
// communication errors, and both windows for a screen reader and the keyboard.
#include "buildinfo.h"
#include "tests/support/accessibility.h"
#include "tests/support/httpserver.h"
#include "tests/support/messagebox.h"
#include "tests/support/windows.h"
#include "update/httpsocket.h"
#include "update/updatewindow.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>
#include <QNetworkProxyFactory>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Content-Length and Connection: close let the client read exactly the body, after which the
// server closes the connection.
QByteArray httpResponse(int status, const QByteArray &body)
{
    return "HTTP/1.1 " + QByteArray::number(status) + " Status\r\nContent-Type: text/xml\r\n"
        + "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

// Builds the feed text as a QString so versions and descriptions can be passed straight in, then
// sends it as UTF-8.
QByteArray feedBody(const QString &version, const QString &free, const QString &description)
{
    return (u"<?xml version=\"1.0\"?>\n<Update>\n<CurrentVersion>"_s + version + u"</CurrentVersion>\n<Description>"_s
            + description + u"</Description>\n<Free>"_s + free + u"</Free>\n</Update>\n"_s)
        .toUtf8();
}

QString version(int major, int minor, int bug)
{
    return u"%1.%2.%3"_s.arg(major).arg(minor).arg(bug);
}

// Catches what the program hands to the system's URL handler.
class UrlCatcher final : public QObject {
    Q_OBJECT

public:
    // Every URL the program asks the system to open, in order; QDesktopServices hands each one to
    // open instead of a browser.
    QList<QUrl> urls;

public Q_SLOTS:
    void open(const QUrl &url) { urls << url; }
};

} // namespace

class TestUpdateWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void waiting();
    void cancelEndsCheck_data();
    void cancelEndsCheck();
    void current_data();
    void current();
    void upgradeDialog_data();
    void upgradeDialog();
    void upgradeAnswer_data();
    void upgradeAnswer();
    void communicationError_data();
    void communicationError();
    void emptyReplyClosesSilently();
    void waitingWindowForScreenReaderAndTab();
    void upgradeDialogForScreenReader();

private:
    // Created anew in init for each test function, so request and disconnections always begin
    // empty.
    std::unique_ptr<support::HttpServer> m_server;
};

void TestUpdateWindow::initTestCase()
{
    QNetworkProxyFactory::setUseSystemConfiguration(false); // 127.0.0.1 directly
}

void TestUpdateWindow::init()
{
    // Every test gets a fresh server, and the window's feed URL points at it before any test calls
    // instance().
    m_server = std::make_unique<support::HttpServer>();
    QVERIFY(m_server->isListening());
    updateWindow::setFeedUrl(m_server->url());
}

void TestUpdateWindow::cleanup()
{
    // Closes any window a test left, then clears the URL and drops the server before checking that
    // no window is left.
    if (updateWindow *w = updateWindow::existing()) w->Close();
    updateWindow::setFeedUrl({});
    m_server.reset();
    VERIFY_NO_WINDOW_LEFT();
}

void TestUpdateWindow::waiting()
{
    // A plain widget is registered as the self test. Showing the update window must close it, and
    // WA_DeleteOnClose turns that close into deletion, which the QPointer sees as null.
    auto *selfTest = new QWidget;
    selfTest->setObjectName(u"selfTest"_s);
    selfTest->setAttribute(Qt::WA_DeleteOnClose);
    selfTest->show();
    QPointer<QWidget> selfTestGone(selfTest);
    updateWindow::setSelfTest(selfTest);

    updateWindow *w = updateWindow::instance();
    QTRY_VERIFY(selfTestGone.isNull());
    QVERIFY(w->isVisible());
    QCOMPARE(w->windowTitle(), u"Update"_s);
    QCOMPARE(w->findChild<QWidget *>(u"content"_s)->size(), QSize(300, 120));
    // A minimum size equal to the maximum size means the window cannot be resized.
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QCOMPARE(w->windowModality(), Qt::ApplicationModal);
    QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));

    QCOMPARE(w->Label1->objectName(), u"Label1"_s);
    // Geometries are exact pixel positions within the window's content area.
    QCOMPARE(w->Label1->geometry(), QRect(20, 19, 266, 20));
    QCOMPARE(w->Label1->text(), u"Checking for update..."_s);
    QCOMPARE(w->Label1->font().pixelSize(), 12);
    QCOMPARE(w->ProgressBar1->objectName(), u"ProgressBar1"_s);
    QCOMPARE(w->ProgressBar1->geometry(), QRect(20, 46, 260, 12));
    QCOMPARE(w->ProgressBar1->maximum(), 0); // busy
    QVERIFY(w->ProgressBar1->isVisible());
    QCOMPARE(w->PushButton1->objectName(), u"PushButton1"_s);
    QCOMPARE(w->PushButton1->geometry(), QRect(208, 80, 72, 20));
    QCOMPARE(w->PushButton1->text(), u"Cancel"_s);
    QVERIFY(w->PushButton1->isDefault());
    QCOMPARE(w->hp->objectName(), u"hp"_s);

    // The blank line ends the header block, so the request line and User-Agent are checked only
    // once all headers have arrived.
    QTRY_VERIFY(m_server->request.contains("\r\n\r\n"));
    QVERIFY(m_server->request.startsWith("GET /Updates/tarvolen.xml HTTP/1.1\r\n"));
    // The User-Agent carries ShortVersion from buildinfo. On failure, QVERIFY2 prints the whole
    // request.
    QVERIFY2(m_server->request.contains(QByteArray(QByteArray("\r\nUser-Agent: Tarvolen/") + ShortVersion + "\r\n")),
             m_server->request.constData());
}

void TestUpdateWindow::cancelEndsCheck_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel") << u"click"_s;
    QTest::newRow("Return") << u"return"_s;
    QTest::newRow("Escape") << u"escape"_s;
    QTest::newRow("close box") << u"close box"_s;
}

// Return cancels because Cancel is the default button. The close box is imitated by closing the
// window handle.
void TestUpdateWindow::cancelEndsCheck()
{
    QFETCH(QString, how);
    // The recorder is set to answer OK; in this test its seen flag must stay false.
    MessageBoxRecorder answer(u"OK"_s);
    updateWindow *w = updateWindow::instance();
    QVERIFY(QTest::qWaitForWindowActive(w));
    // Waiting for the request means the cancel aborts a check that is in flight, which the
    // disconnection count then shows.
    QTRY_VERIFY(!m_server->request.isEmpty());

    if (how == u"click")
        QTest::mouseClick(w->PushButton1, Qt::LeftButton);
    else if (how == u"return")
        QTest::keyClick(w->windowHandle(), Qt::Key_Return);
    else if (how == u"escape")
        QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
    else
        w->windowHandle()->close();

    QTRY_VERIFY(!updateWindow::exists());
    QTRY_COMPARE(m_server->disconnections, 1); // the request is aborted
    // An aborted request must not come back as a communication error.
    QCoreApplication::processEvents();
    // Delivers events already posted, so a queued error would have shown its box before seen is
    // checked.
    QCoreApplication::sendPostedEvents();
    QVERIFY(!answer.seen);
    QVERIFY(!QApplication::activeModalWidget());
}

void TestUpdateWindow::current_data()
{
    QTest::addColumn<QByteArray>("reply");
    // Every row resolves to "current" for the running build: the same version, a fourth field, an
    // older major, or lower-case tags.
    const QString running = version(MajorVersion, MinorVersion, BugVersion);
    QTest::newRow("same version") << httpResponse(200, feedBody(running, u"Yes"_s, u"Same."_s));
    QTest::newRow("fourth field ignored") << httpResponse(200, feedBody(running + u".7"_s, u"Yes"_s, {}));
    QTest::newRow("older version") << httpResponse(200, feedBody(version(MajorVersion - 1, 9, 9), u"Yes"_s, u"Old."_s));
    QTest::newRow("tags in lower case") << httpResponse(
        200, u"<currentversion>%1</currentversion><free>no</free>"_s.arg(running).toUtf8());
}

void TestUpdateWindow::current()
{
    QFETCH(QByteArray, reply);
    m_server->answerWith(reply);
    MessageBoxRecorder answer(u"OK"_s);
    QString labelText;
    bool barVisible = true;
    // Runs while the box is up, so it catches the window's state during the box: the label changed
    // and the bar hidden.
    answer.whileShown = [&](QMessageBox *) {
        labelText = updateWindow::existing()->Label1->text();
        barVisible = updateWindow::existing()->ProgressBar1->isVisible();
    };
    updateWindow::instance();

    QTRY_VERIFY(answer.seen);
    QCOMPARE(answer.text, u"You are using the current version. No update is available."_s);
    QCOMPARE(labelText, u"This version is current."_s);
    QVERIFY(!barVisible);
    QTRY_VERIFY(!updateWindow::exists());
}

void TestUpdateWindow::upgradeDialog_data()
{
    QTest::addColumn<QString>("newer");
    QTest::addColumn<QString>("free");
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("freeUpgrade");

    const QString next = version(MajorVersion, MinorVersion, BugVersion + 1);
    QTest::newRow("Yes") << next << u"Yes"_s << u"Faster targets."_s << true;
    QTest::newRow("yes") << next << u"yes"_s << u"Faster targets."_s << true;
    QTest::newRow("No") << next << u"No"_s << u"Faster targets."_s << false;
    // A leading blank makes Free not match "yes", so the offer is paid.
    QTest::newRow("blank before Yes") << next << u" Yes"_s << u"Faster targets."_s << false;
    // Markup must arrive as literal text; the allPlain check below confirms the box does not read
    // it as rich text.
    QTest::newRow("HTML in the description")
        << next << u"Yes"_s << u"<b>Bold</b> &amp; <a href=\"https://example.org/\">link</a><br>"_s << true;
}

void TestUpdateWindow::upgradeDialog()
{
    QFETCH(QString, newer);
    QFETCH(QString, free);
    QFETCH(QString, description);
    QFETCH(bool, freeUpgrade);
    m_server->answerWith(httpResponse(200, feedBody(newer, free, description)));
    MessageBoxRecorder answer(u"Cancel"_s);
    updateWindow::instance();

    QTRY_VERIFY(answer.seen);
    QCOMPARE(answer.title, u"New version available!"_s);
    const QString offer = freeUpgrade
        ? u"This is a free upgrade. Would you like to automatically download this update (using your web browser)?"_s
        : u"This is a paid upgrade. Would you like to automatically download the trial version (using your web browser)?"_s;
    QCOMPARE(answer.text,
             u"Version "_s + newer + u" is now available. (You are using version "_s + QLatin1String(ShortVersion)
                 + u".) "_s + offer);
    QCOMPARE(QString(answer.informative).remove(QChar(0x200B)), description); // without the places to wrap
    QVERIFY(answer.allPlain); // the feed's texts are never read as markup
    QCOMPARE(answer.icon, QMessageBox::Question);
    QCOMPARE(answer.buttons, (QStringList{u"Cancel"_s, u"Go to Website"_s, u"OK"_s}));
    QCOMPARE(answer.defaultButton, u"OK"_s);
    QTRY_VERIFY(!updateWindow::exists());
}

void TestUpdateWindow::upgradeAnswer_data()
{
    QTest::addColumn<QString>("press");
    QTest::addColumn<QList<QUrl>>("opened");
    QTest::addColumn<bool>("staysOpen");

    // OK opens DownloadUrl and ends the check, Cancel opens nothing, and Go to Website opens
    // WebSite but leaves the window open.
    QTest::newRow("OK downloads") << u"OK"_s << QList<QUrl>{QUrl(QLatin1String(DownloadUrl))} << false;
    QTest::newRow("Cancel") << u"Cancel"_s << QList<QUrl>{} << false;
    QTest::newRow("Go to Website") << u"Go to Website"_s << QList<QUrl>{QUrl(QLatin1String(WebSite))} << true;
}

void TestUpdateWindow::upgradeAnswer()
{
    QFETCH(QString, press);
    QFETCH(QList<QUrl>, opened);
    QFETCH(bool, staysOpen);

    UrlCatcher catcher;
    // Handlers are registered per scheme; both URLs may share one, hence removeDuplicates. The
    // scope guard unregisters them even when a failed check returns early.
    QStringList schemes{QUrl(QLatin1String(DownloadUrl)).scheme(), QUrl(QLatin1String(WebSite)).scheme()};
    schemes.removeDuplicates();
    for (const QString &scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, &catcher, "open");
    const auto unset = qScopeGuard([&] {
        for (const QString &scheme : schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    });

    // MajorVersion + 1 is newer than any running build, so every row reaches the upgrade box.
    m_server->answerWith(httpResponse(200, feedBody(version(MajorVersion + 1, 0, 0), u"Yes"_s, u"New."_s)));
    MessageBoxRecorder answer(press);
    updateWindow::instance();
    QTRY_VERIFY(answer.seen);
    QTRY_COMPARE(catcher.urls, opened);

    if (!staysOpen) {
        QTRY_VERIFY(!updateWindow::exists());
        return;
    }
    // After Go to Website, the window stays with its bar hidden and its first label. Cancel then
    // closes it without opening a further URL.
    updateWindow *w = updateWindow::existing();
    QVERIFY(w);
    QVERIFY(!w->ProgressBar1->isVisible());
    QCOMPARE(w->Label1->text(), u"Checking for update..."_s);
    QTest::mouseClick(w->PushButton1, Qt::LeftButton);
    QTRY_VERIFY(!updateWindow::exists());
    QCOMPARE(catcher.urls, opened);
}

void TestUpdateWindow::communicationError_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("refuse");
    QTest::addColumn<int>("code");

    // A valid, newer feed, so the status alone must turn these replies into errors.
    const QByteArray feed = feedBody(version(MajorVersion + 1, 0, 0), u"Yes"_s, u"New."_s);
    QTest::newRow("not found page") << httpResponse(404, "<html><body>Not Found</body></html>") << false << 404;
    QTest::newRow("server error holding a feed") << httpResponse(500, feed) << false << 500;
    QTest::newRow("page without a feed") << httpResponse(200, "<html><body>Welcome</body></html>") << false << 200;
    QTest::newRow("version not a number")
        << httpResponse(200, feedBody(u"1.0.0-beta"_s, u"Yes"_s, u"New."_s)) << false << feed::BadVersionCode;
    // An empty reply is given because no server is reached: the URL points at a port that nothing
    // listens on.
    QTest::newRow("refused connection") << QByteArray() << true << 1;
    // 2 << 20 bytes is 2 MiB of blanks after the feed, over the limit, and it is reported as code
    // 299.
    QTest::newRow("over 1 MiB") << httpResponse(200, feed + QByteArray(2 << 20, ' ')) << false << 299;
}

void TestUpdateWindow::communicationError()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, refuse);
    QFETCH(int, code);
    m_server->answerWith(reply);
    if (refuse) {
        // The server listens only to obtain a free port. It is destroyed at the closing brace,
        // before instance() runs, so the connection is refused.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        updateWindow::setFeedUrl(QUrl(u"http://127.0.0.1:%1/Updates/tarvolen.xml"_s.arg(closed.serverPort())));
    }
    MessageBoxRecorder answer(u"OK"_s);
    updateWindow::instance();

    QTRY_VERIFY(answer.seen);
    QCOMPARE(answer.text,
             u"There was a communication error with the website. Please try again later. (Code: "_s
                 + QString::number(code) + u')');
    QTRY_VERIFY(!updateWindow::exists());
}

void TestUpdateWindow::emptyReplyClosesSilently()
{
    // A 200 reply with an empty body, which the window must end without any box.
    m_server->answerWith(httpResponse(200, {}));
    MessageBoxRecorder answer(u"OK"_s);
    updateWindow::instance();
    // A box would hold the window open until answered: closing first means none came.
    QTRY_VERIFY(!updateWindow::exists());
    QVERIFY(!answer.seen);
}

void TestUpdateWindow::waitingWindowForScreenReaderAndTab()
{
    updateWindow *w = updateWindow::instance();
    const QList<QWidget *> all = accessibility::designedControls(w);
    QCOMPARE(all.size(), 1 + 3);
    // An empty list means no control among them has an announcement fault.
    QCOMPARE(accessibility::announcementFaults(all), QStringList());
    // The label and the progress bar take no focus: Tab stays on Cancel.
    QCOMPARE(accessibility::objectNames(accessibility::tabChain(w->PushButton1)), QStringList{u"PushButton1"_s});
}

void TestUpdateWindow::upgradeDialogForScreenReader()
{
    m_server->answerWith(httpResponse(200, feedBody(version(MajorVersion + 1, 0, 0), u"No"_s, u"New."_s)));
    MessageBoxRecorder answer(u"Cancel"_s);
    // Starts as a fault, so the test fails if the box never appears; the lambda replaces it with
    // the faults of the box and its buttons.
    QStringList faults{u"no dialog"_s};
    answer.whileShown = [&faults](QMessageBox *box) {
        QList<QWidget *> controls{box};
        const auto buttons = box->buttons();
        for (QAbstractButton *button : buttons)
            controls << button;
        faults = accessibility::announcementFaults(controls);
    };
    updateWindow::instance();
    QTRY_VERIFY(answer.seen);
    QCOMPARE(faults, QStringList());
    QTRY_VERIFY(!updateWindow::exists());
}

// A full QApplication is needed, since the tests show widgets and message boxes.
QTEST_MAIN(TestUpdateWindow)
#include "tst_updatewindow.moc"
