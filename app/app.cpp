// App: the application object.
#include "app/app.h"

#include "app/module1.h"
#include "game/window1.h"
#include "prefs/prefmodule.h"
#include "ui/menubar.h"
#include "ui/menuhandlers.h"

App::App()
{
    s_instance = this;
    auto &handlers = ui::applicationMenuHandlers();
    handlers.add(QStringLiteral("CheckforUpdateCheckNow"), [this] { return _CheckforUpdateCheckNow_Action(); });
    handlers.add(QStringLiteral("HelpAboutBox"), [this] { return _HelpAboutBox_Action(); });
    handlers.add(QStringLiteral("HelpShowHelp"), [this] { return _HelpShowHelp_Action(); });
    handlers.add(QStringLiteral("FilePrintHelp"), [this] { return _FilePrintHelp_Action(); });
    handlers.add(QStringLiteral("HighScoresShowHighScores"), [this] { return _HighScoresShowHighScores_Action(); });
    ui::setEnableMenuItemsHandler([this] { Event_EnableMenuItems(); });
}

App::~App()
{
    ui::setEnableMenuItemsHandler({});
    if (s_instance == this)
        s_instance = nullptr;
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
}

bool App::_CheckforUpdateCheckNow_Action()
{
    return true;
}

bool App::_HelpAboutBox_Action()
{
    return true;
}

bool App::_HelpShowHelp_Action()
{
    return true;
}

bool App::_FilePrintHelp_Action()
{
    return true;
}

bool App::_HighScoresShowHighScores_Action()
{
    return true;
}
