// The update check where the network plugin is missing: this test is built
// into a folder of its own, away from the game's plugins. The check reports
// a communication error, and nothing at all once it has been closed.
#include "tests/support/messagebox.h"
#include "tests/support/windows.h"
#include "update/updatewindow.h"

#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

class TestUpdateWithoutNetwork : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void missingPluginIsACommunicationError();
    void closedCheckReportsNothing();
};

void TestUpdateWithoutNetwork::cleanup()
{
    if (updateWindow *w = updateWindow::existing()) w->Close();
    VERIFY_NO_WINDOW_LEFT();
}

void TestUpdateWithoutNetwork::missingPluginIsACommunicationError()
{
    MessageBoxRecorder answer(u"OK"_s);
    updateWindow::instance();
    QTRY_VERIFY(answer.seen);
    QCOMPARE(answer.text, u"There was a communication error with the website. Please try again later. (Code: 99)"_s);
    QTRY_VERIFY(!updateWindow::exists());
}

// The error of the missing plugin was already queued when the window
// closed, and came up as a message box afterwards.
void TestUpdateWithoutNetwork::closedCheckReportsNothing()
{
    MessageBoxRecorder answer(u"OK"_s);
    updateWindow::instance()->Close();
    // Queued after the error: by the time it runs, the error has had its turn.
    bool later = false;
    QTimer::singleShot(0, this, [&later] { later = true; });
    QTRY_VERIFY(later);
    QVERIFY(!answer.seen);
    QVERIFY(!updateWindow::exists());
}

QTEST_MAIN(TestUpdateWithoutNetwork)
#include "tst_updatewithoutnetwork.moc"
