// The About box and the Self Test window: frames, controls, the running
// version, the addresses handed to the system, and Return on the Self Test
// window starting the update check. All three information windows, the help
// window too, for a screen reader and the keyboard.
#include "buildinfo.h"
#include "info/aboutbox.h"
#include "info/help.h"
#include "info/selftest.h"
#include "tests/support/accessibility.h"
#include "tests/support/windows.h"
#include "update/updatewindow.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QMenuBar>
#include <QNetworkProxy>
#include <QPushButton>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// Checks the About box, the Self Test window and the Help window through their shared instances.
// Each data function feeds rows to its test, and each test fetches a window by object name through
// openWindow, then checks its frame, controls, screen-reader and tab order, or reactions. cleanup
// closes whatever instances exist so that every row starts with no window open. initTestCase first
// points the application's HTTP proxy at a local server that never replies, so the update check
// that the Self Test window starts stays on this machine. URL handlers for the About box's buttons
// exist only during one test and are removed by a scope guard when it returns, even on a failed
// check.
ui::Window *openWindow(const QString &name)
{
    if (name == u"AboutBox") return AboutBox::instance();
    if (name == u"Help") return Help::instance();
    return selfTest::instance();
}

// findChild searches all descendants and returns null when nothing is named "content"; windows
// compares this widget's size with the window's, and controls and screenReaderAndTab look up their
// controls beneath it.
QWidget *content(QWidget *window)
{
    return window->findChild<QWidget *>(u"content"_s);
}

// Records the URLs handed to the system.
class UrlCatcher final : public QObject {
    Q_OBJECT

public:
    // Kept in call order; aboutButtonsHandOverAddresses compares the whole list, so a button that
    // opens two addresses, or none, fails it.
    QList<QUrl> urls;

public Q_SLOTS:
    // QDesktopServices calls this slot by its name "openUrl", so it must stay a slot with a single
    // QUrl argument.
    void openUrl(const QUrl &url) { urls << url; }
};

} // namespace

class TestInfoWindows : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void windows_data();
    void windows();
    void controls_data();
    void controls();
    void creditsFitFiveLines();
    void aboutButtonsHandOverAddresses();
    void screenReaderAndTab_data();
    void screenReaderAndTab();
    void checkForUpdates_data();
    void checkForUpdates();

private:
    // Takes every connection and answers none, so that an update check
    // started here never leaves this machine.
    QTcpServer m_silentProxy;
};

// Runs once before all tests; listen() with no port asks for a free one, which serverPort() then
// reports to the proxy.
void TestInfoWindows::initTestCase()
{
    QVERIFY(m_silentProxy.listen(QHostAddress::LocalHost));
    QNetworkProxy::setApplicationProxy(
        QNetworkProxy(QNetworkProxy::HttpProxy, u"127.0.0.1"_s, m_silentProxy.serverPort()));
}

// Runs after every row; the update window is closed too because checkForUpdates leaves one open.
void TestInfoWindows::cleanup()
{
    if (AboutBox *about = AboutBox::existing()) about->Close();
    if (selfTest *self = selfTest::existing()) self->Close();
    if (Help *help = Help::existing()) help->Close();
    if (updateWindow *update = updateWindow::existing()) update->Close();
    VERIFY_NO_WINDOW_LEFT();
}

// The name column is both the key openWindow uses and the expected objectName; "selfTest" reaches
// its window through openWindow's final fallback.
void TestInfoWindows::windows_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("size");

    QTest::newRow("About box") << "AboutBox"
                               << "About..." << QSize(264, 258);
    QTest::newRow("Self Test") << "selfTest"
                               << "Self Test" << QSize(212, 102);
}

void TestInfoWindows::windows()
{
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QSize, size);

    ui::Window *window = openWindow(name);
    QVERIFY(window->isVisible());
    QCOMPARE(window->objectName(), name);
    QCOMPARE(window->windowTitle(), title);
    QCOMPARE(content(window)->size(), size);
    // Equal window and content sizes leave no room for a menu bar or margins around the content.
    QCOMPARE(window->size(), size); // no menu bar of its own
    QVERIFY(!window->findChild<QMenuBar *>());
    // Equal minimum and maximum sizes keep the window from being resized.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
}

void TestInfoWindows::controls_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixelSize"); // 0: the interface font's size
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("alignment");

    // Read from the build, so the expected label text is the running version.
    const QString version = QString::fromUtf8(LongVersion);
    const int none = 0;
    // Buttons carry no alignment; controls checks alignment only for labels, so 0 here is never
    // compared.
    QTest::newRow("Email Author") << "AboutBox"
                                  << "PushButton1" << QRect(72, 180, 120, 21) << "Email Author" << 0 << true << none;
    QTest::newRow("Visit Web Site") << "AboutBox"
                                    << "PushButton2" << QRect(72, 217, 120, 21) << "Visit Web Site" << 0 << true
                                    << none;
    QTest::newRow("credits") << "AboutBox"
                             << "Label2" << QRect(80, 86, 104, 87)
                             << "Developed by\nTarvolen team\n\nSr. Beta Tester\nOur players" << 0 << false
                             << int(Qt::AlignHCenter);
    QTest::newRow("product name") << "AboutBox"
                                  << "Label1" << QRect(20, 20, 224, 45) << "Tarvolen" << 30 << true
                                  << int(Qt::AlignHCenter);
    QTest::newRow("About's version caption")
        << "AboutBox"
        << "Label3" << QRect(72, 60, 56, 20) << "Version:" << 12 << true << int(Qt::AlignLeft);
    QTest::newRow("About's version") << "AboutBox"
                                     << "Label4" << QRect(131, 60, 61, 20) << version << 12 << true
                                     << int(Qt::AlignRight);
    QTest::newRow("Self Test's version caption")
        << "selfTest"
        << "Label1" << QRect(43, 20, 61, 20) << "Version:" << 0 << true << int(Qt::AlignLeft);
    QTest::newRow("Self Test's version") << "selfTest"
                                         << "Label2" << QRect(100, 20, 71, 20) << version << 0 << true
                                         << int(Qt::AlignRight);
    QTest::newRow("Check for Updates") << "selfTest"
                                       << "PushButton1" << QRect(28, 61, 157, 21) << "Check for Updates" << 0 << true
                                       << none;
}

void TestInfoWindows::controls()
{
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(int, alignment);

    ui::Window *w = openWindow(window);
    // Searched beneath the content widget, so a control with the same name elsewhere in the window
    // is not matched.
    auto *control = content(w)->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(control->font().bold(), bold);
    // For example, the About box's product name row expects a pixel size of 30, while the Self
    // Test's caption row has 0 and must match the application font's point size instead.
    if (pixelSize)
        QCOMPARE(control->font().pixelSize(), pixelSize);
    else
        QCOMPARE(control->font().pointSizeF(), QApplication::font().pointSizeF());
    if (auto *label = qobject_cast<QLabel *>(control)) {
        QCOMPARE(label->text(), text); // the running version, never the design's placeholder
        // The mask drops the vertical bits, so AlignHCenter | AlignVCenter still compares equal to
        // the row's AlignHCenter.
        QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), alignment);
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(label->textInteractionFlags(), Qt::NoTextInteraction);
        // Every line can be read: captions fit their labels, the credits wrap
        // within theirs. (A version too long for its label may be cut.)
        if (label->wordWrap())
            QVERIFY(label->heightForWidth(geometry.width()) <= geometry.height());
        else if (text != QString::fromUtf8(LongVersion))
            QVERIFY(label->fontMetrics().horizontalAdvance(text) <= geometry.width());
    } else {
        // Any control that is not a QLabel is taken to be a push button.
        auto *button = qobject_cast<QPushButton *>(control);
        QCOMPARE(button->text(), text);
        // Only the Self Test's button is default; that is what lets Return on that window press it
        // without it having focus.
        QCOMPARE(button->isDefault(), window == u"selfTest");
        QVERIFY(!button->autoDefault());
    }
}

// The credits must split at the newlines into exactly five lines, the third one empty, with none
// of them wrapping further.
void TestInfoWindows::creditsFitFiveLines()
{
    // A name wider than the label wrapped onto a sixth line.
    const QLabel *label = AboutBox::instance()->Label2;
    const QStringList lines = label->text().split(u'\n');
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines.at(0), u"Developed by"_s);
    QVERIFY(lines.at(2).isEmpty());
    QCOMPARE(lines.at(3), u"Sr. Beta Tester"_s);
    const QFontMetrics metrics(label->font());
    for (const QString &line : lines)
        QVERIFY2(metrics.horizontalAdvance(line) < label->contentsRect().width(), qPrintable(line));
    // Five line spacings must fit the label's height, so all five lines stay visible.
    QVERIFY(5 * metrics.lineSpacing() <= label->height());
    // Equal heights at the label's own width and at unlimited width show that the label's width
    // forces no extra wrapping.
    QCOMPARE(label->heightForWidth(label->width()), label->heightForWidth(QWIDGETSIZE_MAX));
}

void TestInfoWindows::aboutButtonsHandOverAddresses()
{
    UrlCatcher catcher;
    const QUrl site(QString::fromUtf8(WebSite));
    QDesktopServices::setUrlHandler(u"mailto"_s, &catcher, "openUrl");
    QDesktopServices::setUrlHandler(site.scheme(), &catcher, "openUrl");
    // The guard unsets both handlers when the test returns, including an early return from a
    // failed QCOMPARE, so later tests do not route URLs to a destroyed catcher.
    const auto unset = qScopeGuard([&] {
        QDesktopServices::unsetUrlHandler(u"mailto"_s);
        QDesktopServices::unsetUrlHandler(site.scheme());
    });

    AboutBox *about = AboutBox::instance();
    QTest::mouseClick(about->PushButton1, Qt::LeftButton);
    QTest::mouseClick(about->PushButton2, Qt::LeftButton);
    QCOMPARE(catcher.urls, (QList<QUrl>{QUrl(u"mailto:"_s + QString::fromUtf8(AuthorEmail)), site}));
    // A mailto URL's path is the address alone, so this checks that nothing else was joined to it.
    QCOMPARE(catcher.urls.constFirst().path(), QString::fromUtf8(AuthorEmail));
    QVERIFY(AboutBox::existing()); // the box stays open
}

void TestInfoWindows::screenReaderAndTab_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("controls");
    // Each chain starts from its first name and must list exactly these object names in order.
    QTest::addColumn<QStringList>("tabChain"); // the labels take no focus

    QTest::newRow("help") << "Help" << 1 + 2 << QStringList{"TextArea1"};
    QTest::newRow("About box") << "AboutBox" << 1 + 6 << QStringList{"PushButton1", "PushButton2"};
    QTest::newRow("Self Test") << "selfTest" << 1 + 3 << QStringList{"PushButton1"};
}

void TestInfoWindows::screenReaderAndTab()
{
    QFETCH(QString, window);
    QFETCH(int, controls);
    QFETCH(QStringList, tabChain);

    ui::Window *w = openWindow(window);
    const QList<QWidget *> all = accessibility::designedControls(w);
    QCOMPARE(all.size(), controls);
    QCOMPARE(accessibility::announcementFaults(all), QStringList());

    QWidget *first = content(w)->findChild<QWidget *>(tabChain.constFirst());
    QCOMPARE(accessibility::objectNames(accessibility::tabChain(first)), tabChain);
    // Only the Help window is checked for this button's focus policy.
    if (auto *help = qobject_cast<Help *>(w))
        QCOMPARE(help->PushButton1->focusPolicy(), Qt::NoFocus); // the probe is never reached
}

void TestInfoWindows::checkForUpdates_data()
{
    QTest::addColumn<QString>("how");

    QTest::newRow("click") << "click";
    QTest::newRow("Return on the focused button") << "focused";
    QTest::newRow("Return with nothing focused") << "unfocused";
    QTest::newRow("Enter on the keypad") << "keypad";
}

void TestInfoWindows::checkForUpdates()
{
    QFETCH(QString, how);

    selfTest *self = selfTest::instance();
    // Key clicks go to the active window, so the Self Test must be active before Return or Enter
    // is sent.
    QApplication::setActiveWindow(self);
    QVERIFY(QTest::qWaitForWindowActive(self));
    if (how == u"click") {
        QTest::mouseClick(self->PushButton1, Qt::LeftButton);
    } else {
        if (how == u"focused")
            self->PushButton1->setFocus();
        else
            self->PushButton1->clearFocus();
        // Covers both key cases: Return reaches the button either through focus or, with no focus,
        // as the window's default button.
        QCOMPARE(QApplication::focusWidget(), how == u"focused" ? self->PushButton1 : nullptr);
        // Through the window, as the keyboard delivers it.
        const auto key = how == u"keypad" ? Qt::Key_Enter : Qt::Key_Return;
        // Sent to the QWindow rather than the widget, so Qt routes the key the way it routes real
        // keyboard input.
        QTest::keyClick(self->windowHandle(), key, how == u"keypad" ? Qt::KeypadModifier : Qt::NoModifier);
    }
    QVERIFY(updateWindow::existing());
    // Processes pending deleteLater calls, so a Self Test window that scheduled its own deletion
    // is gone before the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!selfTest::existing());
}

QTEST_MAIN(TestInfoWindows)
#include "tst_infowindows.moc"
