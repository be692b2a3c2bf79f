// The game's two menu bars.
#include "shell/menubars.h"

using Item = ui::MenuItemDesign;

namespace {

// The Edit menu is the same on both bars.
const ui::MenuDesign editMenu{"EditMenu",
                              QT_TRANSLATE_NOOP("MenuBar", "&Edit"),
                              {
                                  Item{"EditUndo", QT_TRANSLATE_NOOP("MenuBar", "&Undo"), "Ctrl+Z"},
                                  Item{"UntitledMenu1", "-"},
                                  Item{"EditCut", QT_TRANSLATE_NOOP("MenuBar", "Cu&t"), "Ctrl+X"},
                                  Item{"EditCopy", QT_TRANSLATE_NOOP("MenuBar", "&Copy"), "Ctrl+C"},
                                  Item{"EditPaste", QT_TRANSLATE_NOOP("MenuBar", "&Paste"), "Ctrl+V"},
                                  Item{"EditClear", QT_TRANSLATE_NOOP("MenuBar", "&Delete")},
                                  Item{"UntitledMenu0", "-"},
                                  Item{"EditSelectAll", QT_TRANSLATE_NOOP("MenuBar", "Select &All"), "Ctrl+A"},
                              }};

} // namespace

MenuBar1::MenuBar1()
    : ui::MenuBar("MenuBar1",
                  {
                      {"FileMenu",
                       QT_TRANSLATE_NOOP("MenuBar", "&File"),
                       {
                           //: Prints the help text
                           Item{"FilePrintHelp", QT_TRANSLATE_NOOP("MenuBar", "Print Help"), "Ctrl+P"},
                           Item{"FileQuit", QT_TRANSLATE_NOOP("MenuBar", "&Quit"), "Ctrl+Q", QAction::QuitRole},
                           Item{"UntitledMenu2", "-"},
                           //: Stops the round's clock and discs until it is chosen again; ticked while paused
                           Item{"FilePause", QT_TRANSLATE_NOOP("MenuBar", "&Pause"), "P"},
                           //: Starts a practice round aimed at the disc size and the part of the field missed most
                           Item{"FilePractice", QT_TRANSLATE_NOOP("MenuBar", "Practice the &Weak Spot")},
                       }},
                      editMenu,
                      {"SoundMenu",
                       //: Menu of the laser shot and the spoken messages
                       QT_TRANSLATE_NOOP("MenuBar", "Sound"),
                       {
                           //: Sound menu: sound switched on
                           Item{"SoundSoundOn", QT_TRANSLATE_NOOP("MenuBar", "On")},
                           //: Sound menu: sound switched off
                           Item{"SoundSoundOff", QT_TRANSLATE_NOOP("MenuBar", "Off")},
                       }},
                      {"HighScoresMenu",
                       QT_TRANSLATE_NOOP("MenuBar", "High Scores"),
                       {
                           Item{"HighScoresShowHighScores", QT_TRANSLATE_NOOP("MenuBar", "Show High Scores")},
                           //: Opens the window of the rounds played: charts and figures by speed
                           Item{"HighScoresShowStatistics", QT_TRANSLATE_NOOP("MenuBar", "Show Statistics")},
                       }},
                      {"CheckforUpdateMenu",
                       QT_TRANSLATE_NOOP("MenuBar", "Check for Update"),
                       {
                           Item{"CheckforUpdateCheckNow", QT_TRANSLATE_NOOP("MenuBar", "Check Now")},
                       }},
                      {"HelpMenu",
                       //: The Help menu; the space at the end may be left out
                       QT_TRANSLATE_NOOP("MenuBar", "Help "),
                       {
                           Item{"HelpShowHelp", QT_TRANSLATE_NOOP("MenuBar", "Show Help")},
                           Item{"HelpAboutBox", QT_TRANSLATE_NOOP("MenuBar", "About..."), "", QAction::AboutRole},
                       }},
                  })
{
    for (const char *name : {"SoundSoundOn", "SoundSoundOff", "FilePause"})
        Child(QLatin1String(name))->setCheckable(true);
    // The Pause key pauses as well as P; the menu shows P.
    QAction *pause = Child(QStringLiteral("FilePause"));
    pause->setShortcuts({pause->shortcut(), QKeySequence(Qt::Key_Pause)});
    shareShortcuts({"FilePrintHelp", "FileQuit"});
    // Where desktop programs keep their preferences: after the Edit menu's
    // own items, on the main window's bar only.
    addItems("EditMenu",
             {
                 Item{"UntitledMenu3", "-"},
                 //: Opens the Settings dialog: colour-safe discs, auto-pause
                 Item{"EditSettings", QT_TRANSLATE_NOOP("MenuBar", "&Settings…"), "Ctrl+,", QAction::PreferencesRole},
             });
}

MenuBar1 *MenuBar1::instance()
{
    if (!s_instance) s_instance = new MenuBar1;
    return s_instance;
}

MenuBar2::MenuBar2()
    : ui::MenuBar("MenuBar2",
                  {
                      {"FileMenu",
                       QT_TRANSLATE_NOOP("MenuBar", "&File"),
                       {
                           Item{"FilePrintHelp", QT_TRANSLATE_NOOP("MenuBar", "Print Help"), "Ctrl+P"},
                       }},
                      editMenu,
                  })
{
}

MenuBar2 *MenuBar2::instance()
{
    if (!s_instance) s_instance = new MenuBar2;
    return s_instance;
}
