// The export of a lifetime's history: a million rounds written out row by
// row from one snapshot, each equal to the round stored, none left out.
#include "history/database.h"
#include "history/rounds.h"
#include "history/sql.h"
#include "history/totals.h"
#include "progress/historyreader.h"
#include "tests/progress/records.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

constexpr int Rounds = 1000000;

// The n-th round: scores, speeds, ends and counts that vary from round to
// round, a minute apart.
progress::RoundRecord nthRound(int n)
{
    progress::RoundRecord round = records::round(n % 50000 - 100, n);
    round.speed = std::array{Speed::Slow, Speed::Medium, Speed::Fast}[n % 3];
    round.end = n % 7 == 0 ? progress::RoundEnd::Cleared : progress::RoundEnd::Clock;
    round.hits = {n % 5, (n / 5) % 5, (n / 25) % 5, 0, n % 2};
    round.misses = n % 13;
    if (round.totalHits() < 2) round.meanGapMs = round.shortestGapMs = std::nullopt;
    return round;
}

// The rounds stored in the caller's transaction.
bool fill(const QSqlDatabase &db)
{
    history::RoundInserter inserter(db);
    history::Outcome outcome;
    for (int n = 0; n < Rounds; ++n)
        if (!inserter.insert(nthRound(n), {}, {}, &outcome)) return false;
    return true;
}

} // namespace

class TestHistoryExport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void exportsAMillionRounds()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const history::Opened opened = history::openDatabase(dir.filePath(u"history.sqlite"_s));
        QVERIFY(opened.connection);
        const QSqlDatabase db = opened.connection->database();
        {
            history::sql::Transaction all(db, history::sql::Transaction::Write);
            QVERIFY(all.begun().ok());
            // As an import fills it: the totals counted once at the end.
            bool filled = false;
            const history::Outcome outcome = history::totals::uncounted(db, [&] {
                filled = fill(db);
                return history::Outcome{};
            });
            QVERIFY(outcome.ok());
            QVERIFY(filled);
            QVERIFY(all.commit().ok());
        }

        const QString path = dir.filePath(u"rounds.csv"_s);
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        qsizetype skipped = -1;
        const history::Outcome exported = history::exportHistory(db, out, nullptr, &skipped);
        QVERIFY2(exported.ok(), qPrintable(exported.detail));
        QCOMPARE(skipped, 0);
        out.close();

        // Read back a line at a time, each compared as it comes.
        int n = 0;
        int unequal = 0;
        const progress::History read = progress::scanHistory(path, [&](const progress::RoundRecord &round) {
            if (!(round == nthRound(n)) && unequal++ == 0)
                qWarning("round %d: %s", n, progress::recordLine(round).constData());
            ++n;
        });
        QCOMPARE(read.badLines, 0);
        QVERIFY(read.error.isEmpty());
        QCOMPARE(unequal, 0);
        QCOMPARE(n, Rounds);
    }
};

QTEST_GUILESS_MAIN(TestHistoryExport)
#include "tst_historyexport.moc"
