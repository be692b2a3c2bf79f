// TimerHold: holds a repeating timer still and lets it go on where it
// stopped, for the pause of a round.
#pragma once

#include <QTimer>

#include <functional>
#include <optional>

class TimerHold final {
public:
    // `timer` repeats and runs `tick` at each timeout. The hold keeps a
    // single-shot timer of its own beside it, a child of `timer`'s parent
    // named after it with "Resume" added ("Timer2Resume").
    TimerHold(QTimer *timer, std::function<void()> tick);
    Q_DISABLE_COPY_MOVE(TimerHold)

    // Stops the timer and keeps what was left of its period, to the
    // millisecond. A timer that was not running is kept stopped.
    void hold();
    // Goes on where hold() stopped: the tick that was due comes when the
    // rest of its period has passed, and the timer then repeats at its own
    // period again. Paused time is neither lost nor gained beyond the
    // millisecond the timers count in.
    void release();
    // Drops what is held or still to come from release(): for when the
    // window itself stops or starts the timer.
    void forget();

    // What is left of the period being held; none while nothing is held.
    std::optional<int> heldMs() const { return m_held; }
    // The single-shot timer that brings the first tick after release().
    const QTimer &resumeTimer() const { return *m_resume; }

private:
    QTimer *m_timer;
    QTimer *m_resume;
    std::function<void()> m_tick;
    std::optional<int> m_held;
};
