// App: the application object.
#include "app/app.h"

#include "shell/menubars.h"
#include "shell/module1.h"
#include "game/window1.h"
#include "info/aboutbox.h"
#include "info/help.h"
#include "info/helpprinter.h"
#include "info/selftest.h"
#include "prefs/prefmodule.h"
#include "scores/congratulations.h"
#include "scores/gamescores.h"
#include "stats/statistics.h"
#include "ui/menubar.h"
#include "ui/menuhandlers.h"

#include <QAction>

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

} // namespace

App::App()
{
    s_instance = this;
    auto &handlers = ui::applicationMenuHandlers();
    handlers.add(QStringLiteral("CheckforUpdateCheckNow"), [this] { return _CheckforUpdateCheckNow_Action(); });
    handlers.add(QStringLiteral("HelpAboutBox"), [this] { return _HelpAboutBox_Action(); });
    handlers.add(QStringLiteral("HelpShowHelp"), [this] { return _HelpShowHelp_Action(); });
    handlers.add(QStringLiteral("FilePrintHelp"), [this] { return _FilePrintHelp_Action(); });
    handlers.add(QStringLiteral("HighScoresShowHighScores"), [this] { return _HighScoresShowHighScores_Action(); });
    handlers.add(QStringLiteral("HighScoresShowStatistics"), [this] { return _HighScoresShowStatistics_Action(); });
    ui::setEnableMenuItemsHandler([this] { Event_EnableMenuItems(); });
}

App::~App()
{
    ui::setEnableMenuItemsHandler({});
    if (s_instance == this) s_instance = nullptr;
}

void App::Event_Open()
{
    prefModule::loadPrefs();
    Module1::RHorizontal = std::make_unique<ui::Random>();
    Module1::RVertical = std::make_unique<ui::Random>();
    Window1::instance()->show();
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
    const Window1 *main = Window1::instance();
    const QPoint beside(main->left() + main->width() + 20, main->top());
    Statistics::showBesideMainWindow({ui::Window::frameAt(beside, GameScores::ContentSize),
                                      ui::Window::frameAt(beside + QPoint(20, 20), Congratulations::ContentSize)});
    return true;
}
