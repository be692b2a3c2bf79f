// Window1: the main window, which is the game: the play field with its
// twenty targets, Start and Stop, the clock, the score and the speed group.
#pragma once

#include "comfort/comfortsettings.h"
#include "speed/speed.h"
#include "game/targets.h"
#include "game/timerhold.h"
#include "practice/plan.h"
#include "progress/aim.h"
#include "progress/roundtally.h"
#include "ui/implicitinstance.h"
#include "ui/window.h"

#include <QList>
#include <QString>

#include <array>
#include <memory>
#include <optional>

class MyBall;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTimer;

namespace history {
struct RecentRounds;
}

namespace ui {
class Rectangle;
}

class Window1 final : public ui::Window, public ui::Implicit<Window1> {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Window1)

public:
    Window1();
    ~Window1() override;

    // The controls, in the order they are created (later ones lie above).
    ui::Rectangle *Rectangle1 = nullptr;
    QPushButton *MyStart = nullptr;
    QPushButton *MyStop = nullptr;
    QTimer *Timer1 = nullptr;
    std::array<MyBall *, TargetCount> MyBall1{};
    QLabel *Score = nullptr;
    QLabel *Label2 = nullptr;
    QTimer *Timer2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Time = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QRadioButton *RadioButton1 = nullptr;
    QRadioButton *RadioButton2 = nullptr;
    QRadioButton *RadioButton3 = nullptr;
    // Over the play field while the round is paused.
    QLabel *PauseNotice = nullptr;
    QLabel *PauseHint = nullptr;
    // Above the play field while the round played or set up is assisted.
    QLabel *AssistedNote = nullptr;

    // Round and clock.
    void MyStart_Action();
    // A practice round aimed at the plan's weak spot: twenty discs, more of
    // the weak size, those starting in the plan's area. Assisted: never in
    // the top ten, and kept in the history as practice. Nothing while a
    // round runs; the next Start plays the game's own round again.
    void startPractice(const practice::Plan &plan);
    // Asks the history for the last rounds of `speed` and starts a practice
    // round at that speed from their plan when they come; nothing while a
    // round runs or the rounds are still being read.
    void practiceWeakSpot(Speed speed);
    // The plan of the practice round being played or last played; none for
    // the game's own round.
    const std::optional<practice::Plan> &practicePlan() const { return m_practice; }
    void MyStop_Action();
    void Timer1_Action();
    void Timer2_Action();
    void RadioButton1_Action();
    void RadioButton2_Action();
    void RadioButton3_Action();
    bool _SoundSoundOff_Action();
    bool _SoundSoundOn_Action();

    // A press on target T at `at`, in T's own coordinates: while a round
    // runs, a visible target is hit and scores; the twentieth hit clears the
    // field and ends the round.
    void MyBall1_MouseDown(MyBall *T, QPoint at);
    // A click at (x, y) in the window's client area that reached the window
    // itself: costs 10 points during a round. Returns true when no round is
    // running.
    bool Event_MouseDown(int x, int y);
    // The twentieth hit: stops the clock and adds the bonus for the seconds left.
    void ClearField();
    // The end of a round that counts: the score check and, for a top-ten
    // score, the name entry beside the main window.
    void finishRound();

    void Initialize();
    void CheckScore();

    // Target set-up.
    void AssignSizes();
    void AssignPoints();
    void AssignSpeeds();
    void MakeBallsVisible();
    void SetRandomStartupLocations();
    // Where `ball` may start: the game's band, for the discs a practice
    // round aims at that part of it inside the plan's area.
    QRect startBand(const MyBall *ball) const;

    // The speed of the first selected radio button.
    Speed selectedSpeed() const;
    // A round is running exactly while Start is disabled.
    bool roundRunning() const;
    // A running round that stands still: the discs hidden, their movement
    // and the clock held where they were. A round ends unpaused.
    bool paused() const { return m_paused; }
    // Pauses a running round or lets a paused one go on; nothing outside a
    // round. The P and Pause keys and the File menu's Pause item run it.
    void setPaused(bool paused);
    void showScore();
    // The comfort settings the player chose in Settings: auto-pause from the
    // next time the window loses the keyboard, and the discs drawn again in
    // the palette now in use.
    void setComfortSettings(const comfort::ComfortSettings &settings);
    // The settings as read from their file when the window was made, or as
    // set since.
    const comfort::ComfortSettings &comfortSettings() const { return m_comfort; }
    // The settings the running round is played with; with no round running,
    // those the next one will be played with. A round takes the comfort
    // settings as it starts.
    comfort::ComfortSettings roundSettings() const { return roundRunning() ? m_played : m_comfort; }
    // Seconds the running or last round has been played, pauses left out.
    int secondsPlayed() const { return m_secondsPlayed; }

    // The count of the round being played, for its record in the history.
    progress::RoundTally &roundTally() { return m_tally; }
    // Every press of the last round offered to the history, in order; empty
    // before the first. A round ended by Stop leaves them as they were.
    const QList<progress::ClickRecord> &lastRoundClicks() const { return m_lastRoundClicks; }

Q_SIGNALS:
    // A round that ended by the clock or a cleared field was given to the
    // history (history::Keeper), which stores it on a thread of its own.
    void roundRecorded();
    // The round was paused (true) or goes on (false).
    void pausedChanged(bool paused);

protected:
    void Event_Open() override;
    void Event_Close() override;
    void Event_Minimize() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Auto-pause: the round pauses when the window loses the keyboard or is
    // minimised.
    void changeEvent(QEvent *event) override;

private:
    void layOut();
    // Start's steps, for the game's own round and a practice round alike.
    void beginRound();
    // Gives every disc the group `groups` names and the number the history
    // knows it by, and fits it to the round about to start (m_played): its
    // colour, points, size and step. A disc whose group and whose settings
    // (`before`) are the same is left as it is, so the game's own rounds
    // keep their discs as they were.
    void fitDiscs(const std::array<int, TargetCount> &groups, const comfort::ComfortSettings &before);
    // The rounds read for a practice round at `speed` came: the round starts
    // at that speed unless one runs already.
    void practiseFrom(Speed speed, const history::RecentRounds &recent);
    void showNote(const QString &brief, const QString &full);
    void showPracticeNote(const practice::Plan &plan);
    void describeControls();
    void AddMenuHandlers();
    void selectSpeed(QRadioButton *button);
    void setSpeed(Speed speed);
    void setSoundMarks(bool on);
    bool _FilePause_Action();
    // The Pause item is enabled while a round runs, ticked while it is paused.
    void setPauseMark();
    // Hides the discs still in play and says so, or shows them again.
    void coverField(bool covered);
    bool routeContentPress(QPoint pos);
    // A point of the client area in the play field's coordinates.
    QPoint fieldPoint(QPoint inContent) const;
    // Where target `ball` stands now, in the play field's coordinates.
    progress::DiscAt discAt(const MyBall *ball) const;
    // Gives the round that just ended to the history.
    void recordRound();
    void describeDisc(MyBall *ball);
    // Shows the seconds left, or those played in an untimed round.
    void showClock();
    // Says above the field whether the round played or set up is assisted,
    // and tells screen readers how long it lasts.
    void showRoundSettings();

    progress::RoundTally m_tally;
    comfort::ComfortSettings m_comfort = comfort::readComfortSettings();
    // What the running or last round was played with, and what the discs
    // are fitted to; the game's own until a round starts.
    comfort::ComfortSettings m_played;
    int m_secondsPlayed = 0;
    bool m_paused = false;
    std::unique_ptr<TimerHold> m_movementHold;
    std::unique_ptr<TimerHold> m_clockHold;
    // The discs the pause hid, to be shown again when the round goes on.
    QList<MyBall *> m_coveredBalls;
    QList<progress::ClickRecord> m_lastRoundClicks;
    std::optional<practice::Plan> m_practice;
    bool m_planAsked = false;
    // The number of each disc in the presses kept in the history:
    // group × 4 and its place among its group's first four.
    std::array<int, TargetCount> m_discNumbers{};
};
