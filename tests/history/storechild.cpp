// Stores rounds through the history's recorder and exits once every one is
// in: one of two copies of the game writing to one database at once.
// Arguments: the database's path, how many rounds, the first round's score
// and the busy timeout in milliseconds.
#include "history/recorder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 5) return 2;
    const int count = arguments[2].toInt();
    const int firstScore = arguments[3].toInt();

    history::RecorderOptions options;
    options.open.busyTimeoutMs = arguments[4].toInt();
    options.retryMs = 10;
    history::Recorder recorder(arguments[1], options);

    int stored = 0;
    QObject::connect(&recorder, &history::Recorder::stored, &app, [&] {
        if (++stored == count) app.quit();
    });
    const QList<progress::ClickRecord> clicks{{.ms = 250, .x = 10, .y = 20, .hit = true, .disc = 3, .discSize = 40}};
    for (int i = 0; i < count; ++i) {
        progress::RoundRecord round;
        round.ended = QDateTime::currentDateTime();
        round.score = firstScore + i;
        round.seconds = progress::RoundSeconds;
        round.hits = {1, 0, 0, 0, 0};
        recorder.store(round, clicks);
    }
    return count > 0 ? app.exec() : 0;
}
