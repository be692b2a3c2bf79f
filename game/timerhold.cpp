// TimerHold: a repeating timer held still and let go on.
#include "game/timerhold.h"

#include <algorithm>
#include <utility>

TimerHold::TimerHold(QTimer *timer, std::function<void()> tick)
    : m_timer(timer)
    , m_resume(new QTimer(timer->parent()))
    , m_tick(std::move(tick))
{
    m_resume->setObjectName(timer->objectName() + QStringLiteral("Resume"));
    m_resume->setSingleShot(true);
    m_resume->setTimerType(Qt::PreciseTimer);
    QObject::connect(m_resume, &QTimer::timeout, m_timer, [this] {
        // Started first, so that a tick that ends the round stops it again.
        m_timer->start();
        m_tick();
    });
}

void TimerHold::hold()
{
    if (m_held) return;
    if (m_resume->isActive()) {
        m_held = std::max(0, m_resume->remainingTime());
        m_resume->stop();
    } else if (m_timer->isActive()) {
        m_held = std::max(0, m_timer->remainingTime());
        m_timer->stop();
    }
}

void TimerHold::release()
{
    if (!m_held) return;
    m_resume->start(*m_held);
    m_held.reset();
}

void TimerHold::forget()
{
    m_resume->stop();
    m_held.reset();
}
