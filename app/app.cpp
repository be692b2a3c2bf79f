// App: the application object.
#include "app/app.h"

#include "shell/menubars.h"
#include "comfort/comfortsettings.h"
#include "shell/module1.h"
#include "game/window1.h"
#include "info/aboutbox.h"
#include "info/help.h"
#include "info/helpprinter.h"
#include "info/selftest.h"
#include "palette/palette.h"
#include "prefs/prefmodule.h"
#include "progress/historywriter.h"
#include "scores/congratulations.h"
#include "scores/gamescores.h"
#include "scores/scoretable.h"
#include "settings/settingsdialog.h"
#include "stats/statistics.h"
#include "ui/files.h"
#include "ui/menubar.h"
#include "ui/menuhandlers.h"

#include <QAction>
#include <QPushButton>

#include <utility>

namespace {

// Brings a window up at an offset from the main window's current position,
// in front of the others; an open window is moved back there, not opened twice.
template <typename T>
bool showBesideMainWindow(int topOffset, int leftOffset)
{
    Window1 *main = Window1::instance();
    T::showAt(QPoint(main->left() + leftOffset, main->top() + topOffset));
    return true;
}

// The application's menu handlers by item name, in the order they are added.
constexpr std::pair<const char *, bool (App::*)()> MenuItemHandlers[] = {
    {"CheckforUpdateCheckNow", &App::_CheckforUpdateCheckNow_Action},
    {"HelpAboutBox", &App::_HelpAboutBox_Action},
    {"HelpShowHelp", &App::_HelpShowHelp_Action},
    {"FilePrintHelp", &App::_FilePrintHelp_Action},
    {"HighScoresShowHighScores", &App::_HighScoresShowHighScores_Action},
    {"HighScoresShowStatistics", &App::_HighScoresShowStatistics_Action},
    {"EditSettings", &App::_EditSettings_Action},
};

} // namespace

App::App()
{
    s_instance = this;
    auto &handlers = ui::applicationMenuHandlers();
    for (const auto &[item, handler] : MenuItemHandlers)
        handlers.add(QLatin1String(item), [this, handler = handler] { return (this->*handler)(); });
    ui::setEnableMenuItemsHandler([this] { Event_EnableMenuItems(); });
}

App::~App()
{
    // The handlers call this object: none may outlive it.
    auto &handlers = ui::applicationMenuHandlers();
    for (const auto &entry : MenuItemHandlers)
        handlers.remove(QLatin1String(entry.first));
    ui::setEnableMenuItemsHandler({});
    if (s_instance == this) s_instance = nullptr;
}

void App::Event_Open()
{
    ui::removeStaleTemporaryFiles({prefModule::prefsPath(), scores::scoreFilePath(), progress::historyFilePath()});
    prefModule::loadPrefs();
    Module1::RHorizontal = std::make_unique<ui::Random>();
    Module1::RVertical = std::make_unique<ui::Random>();
    // The main window reads the comfort settings as it is made; the discs
    // take their palette from them before they first show.
    Window1 *main = Window1::instance();
    palette::setColourSafe(main->comfortSettings().colourSafe);
    main->show();
}

void App::Event_EnableMenuItems()
{
    if (MenuBar1 *bar = MenuBar1::existing()) {
        bar->Child(QStringLiteral("HelpShowHelp"))->setEnabled(true);
        bar->Child(QStringLiteral("HelpAboutBox"))->setEnabled(true);
    }
}

bool App::_CheckforUpdateCheckNow_Action()
{
    return showBesideMainWindow<selfTest>(20, 20);
}

bool App::_HelpAboutBox_Action()
{
    return showBesideMainWindow<AboutBox>(20, 20);
}

bool App::_HelpShowHelp_Action()
{
    return showBesideMainWindow<Help>(0, Window1::instance()->width() + 20);
}

bool App::_FilePrintHelp_Action()
{
    info::printHelp();
    return true;
}

bool App::_HighScoresShowHighScores_Action()
{
    return showBesideMainWindow<GameScores>(0, Window1::instance()->width() + 20);
}

bool App::_HighScoresShowStatistics_Action()
{
    // Statistics stays clear of where the high scores table and the name
    // entry open at a round's end.
    Window1 *main = Window1::instance();
    const QPoint beside(main->left() + main->width() + 20, main->top());
    Statistics *window = Statistics::showBesideMainWindow(
        {ui::Window::frameAt(beside, GameScores::ContentSize),
         ui::Window::frameAt(beside + QPoint(20, 20), Congratulations::ContentSize)});
    // The window says when the round being played is paused.
    window->setRoundPaused(main->paused());
    connect(main, &Window1::pausedChanged, window, &Statistics::setRoundPaused, Qt::UniqueConnection);
    if (auto *practice = window->findChild<QPushButton *>(QStringLiteral("PracticeWeakSpot"))) {
        connect(practice, &QPushButton::clicked, this, &App::practiceFromStatistics, Qt::UniqueConnection);
        // Enabled as the File menu's item is: while no round runs.
        QAction *item = MenuBar1::instance()->Child(QStringLiteral("FilePractice"));
        practice->setEnabled(item->isEnabled());
        connect(item, &QAction::changed, practice, [practice, item] { practice->setEnabled(item->isEnabled()); });
    }
    return true;
}

void App::practiceFromStatistics()
{
    // At the speed the window shows: the plan is made of that speed's rounds.
    if (Statistics *statistics = Statistics::existing())
        Window1::instance()->practiceWeakSpot(statistics->shownSpeed());
}

bool App::_EditSettings_Action()
{
    // Modal to the main window only: the help and the other windows stay
    // usable while it is open.
    auto *dialog = new SettingsDialog(Window1::instance());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    connect(dialog, &SettingsDialog::settingsSaved, this, &App::applyComfortSettings);
    dialog->open();
    return true;
}

void App::applyComfortSettings(const comfort::ComfortSettings &settings)
{
    palette::setColourSafe(settings.colourSafe);
    if (Window1 *main = Window1::existing()) main->setComfortSettings(settings);
    // The hits chart takes its bars' colours when it is given its figures.
    if (Statistics *statistics = Statistics::existing()) statistics->showSpeed(statistics->shownSpeed());
}
