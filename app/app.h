// App: the application object. It registers the application's menu
// handlers and, when the event loop starts, loads the preferences and the
// comfort settings, makes the random number generators and opens the main
// window.
#pragma once

#include <QObject>

namespace comfort {
struct ComfortSettings;
}

class App final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(App)

public:
    App();
    ~App() override;

    // The one application object; null before it is made.
    static App *instance() { return s_instance; }

    void Event_Open();
    void Event_EnableMenuItems();

    bool _CheckforUpdateCheckNow_Action();
    bool _HelpAboutBox_Action();
    bool _HelpShowHelp_Action();
    bool _FilePrintHelp_Action();
    bool _HighScoresShowHighScores_Action();
    bool _HighScoresShowStatistics_Action();
    bool _EditSettings_Action();

    // Puts the comfort settings in force: the discs' palette in the main
    // window and the Statistics window's hits chart, and auto-pause.
    static void applyComfortSettings(const comfort::ComfortSettings &settings);
    // The Statistics window's Practice button: a practice round at the speed
    // it shows.
    void practiceFromStatistics();

private:
    static inline App *s_instance = nullptr;
};
