// Stores rounds through the history's recorder as fast as it can until it is
// killed, and prints "id score" on a line for each round once it is in the
// database: the process that tst_historycrash kills in the middle of storing.
// Arguments: the database's path and the first round's score. Each round has
// 20 to 60 presses, and its misses say how many.
#include "history/recorder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>

#include <cstdio>

namespace {

QList<progress::ClickRecord> pressesFor(int score)
{
    QList<progress::ClickRecord> presses;
    for (int i = 0; i < 20 + score % 41; ++i)
        presses.append({.ms = 100 * i, .x = i, .y = score % 500, .disc = i % 20, .discSize = 40, .distance = 12.5});
    return presses;
}

progress::RoundRecord roundFor(int score, const QList<progress::ClickRecord> &presses)
{
    progress::RoundRecord round;
    round.ended = QDateTime::currentDateTime();
    round.score = score;
    round.seconds = progress::RoundSeconds;
    round.misses = int(presses.size());
    return round;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3) return 2;
    int next = arguments[2].toInt();

    history::RecorderOptions options;
    options.retryMs = 10;
    history::Recorder recorder(arguments[1], options);
    const auto storeNext = [&recorder, &next] {
        const QList<progress::ClickRecord> presses = pressesFor(next);
        recorder.store(roundFor(next++, presses), presses);
    };
    QObject::connect(&recorder, &history::Recorder::stored, &app,
                     [&storeNext](qint64 id, const progress::RoundRecord &round) {
                         std::printf("%lld %d\n", static_cast<long long>(id), int(round.score));
                         std::fflush(stdout);
                         storeNext();
                     });
    // Nothing but a kill should end this process: a refusal ends it with
    // the reason, so the test fails at once rather than waiting for a line.
    QObject::connect(&recorder, &history::Recorder::problem, &app, [&app](const history::Outcome &outcome) {
        std::fprintf(stderr, "cannot store: %s\n", qPrintable(outcome.detail));
        app.exit(1);
    });
    // Two rounds waiting at all times keep the worker storing while this
    // thread prints.
    storeNext();
    storeNext();
    return app.exec();
}
