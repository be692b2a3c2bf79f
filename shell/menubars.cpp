// The game's two menu bars.
#include "shell/menubars.h"

using Item = ui::MenuItemDesign;

namespace {

// The Edit menu is the same on both bars.
const ui::MenuDesign editMenu{"EditMenu",
                              "&Edit",
                              {
                                  Item{"EditUndo", "&Undo", "Ctrl+Z"},
                                  Item{"UntitledMenu1", "-"},
                                  Item{"EditCut", "Cu&t", "Ctrl+X"},
                                  Item{"EditCopy", "&Copy", "Ctrl+C"},
                                  Item{"EditPaste", "&Paste", "Ctrl+V"},
                                  Item{"EditClear", "&Delete"},
                                  Item{"UntitledMenu0", "-"},
                                  Item{"EditSelectAll", "Select &All", "Ctrl+A"},
                              }};

} // namespace

MenuBar1::MenuBar1()
    : ui::MenuBar("MenuBar1",
                  {
                      {"FileMenu",
                       "&File",
                       {
                           Item{"FilePrintHelp", "Print Help", "Ctrl+P"},
                           Item{"FileQuit", "&Quit", "Ctrl+Q", QAction::QuitRole},
                       }},
                      editMenu,
                      {"SoundMenu",
                       "Sound",
                       {
                           Item{"SoundSoundOn", "On"},
                           Item{"SoundSoundOff", "Off"},
                       }},
                      {"HighScoresMenu",
                       "High Scores",
                       {
                           Item{"HighScoresShowHighScores", "Show High Scores"},
                           Item{"HighScoresShowStatistics", "Show Statistics"},
                       }},
                      {"CheckforUpdateMenu",
                       "Check for Update",
                       {
                           Item{"CheckforUpdateCheckNow", "Check Now"},
                       }},
                      {"HelpMenu",
                       "Help ",
                       {
                           Item{"HelpShowHelp", "Show Help"},
                           Item{"HelpAboutBox", "About...", "", QAction::AboutRole},
                       }},
                  })
{
    for (const char *name : {"SoundSoundOn", "SoundSoundOff"})
        Child(QLatin1String(name))->setCheckable(true);
    shareShortcuts({"FilePrintHelp", "FileQuit"});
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
                       "&File",
                       {
                           Item{"FilePrintHelp", "Print Help", "Ctrl+P"},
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
