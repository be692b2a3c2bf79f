// Measurements made inside one game process.
#include "bench/measure.h"
#include "bench/summary.h"

#include "app/app.h"
#include "comfort/comfortsettings.h"
#include "charts/linechart.h"
#include "shell/module1.h"
#include "game/myball.h"
#include "game/window1.h"
#include "i18n/language.h"
#include "progress/historywriter.h"
#include "stats/statistics.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace {

Window1 *openGame()
{
    static App app;
    app.Event_Open();
    Window1 *w = Window1::instance();
    if (!QTest::qWaitForWindowExposed(w)) qWarning("The main window was not shown");
    Module1::SoundFlag = false;
    return w;
}

void spin(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

} // namespace

QJsonObject measureTickAndClick()
{
    Window1 *w = openGame();
    w->RadioButton3->click();
    QElapsedTimer clock;

    // The movement tick with the repaint it causes, in a round played with
    // `settings`.
    const auto tickTimes = [w, &clock](const comfort::ComfortSettings &settings) {
        w->setComfortSettings(settings);
        w->MyStart_Action();
        w->Timer1->stop();
        w->Timer2->stop();
        std::vector<double> ticks;
        for (int i = 0; i < 3000; ++i) {
            clock.start();
            w->Timer1_Action();
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            ticks.push_back(double(clock.nsecsElapsed()) / 1000.0);
        }
        w->MyStop_Action();
        return summarise(ticks);
    };
    comfort::ComfortSettings largest;
    largest.discSizePercent = comfort::LargestDiscSize;
    comfort::ComfortSettings still;
    still.discSpeedPercent = 0;
    const QJsonObject largestTicks = tickTimes(largest);
    const QJsonObject stillTicks = tickTimes(still);
    const QJsonObject ownTicks = tickTimes({});

    // A press on a target until it is hidden and the score shows the hit.
    std::vector<double> clicks;
    for (int round = 0; round < 50; ++round) {
        w->MyStart_Action();
        w->Timer1->stop();
        w->Timer2->stop();
        for (MyBall *ball : w->MyBall1) {
            ball->raise();
            const QPoint at = ball->mapTo(w, QPoint(ball->width() / 2, ball->height() / 2));
            const QString before = w->Score->text();
            clock.start();
            QTest::mousePress(w->windowHandle(), Qt::LeftButton, {}, at);
            const double us = double(clock.nsecsElapsed()) / 1000.0;
            QTest::mouseRelease(w->windowHandle(), Qt::LeftButton, {}, at);
            if (ball->isHidden() && w->Score->text() != before) clicks.push_back(us);
        }
        w->MyStop_Action();
    }
    return {{QStringLiteral("tick_us"), ownTicks},
            {QStringLiteral("tick_us_largest_discs"), largestTicks},
            {QStringLiteral("tick_us_still_discs"), stillTicks},
            {QStringLiteral("click_us"), summarise(clicks)}};
}

// Notes when a timer's tick arrives, before the game's handler runs: the
// last clock tick ends the round, which can take a few milliseconds.
class TickRecorder : public QObject {
public:
    TickRecorder(QTimer *timer, const QElapsedTimer &clock)
        : m_clock(clock)
    {
        timer->installEventFilter(this);
    }
    const std::vector<qint64> &times() const { return m_times; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Timer) m_times.push_back(m_clock.nsecsElapsed());
        return QObject::eventFilter(watched, event);
    }

private:
    const QElapsedTimer &m_clock;
    std::vector<qint64> m_times;
};

QJsonObject measureTimers(int seconds)
{
    Window1 *w = openGame();
    w->RadioButton3->click();
    QElapsedTimer clock;
    const TickRecorder ticks(w->Timer1, clock);
    const TickRecorder clockTicks(w->Timer2, clock);
    const std::vector<qint64> &tickTimes = ticks.times();
    const std::vector<qint64> &clockTimes = clockTicks.times();
    clock.start();
    w->MyStart_Action();
    spin(seconds * 1000 + 500);

    std::vector<double> deviations;
    for (std::size_t i = 1; i < tickTimes.size(); ++i)
        deviations.push_back(std::abs(double(tickTimes[i] - tickTimes[i - 1]) / 1e6 - w->Timer1->interval()));
    // How the deviations spread, in quarters of a millisecond and beyond one.
    // Qt rounds every wait for a timer up to a whole millisecond, so they
    // spread over the first one by themselves; beyond it lies the latency of
    // a busy system.
    int counts[5] = {};
    for (double d : deviations)
        ++counts[std::min(int(d * 4), 4)];
    QJsonArray quarters;
    for (int count : counts)
        quarters.append(count);
    QJsonObject result{{QStringLiteral("interval_deviation_ms"), summarise(deviations)},
                       {QStringLiteral("deviation_quarters"), quarters},
                       {QStringLiteral("clock_ticks"), int(clockTimes.size())}};
    if (clockTimes.size() >= 60)
        result.insert(QStringLiteral("sixty_ticks_error_ms"), double(clockTimes[59]) / 1e6 - 60000.0);
    return result;
}

QJsonObject measureIdle(int seconds)
{
    Window1 *w = openGame();
    spin(500); // let start-up settle
    const double before = cpuSeconds();
    spin(seconds * 1000);
    const double used = cpuSeconds() - before;
    return {{QStringLiteral("cpu_ms"), used * 1000.0},
            {QStringLiteral("seconds"), seconds},
            {QStringLiteral("timers_running"), w->Timer1->isActive() || w->Timer2->isActive()}};
}

// A line chart as the statistics window shows it: 1,000 rounds, their
// running average of 10, the best marked and one round highlighted,
// painted into an image at device pixel ratios 1 and 2.
QJsonObject measureChartPaint()
{
    QList<double> scores;
    QRandomGenerator random(1);
    for (int i = 0; i < 1000; ++i)
        scores << 30000.0 + 10.0 * i + double(random.bounded(16000)) - 8000.0;
    QList<double> average(9, qQNaN());
    for (int i = 9; i < scores.size(); ++i)
        average << std::accumulate(scores.begin() + i - 9, scores.begin() + i + 1, 0.0) / 10;
    charts::LineChart chart;
    chart.resize(800, 400);
    chart.setSeries(scores, average, 1501);
    chart.setMarked(int(std::max_element(scores.begin(), scores.end()) - scores.begin()));
    chart.setCurrent(500);

    QJsonObject result;
    for (const qreal ratio : {1.0, 2.0}) {
        QImage image(chart.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        chart.render(&image); // the first paint loads the font
        std::vector<double> ms;
        QElapsedTimer clock;
        for (int i = 0; i < 200; ++i) {
            clock.start();
            chart.render(&image);
            ms.push_back(double(clock.nsecsElapsed()) / 1e6);
        }
        result.insert(ratio == 1 ? QStringLiteral("ratio_1_ms") : QStringLiteral("ratio_2_ms"), summarise(ms));
    }
    return result;
}

QJsonObject measureTranslationLoad()
{
    QElapsedTimer clock;
    clock.start();
    const i18n::Translation german({QStringLiteral("de-DE")});
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    if (german.catalogue().isEmpty()) return {};
    return {{QStringLiteral("load_ms"), ms}};
}
