// The Settings dialog as the player meets it: opened from Edit > Settings…
// with what comfort.conf holds, written and put in force by OK, left alone
// by Cancel, reset to the game's own settings by its button.
#include "app/app.h"
#include "comfort/comfortsettings.h"
#include "game/window1.h"
#include "palette/palette.h"
#include "settings/settingsdialog.h"
#include "settings/stepspinbox.h"
#include "tests/support/accessibility.h"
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
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The exact bytes OK must write for the game's own settings. The reset check compares the file
// against them byte for byte, so the group line, key order and value spelling all matter.
const QByteArray Defaults
    = "[General]\nautoPause=true\ncolourSafe=false\ndiscSize=100\ndiscSpeed=100\nroundSeconds=60\nmissesFree=false\n";
// Every setting differs from Defaults here. okWritesAndApplies must write these bytes, and
// AllChanged must match them field for field.
const QByteArray Changed
    = "[General]\nautoPause=false\ncolourSafe=true\ndiscSize=250\ndiscSpeed=0\nroundSeconds=untimed\n"
      "missesFree=true\n";
// What Changed holds.
constexpr comfort::ComfortSettings AllChanged{.autoPause = false,
                                              .colourSafe = true,
                                              .discSizePercent = 250,
                                              .discSpeedPercent = 0,
                                              .roundSeconds = comfort::Untimed,
                                              .missesFree = true};

// comfort.conf holding `content`; an empty content leaves none.
void writeComfortFile(const QByteArray &content)
{
    // The old file is removed first, so a file left by an earlier test function never reaches the
    // next one.
    const QString path = comfort::comfortSettingsPath();
    QFile::remove(path);
    // Empty content stops here, so the "no file" rows start with no comfort.conf at all rather
    // than an empty one.
    if (content.isEmpty()) return;
    // mkpath creates the parent folder, which may not exist yet. A failing QVERIFY in this void
    // helper returns only from the helper; the failure is recorded, but the caller carries on.
    QDir().mkpath(QFileInfo(path).path());
    QVERIFY(support::writeFile(path, content));
}

QByteArray comfortFile()
{
    // When no file exists, the checks expect this to give "<missing>".
    return support::readFile(comfort::comfortSettingsPath());
}

// Makes `window` the one with the keyboard, and says whether it is.
bool activate(QWidget *window)
{
    // If the window does not become active within 2 seconds, setActiveWindow sets Qt's own active
    // window. The second wait then decides the result.
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window, 2000)) QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

void press(SettingsDialog *dialog, QDialogButtonBox::StandardButton button)
{
    // A real mouse click on the box's standard button, so the dialog's own accept or reject path
    // runs, as it does for the player.
    QTest::mouseClick(dialog->Buttons->button(button), Qt::LeftButton);
}

} // namespace

namespace comfort {
// How QCOMPARE shows settings that differ.
char *toString(const ComfortSettings &settings)
{
    // QCOMPARE calls this only when two settings differ and frees the result with delete[], hence
    // qstrdup. Bools print as 1 or 0, and Untimed prints as its numeric value.
    return qstrdup(QByteArray("{autoPause " + QByteArray::number(settings.autoPause) + ", colourSafe "
                              + QByteArray::number(settings.colourSafe) + ", discSize "
                              + QByteArray::number(settings.discSizePercent) + ", discSpeed "
                              + QByteArray::number(settings.discSpeedPercent) + ", roundSeconds "
                              + QByteArray::number(settings.roundSeconds) + ", missesFree "
                              + QByteArray::number(settings.missesFree) + "}")
                       .constData());
}
} // namespace comfort

// Registers the type so it can be a column type in the data functions.
Q_DECLARE_METATYPE(comfort::ComfortSettings)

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
    void typingAPercent_data();
    void typingAPercent();
    void keyboardAndScreenReader();
    void unwritableFileKeepsTheDialogOpen();
    void startUpTakesThePalette_data();
    void startUpTakesThePalette();
    void autoPauseFromTheDialog_data();
    void autoPauseFromTheDialog();

private:
    // Gives nullptr if the menu command or the dialog is not found, so each caller checks the
    // result with QVERIFY.
    SettingsDialog *openSettings();
    // Made fresh in init and destroyed in cleanup only after every window is closed.
    std::unique_ptr<App> m_app;
};

void TestSettings::initTestCase()
{
    // Turned off once for the whole run, before any test function.
    ui::Speaker::instance().setEngineEnabled(false);
}

// Game state, the palette and comfort.conf are put back first. The App is built last, after the
// file and palette are reset.
void TestSettings::init()
{
    freshgame::clear();
    palette::setColourSafe(false);
    writeComfortFile({});
    m_app = std::make_unique<App>();
}

// Windows are closed and checked gone before the App goes. The palette is reset again because OK
// and start-up change it.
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
    // A failed activation only warns here. The functions that need the keyboard call activate
    // themselves and fail there.
    if (!activate(w)) qWarning("the main window did not take the keyboard");
    // dispatchMenuCommand gives false when the command is not handled, and the caller's QVERIFY
    // then fails.
    if (!ui::dispatchMenuCommand(u"EditSettings"_s)) return nullptr;
    // The dialog is looked up by its object name as a child of the main window. The OK and Cancel
    // checks rely on the same lookup coming back empty after closing.
    auto *dialog = w->findChild<SettingsDialog *>(u"Settings"_s);
    if (dialog && !QTest::qWaitForWindowExposed(dialog)) qWarning("Settings was not shown");
    return dialog;
}

// Each row is the file's bytes and the settings the dialog must show. ComfortSettings{} is the
// game's own settings.
void TestSettings::opensWithTheFilesSettings_data()
{
    using comfort::ComfortSettings;
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<ComfortSettings>("shown");

    QTest::newRow("no file: the game's own") << QByteArray() << ComfortSettings{};
    QTest::newRow("all changed") << Changed << AllChanged;
    // Keys outside any group, values in any letter case and CRLF line ends must all still be read.
    QTest::newRow("no group, other case")
        << QByteArray("colourSafe=True\r\nroundSeconds=UNTIMED\r\nmissesFree=TRUE\r\n")
        << ComfortSettings{.colourSafe = true, .roundSeconds = comfort::Untimed, .missesFree = true};
    // 400, 0 and 600 are the largest size, the smallest speed and the longest round that are still
    // taken.
    QTest::newRow("the far ends") << QByteArray("discSize=400\ndiscSpeed=0\nroundSeconds=600\n")
                                  << ComfortSettings{
                                         .discSizePercent = 400, .discSpeedPercent = 0, .roundSeconds = 600};
    QTest::newRow("the near ends") << QByteArray("discSize=125\ndiscSpeed=75\nroundSeconds=30\n")
                                   << ComfortSettings{
                                          .discSizePercent = 125, .discSpeedPercent = 75, .roundSeconds = 30};
    // A value the game never writes gives that setting's default, and only
    // that one's: the good value beside it stays.
    QTest::newRow("damaged") << QByteArray("colourSafe=yes\nautoPause=0\nmissesFree=1\ndiscSize=150\n")
                             << ComfortSettings{.discSizePercent = 150};
    // Each value out of range falls back to its own default alone. The colourSafe beside them
    // still counts.
    QTest::newRow("beyond the ends") << QByteArray("discSize=425\ndiscSpeed=125\nroundSeconds=1200\ncolourSafe=true\n")
                                     << ComfortSettings{.colourSafe = true};
    QTest::newRow("below the ends") << QByteArray("discSize=75\ndiscSpeed=-25\nroundSeconds=-60\nmissesFree=true\n")
                                    << ComfortSettings{.missesFree = true};
    // 110, 60 and 90 lie between steps, so each gives its default. A typed percent follows the
    // same rule in typingAPercent.
    QTest::newRow("between the steps") << QByteArray("discSize=110\ndiscSpeed=60\nroundSeconds=90\nautoPause=false\n")
                                       << ComfortSettings{.autoPause = false};
    // roundSeconds=0 gives the default length, not Untimed, while discSize=200 beside it holds.
    QTest::newRow("zero seconds is not untimed")
        << QByteArray("roundSeconds=0\ndiscSize=200\n") << ComfortSettings{.discSizePercent = 200};
    QTest::newRow("text") << QByteArray("discSize=big\ndiscSpeed=25%\nroundSeconds=1 minute\nautoPause=false\n")
                          << ComfortSettings{.autoPause = false};
    // The length 7 is given because the literal holds a NUL, and the plain char* constructor would
    // stop there.
    QTest::newRow("binary") << QByteArray("\x00\xff[\x01=\n\xfe", 7) << ComfortSettings{};
    // The literal is split so the hex escape ends before "25". The _ba suffix keeps the whole
    // literal, NUL included.
    QTest::newRow("binary values") << "discSize=\x01\xff\ndiscSpeed=\x00"
                                      "25\nroundSeconds=\xfe\nmissesFree=true\n"_ba
                                   << ComfortSettings{.missesFree = true};
    // Keys only under another group are not read, so every setting keeps its default.
    QTest::newRow("another program's") << QByteArray("[Other]\ncolourSafe=true\nautoPause=false\ndiscSize=400\n")
                                       << ComfortSettings{};
}

void TestSettings::opensWithTheFilesSettings()
{
    QFETCH(QByteArray, content);
    QFETCH(comfort::ComfortSettings, shown);
    writeComfortFile(content);

    SettingsDialog *dialog = openSettings();
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), u"Tarvolen Settings"_s);
    QVERIFY(dialog->isModal());
    // chosen() gives what the controls show now. toString above prints both sides on a mismatch.
    QCOMPARE(dialog->chosen(), shown);
    // Opening reads; it never writes.
    QCOMPARE(comfortFile(), content.isEmpty() ? QByteArray("<missing>") : content);
}

void TestSettings::okWritesAndApplies()
{
    SettingsDialog *dialog = openSettings();
    QVERIFY(dialog);
    dialog->ColourSafeDiscs->click();
    dialog->AutoPause->click();
    dialog->DiscSize->setValue(250);
    dialog->DiscSpeed->setValue(0);
    // The last entry of the round-length list must stand for Untimed, since Changed says
    // roundSeconds=untimed.
    dialog->RoundLength->setCurrentIndex(dialog->RoundLength->count() - 1);
    dialog->MissesFree->click();
    QVERIFY(!palette::colourSafe()); // nothing before OK
    press(dialog, QDialogButtonBox::Ok);

    QVERIFY(palette::colourSafe());
    // A byte compare, so the writer must emit the group and keys in Changed's order and spelling.
    QCOMPARE(comfortFile(), Changed);
    QCOMPARE(comfort::readComfortSettings(), AllChanged);
    // QTRY_VERIFY keeps polling, so a dialog deleted later in the event loop still passes.
    QTRY_VERIFY(!Window1::instance()->findChild<SettingsDialog *>());
}

void TestSettings::cancelLeavesFileAndPalette()
{
    // The file has no group line. Cancel must leave these exact bytes rather than write them in
    // another form.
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
    QCOMPARE(dialog->chosen(), AllChanged);
    QTest::mouseClick(dialog->ResetSettings, Qt::LeftButton);
    // Reset only changes the controls. The file stays as it was and the dialog stays open until
    // OK.
    QCOMPARE(dialog->chosen(), comfort::ComfortSettings{});
    QCOMPARE(comfortFile(), Changed);
    QVERIFY(dialog->isVisible()); // Reset is no OK

    press(dialog, QDialogButtonBox::Ok);
    QCOMPARE(comfortFile(), Defaults);
}

void TestSettings::typingAPercent_data()
{
    QTest::addColumn<Qt::Key>("mnemonic");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("speed");

    // The file starts at size 200 and speed 50. A typed 130, 500 or 60 is no step, so the box
    // keeps 200 or 50, while 375 and 0 are taken.
    QTest::newRow("size, a step") << Qt::Key_D << u"375"_s << 375 << 50;
    QTest::newRow("size, between two steps") << Qt::Key_D << u"130"_s << 200 << 50;
    QTest::newRow("size, beyond the largest") << Qt::Key_D << u"500"_s << 200 << 50;
    QTest::newRow("speed, still") << Qt::Key_E << u"0"_s << 200 << 0;
    QTest::newRow("speed, between two steps") << Qt::Key_E << u"60"_s << 200 << 50;
}

// A typed percent is taken only where it is one of the steps the file
// keeps; any other goes back to what the box held.
void TestSettings::typingAPercent()
{
    QFETCH(Qt::Key, mnemonic);
    QFETCH(QString, typed);
    QFETCH(int, size);
    QFETCH(int, speed);
    writeComfortFile("discSize=200\ndiscSpeed=50\n");
    SettingsDialog *dialog = openSettings();
    QVERIFY(dialog);
    QVERIFY(activate(dialog));
    // Alt+D and Alt+E are the mnemonics that must move focus to the size and speed boxes.
    QTest::keyClick(dialog, mnemonic, Qt::AltModifier);
    QSpinBox *box = mnemonic == Qt::Key_D ? dialog->DiscSize : dialog->DiscSpeed;
    QCOMPARE(QApplication::focusWidget(), box);
    // Ctrl+A selects the box's text so the typing replaces it. Tab then takes focus away, and the
    // box settles on a value.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, typed);
    QTest::keyClick(box, Qt::Key_Tab);

    QCOMPARE(dialog->chosen().discSizePercent, size);
    QCOMPARE(dialog->chosen().discSpeedPercent, speed);
    // Speed 0 reads "0 % (still)"; any other speed reads its number and " %".
    QCOMPARE(dialog->DiscSpeed->text(), speed == 0 ? u"0 % (still)"_s : QString::number(speed) + u" %"_s);
}

// Tab visits every setting in the order the dialog shows them, and a
// screen reader has a name and a description for each.
void TestSettings::keyboardAndScreenReader()
{
    SettingsDialog *dialog = openSettings();
    QVERIFY(dialog);
    const QList<QWidget *> chain = accessibility::tabChain(dialog->ColourSafeDiscs);
    // Only the first seven are pinned in order. OK needs only to be somewhere in the chain.
    QCOMPARE(accessibility::objectNames(chain).mid(0, 7),
             QStringList({u"ColourSafeDiscs"_s, u"AutoPause"_s, u"DiscSize"_s, u"DiscSpeed"_s, u"RoundLength"_s,
                          u"MissesFree"_s, u"ResetSettings"_s}));
    QVERIFY(chain.contains(dialog->Buttons->button(QDialogButtonBox::Ok)));
    for (QWidget *control : chain) {
        // The control's object name is printed when its name or description is empty.
        QVERIFY2(!accessibility::announced(control, QAccessible::Name).isEmpty(), qPrintable(control->objectName()));
        QVERIFY2(!accessibility::announced(control, QAccessible::Description).isEmpty(),
                 qPrintable(control->objectName()));
    }
}

// A file that cannot be written is said, and the choice is not lost.
void TestSettings::unwritableFileKeepsTheDialogOpen()
{
    SettingsDialog *dialog = openSettings();
    QVERIFY(dialog);
    // The choice is made before the config location is blocked, so only the save on OK meets the
    // blocked folder.
    dialog->ColourSafeDiscs->click();
    support::UnwritableFolder unwritable("XDG_CONFIG_HOME");
    QVERIFY(unwritable.isValid());
    // The recorder is created before OK, so the message box raised by the failed save is recorded.
    MessageBoxRecorder box;
    press(dialog, QDialogButtonBox::Ok);
    QVERIFY(box.seen);
    QVERIFY2(box.text.startsWith(u"The settings could not be saved in "_s), qPrintable(box.text));
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->ColourSafeDiscs->isChecked());
    // The palette is untouched after a failed save, so a choice is put in force only once it is
    // written.
    QVERIFY(!palette::colourSafe());
    // The blocker keeps its bytes, so the failed save did not write over it.
    QCOMPARE(support::readFile(unwritable.blocker()), support::UnwritableFolder::blockerBytes());
}

void TestSettings::startUpTakesThePalette_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("colourSafe");

    QTest::newRow("no file") << QByteArray() << false;
    QTest::newRow("colour-safe") << QByteArray("[General]\ncolourSafe=true\n") << true;
    QTest::newRow("the design's") << QByteArray("[General]\ncolourSafe=false\n") << false;
    // colourSafe=1 is not a value the game writes, so it gives the default, off.
    QTest::newRow("damaged") << QByteArray("colourSafe=1\n") << false;
}

void TestSettings::startUpTakesThePalette()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, colourSafe);
    writeComfortFile(content);
    // Starting from the opposite value shows that Event_Open set the palette, rather than that it
    // already matched.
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
    // For "on", the file says off, so ticking the box is a change. For "off", there is no file and
    // the default is on (see Defaults), so unticking is a change.
    writeComfortFile(autoPause ? "autoPause=false\n" : "");
    SettingsDialog *dialog = openSettings();
    QVERIFY(dialog);
    Window1 *w = Window1::instance();
    // The round starts while the dialog is still open.
    w->MyStart_Action();
    QVERIFY(!w->paused()); // the dialog took the keyboard before the round began
    dialog->AutoPause->setChecked(autoPause);
    press(dialog, QDialogButtonBox::Ok);
    QTRY_VERIFY(!w->findChild<SettingsDialog *>());
    QVERIFY(activate(w));
    // Closing the dialog and taking the keyboard back must not pause the round.
    QVERIFY(!w->paused());

    // A separate top-level window takes activation away from the main window. paused() must then
    // follow the setting just saved by OK.
    QWidget other;
    other.setObjectName(u"Other"_s);
    other.setGeometry(600, 100, 100, 100);
    other.show();
    QVERIFY(activate(&other));
    QCOMPARE(w->paused(), autoPause);
}

// Builds the application and runs each private slot in order, calling init before and cleanup
// after every one.
QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
