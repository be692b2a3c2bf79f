// The Settings dialog as the player meets it: opened from Edit > Settings…
// with what comfort.conf holds, written and put in force by OK, left alone
// by Cancel, reset to the game's own settings by its button.
#include "app/app.h"
#include "comfort/comfortsettings.h"
#include "game/window1.h"
#include "palette/palette.h"
#include "settings/settingsdialog.h"
#include "tests/support/files.h"
#include "tests/support/freshgame.h"
#include "tests/support/messagebox.h"
#include "tests/support/unwritablefolder.h"
#include "tests/support/windows.h"
#include "ui/menuhandlers.h"
#include "ui/speech.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QByteArray Defaults = "[General]\nautoPause=true\ncolourSafe=false\n";
const QByteArray Changed = "[General]\nautoPause=false\ncolourSafe=true\n";

// comfort.conf holding `content`; an empty content leaves none.
void writeComfortFile(const QByteArray &content)
{
    const QString path = comfort::comfortSettingsPath();
    QFile::remove(path);
    if (content.isEmpty()) return;
    QDir().mkpath(QFileInfo(path).path());
    QVERIFY(support::writeFile(path, content));
}

QByteArray comfortFile()
{
    return support::readFile(comfort::comfortSettingsPath());
}

// Makes `window` the one with the keyboard, and says whether it is.
bool activate(QWidget *window)
{
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window, 2000)) QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

void press(SettingsDialog *dialog, QDialogButtonBox::StandardButton button)
{
    QTest::mouseClick(dialog->Buttons->button(button), Qt::LeftButton);
}

} // namespace

class TestSettings : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void opensWithTheFilesSettings_data();
    void opensWithTheFilesSettings();
    void okWritesAndApplies();
    void cancelLeavesFileAndPalette();
    void resetShowsTheGamesOwnSettingsUnsaved();
    void unwritableFileKeepsTheDialogOpen();
    void startUpTakesThePalette_data();
    void startUpTakesThePalette();
    void autoPauseFromTheDialog_data();
    void autoPauseFromTheDialog();

private:
    SettingsDialog *openSettings();
    std::unique_ptr<App> m_app;
};

void TestSettings::initTestCase()
{
    ui::Speaker::instance().setEngineEnabled(false);
}

void TestSettings::init()
{
    freshgame::clear();
    palette::setColourSafe(false);
    writeComfortFile({});
    m_app = std::make_unique<App>();
}

void TestSettings::cleanup()
{
    support::closeAllWindows();
    VERIFY_NO_WINDOW_LEFT();
    m_app.reset();
    palette::setColourSafe(false);
}

// Starts the game and chooses Edit > Settings… from the main window's bar.
SettingsDialog *TestSettings::openSettings()
{
    m_app->Event_Open();
    Window1 *w = Window1::instance();
    if (!activate(w)) qWarning("the main window did not take the keyboard");
    if (!ui::dispatchMenuCommand(u"EditSettings"_s)) return nullptr;
    auto *dialog = w->findChild<SettingsDialog *>(u"Settings"_s);
    if (dialog && !QTest::qWaitForWindowExposed(dialog)) qWarning("Settings was not shown");
    return dialog;
}

void TestSettings::opensWithTheFilesSettings_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("colourSafe");
    QTest::addColumn<bool>("autoPause");

    QTest::newRow("no file: the game's own") << QByteArray() << false << true;
    QTest::newRow("both changed") << Changed << true << false;
    QTest::newRow("no group, other case") << QByteArray("colourSafe=True\r\n") << true << true;
    QTest::newRow("damaged") << QByteArray("colourSafe=yes\nautoPause=0\n") << false << true;
    QTest::newRow("binary") << QByteArray("\x00\xff[\x01=\n\xfe", 7) << false << true;
    QTest::newRow("another program's") << QByteArray("[Other]\ncolourSafe=true\nautoPause=false\n") << false << true;
}

void TestSettings::opensWithTheFilesSettings()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, colourSafe);
    QFETCH(bool, autoPause);
    writeComfortFile(content);

    SettingsDialog *dialog = openSettings();
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), u"Tarvolen Settings"_s);
    QVERIFY(dialog->isModal());
    QCOMPARE(dialog->ColourSafeDiscs->isChecked(), colourSafe);
    QCOMPARE(dialog->AutoPause->isChecked(), autoPause);
    // Opening reads; it never writes.
    QCOMPARE(comfortFile(), content.isEmpty() ? QByteArray("<missing>") : content);
}

void TestSettings::okWritesAndApplies()
{
    SettingsDialog *dialog = openSettings();
    QVERIFY(dialog);
    dialog->ColourSafeDiscs->click();
    dialog->AutoPause->click();
    QVERIFY(!palette::colourSafe()); // nothing before OK
    press(dialog, QDialogButtonBox::Ok);

    QVERIFY(palette::colourSafe());
    QCOMPARE(comfortFile(), Changed);
    QCOMPARE(comfort::readComfortSettings(), (comfort::ComfortSettings{.autoPause = false, .colourSafe = true}));
    QTRY_VERIFY(!Window1::instance()->findChild<SettingsDialog *>());
}

void TestSettings::cancelLeavesFileAndPalette()
{
    writeComfortFile("autoPause=false\n");
    SettingsDialog *dialog = openSettings();
    QVERIFY(dialog);
    dialog->ColourSafeDiscs->click();
    dialog->AutoPause->click();
    press(dialog, QDialogButtonBox::Cancel);

    QVERIFY(!palette::colourSafe());
    QCOMPARE(comfortFile(), QByteArray("autoPause=false\n"));
    QTRY_VERIFY(!Window1::instance()->findChild<SettingsDialog *>());
}

void TestSettings::resetShowsTheGamesOwnSettingsUnsaved()
{
    writeComfortFile(Changed);
    SettingsDialog *dialog = openSettings();
    QVERIFY(dialog);
    QTest::mouseClick(dialog->ResetSettings, Qt::LeftButton);
    QVERIFY(!dialog->ColourSafeDiscs->isChecked());
    QVERIFY(dialog->AutoPause->isChecked());
    QCOMPARE(comfortFile(), Changed);
    QVERIFY(dialog->isVisible()); // Reset is no OK

    press(dialog, QDialogButtonBox::Ok);
    QCOMPARE(comfortFile(), Defaults);
}

// A file that cannot be written is said, and the choice is not lost.
void TestSettings::unwritableFileKeepsTheDialogOpen()
{
    SettingsDialog *dialog = openSettings();
    QVERIFY(dialog);
    dialog->ColourSafeDiscs->click();
    support::UnwritableFolder unwritable("XDG_CONFIG_HOME");
    QVERIFY(unwritable.isValid());
    MessageBoxRecorder box;
    press(dialog, QDialogButtonBox::Ok);
    QVERIFY(box.seen);
    QVERIFY2(box.text.startsWith(u"The settings could not be saved in "_s), qPrintable(box.text));
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->ColourSafeDiscs->isChecked());
    QVERIFY(!palette::colourSafe());
    QCOMPARE(support::readFile(unwritable.blocker()), support::UnwritableFolder::blockerBytes());
}

void TestSettings::startUpTakesThePalette_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("colourSafe");

    QTest::newRow("no file") << QByteArray() << false;
    QTest::newRow("colour-safe") << QByteArray("[General]\ncolourSafe=true\n") << true;
    QTest::newRow("the design's") << QByteArray("[General]\ncolourSafe=false\n") << false;
    QTest::newRow("damaged") << QByteArray("colourSafe=1\n") << false;
}

void TestSettings::startUpTakesThePalette()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, colourSafe);
    writeComfortFile(content);
    palette::setColourSafe(!colourSafe);
    m_app->Event_Open();
    QCOMPARE(palette::colourSafe(), colourSafe);
}

void TestSettings::autoPauseFromTheDialog_data()
{
    QTest::addColumn<bool>("autoPause");
    QTest::newRow("on") << true;
    QTest::newRow("off") << false;
}

// The choice holds from the next focus loss, in the round already running.
void TestSettings::autoPauseFromTheDialog()
{
    QFETCH(bool, autoPause);
    writeComfortFile(autoPause ? "autoPause=false\n" : "");
    SettingsDialog *dialog = openSettings();
    QVERIFY(dialog);
    Window1 *w = Window1::instance();
    w->MyStart_Action();
    QVERIFY(!w->paused()); // the dialog took the keyboard before the round began
    dialog->AutoPause->setChecked(autoPause);
    press(dialog, QDialogButtonBox::Ok);
    QTRY_VERIFY(!w->findChild<SettingsDialog *>());
    QVERIFY(activate(w));
    QVERIFY(!w->paused());

    QWidget other;
    other.setObjectName(u"Other"_s);
    other.setGeometry(600, 100, 100, 100);
    other.show();
    QVERIFY(activate(&other));
    QCOMPARE(w->paused(), autoPause);
}

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
