// The Statistics window's figures from the history's database: the totals
// its triggers keep for each speed and kind of round, whatever program
// changes the rounds, the best rounds through their indexes and the last
// rounds of each speed and kind.
#include "history/database.h"
#include "history/import.h"
#include "history/insightread.h"
#include "history/overview.h"
#include "history/rounds.h"
#include "history/sql.h"
#include "history/totals.h"
#include "progress/columnlayout.h"
#include "progress/recordparser.h"
#include "tests/history/played.h"
#include "tests/history/rawdatabase.h"
#include "tests/progress/histories.h"
#include "tests/progress/records.h"
#include "tests/support/files.h"

#include <QBuffer>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// What the totals are made of, as the database names them.
const QStringList TotalsObjects{u"speed_totals"_s,         u"bad_rounds"_s,          u"rounds_count_insert"_s,
                                u"rounds_count_delete"_s,  u"rounds_count_update"_s, u"rounds_best_score"_s,
                                u"rounds_best_accuracy"_s, u"rounds_last_of_kind"_s, u"rounds_by_day"_s};

// Checks the overview read from the history database against what the export gives back from the
// same file. Each test starts in init with a new database in one temporary directory, held open by
// m_connection with m_db as its handle. It stores rounds with storeAll, then changes the file
// either through the game's functions or through RawDatabase connections that stand for another
// program. checkAgainstEveryRound then compares the overview's summaries and bad-row count with
// everyRound, which exports the history to CSV in memory and parses each line back with the game's
// record parser. Tests that drop or rebuild schema objects close the game's connection first, m_db
// before m_connection, and reopen with open() so the work done at start runs again.
bool storeAll(const QSqlDatabase &db, const QList<history::RoundRow> &rows)
{
    // One write transaction for the whole list, so either every row is stored or the function
    // reports failure.
    history::sql::Transaction transaction(db, history::sql::Transaction::Write);
    // The outcome starts as the result of beginning the transaction; every later step is tried
    // only while it is still ok.
    history::Outcome outcome = transaction.begun();
    history::RoundInserter inserter(db);
    // Once an insert has failed, the loop tries no further row, so the outcome keeps the first
    // failure's detail.
    for (const history::RoundRow &row : rows)
        if (outcome.ok()) inserter.insert(row.round, {}, row.settings, &outcome);
    // Commits only when beginning and every insert succeeded; otherwise the failure is warned
    // about and false is returned.
    if (outcome.ok()) outcome = transaction.commit();
    if (!outcome.ok()) qWarning("%s", qPrintable(outcome.detail));
    return outcome.ok();
}

bool storeAll(const QSqlDatabase &db, const QList<progress::RoundRecord> &rounds)
{
    // The records are turned into rows of the standard kind before they are stored.
    return storeAll(db, played::standard(rounds));
}

// Standard and assisted rounds of every speed.
QList<history::RoundRow> bothKinds(int slowRounds, quint32 seed)
{
    // The seed is passed through, so the same arguments give the same history in every run.
    return played::withSettings(histories::mixed(slowRounds, seed));
}

// The round of an exported line: its settings from the columns after those
// of rounds.csv, and the round read by the file's parser within the limits
// of its length, as the game would have played it.
std::optional<history::RoundRow> exportedRound(QByteArrayView line)
{
    // Returns nothing for a line the splitter cannot read.
    const std::optional<QList<QByteArray>> fields = progress::lineFields(line, false);
    // A round line of the export has exactly the columns of rounds.csv plus six settings; the
    // header, the empty piece after the last newline and any malformed line are all rejected here.
    if (!fields || fields->size() != progress::ColumnCount + 6) return std::nullopt;
    QList<int> values;
    // Only the six trailing settings columns are read as numbers; the round's own columns are left
    // to the record parser.
    for (qsizetype i = progress::ColumnCount; i < fields->size(); ++i)
        values << fields->at(i).toInt();
    // The first three settings stay integers, and the last three become flags that are true for
    // any non-zero value.
    const history::RoundSettings settings{values[0],      values[1],      values[2],
                                          values[3] != 0, values[4] != 0, values[5] != 0};
    const int length = settings.roundSeconds;
    // The first limit is the round's length in seconds, or the largest 32-bit value when the
    // length is 0 (untimed). The second is 500 per second of length: 60 gives 30000 and 120 gives
    // 60000, and an untimed round gives 0, so any bonus in it is rejected.
    const progress::RoundLimits limits{length == 0 ? std::numeric_limits<std::int32_t>::max() : length, length * 500};
    const std::optional<progress::RoundRecord> round
        = progress::parseRecord(*fields, progress::writtenLayout(), limits);
    // A round the parser refuses is dropped and never reaches the summaries.
    if (!round) return std::nullopt;
    return history::RoundRow{*round, settings};
}

// The summaries of every round the game reads back from the database, in
// the history's order, each kind apart, and how many rows it passed over:
// what the export finds, row by row.
struct EveryRound {
    // Summaries kept apart by kind, as the overview keeps them.
    history::KindSummaries summaries;
    // Stays -1 when the export fails, a value no count of passed-over rows takes, so the
    // comparison then reports a mismatch.
    qsizetype skipped = -1;
};

EveryRound everyRound(const QSqlDatabase &db)
{
    // The export is written to memory, not to a file, and read back from the buffer's bytes.
    QBuffer csv;
    csv.open(QIODevice::ReadWrite);
    EveryRound every;
    // The export itself counts the rows it passes over; a failed export returns an empty result
    // with skipped still -1.
    if (!history::exportHistory(db, csv, nullptr, &every.skipped).ok()) return {};
    const QList<QByteArray> lines = csv.data().split('\n');
    // Starts at 1 to step over the header line.
    for (qsizetype i = 1; i < lines.size(); ++i)
        if (const std::optional<history::RoundRow> row = exportedRound(lines[i]))
            every.summaries.of(row->settings.kind()).add(row->round);
    return every;
}

// Runs `statement` in a program of its own, not the game.
bool foreign(const QString &path, const QString &statement)
{
    // The statement runs on a separate connection to the same file, so only what the database
    // itself does, such as its triggers, can keep the totals right.
    RawDatabase raw(path);
    // The connection closes when raw goes out of scope at return.
    return raw.exec({statement.toUtf8().constData()});
}

// Ten standard rounds of each speed, in turn from Slow; every round has
// clicks and gaps, so that each value alone can make it bad.
QList<progress::RoundRecord> tenOfEachSpeed()
{
    QList<progress::RoundRecord> history;
    // Thirty rounds, so the speeds cycle ten times and each speed gets exactly ten.
    for (int i = 0; i < 30; ++i) {
        progress::RoundRecord round = records::round(i * 10, i);
        // The speed cycles with i, so i = 0, 3, 6 and so on are the first speed of PlayedSpeeds,
        // which the later checks count as Slow.
        round.speed = PlayedSpeeds[i % 3];
        history << round;
    }
    return history;
}

QString plan(const QSqlDatabase &db, const QString &statement)
{
    QSqlQuery query(db);
    QStringList steps;
    // The two bound values fill the query's speed and kind parameters; on failure the text
    // "failed" is returned, which no expected plan matches.
    if (!history::sql::run(query, u"EXPLAIN QUERY PLAN "_s + statement, {u"Slow"_s, 1}).ok()) return u"failed"_s;
    // Reads the row the query already stands on before calling next(), and adds nothing when there
    // is no row.
    for (bool row = query.isValid(); row; row = query.next())
        steps << query.value(3).toString();
    // All steps are joined, so an extra sort or scan step makes the text differ from the single
    // step a test expects.
    return steps.join(u"; "_s);
}

} // namespace

class TestHistoryOverview : public QObject {
    Q_OBJECT

private:
    // One directory for the whole test class; each test reuses the same path inside it.
    QTemporaryDir m_dir;
    QString m_path;
    // Owns the game's connection; m_db is a handle taken from it and must not outlive it.
    std::unique_ptr<history::Connection> m_connection;
    QSqlDatabase m_db;

    bool open()
    {
        // The handle is cleared before the connection is released, so no copy of the old
        // connection's handle is left while it closes.
        m_db = {};
        m_connection.reset();
        history::Opened opened = history::openDatabase(m_path);
        // On failure the outcome's detail is warned about, and the function returns false with
        // both members empty.
        if (!opened.connection) qWarning("%s", qPrintable(opened.outcome.detail));
        m_connection = std::move(opened.connection);
        if (m_connection) m_db = m_connection->database();
        return bool(m_connection);
    }

    // The overview, or a failure that says why there is none.
    std::optional<history::Overview> overview()
    {
        history::Outcome outcome;
        // The outcome is filled only for the warning; callers see just whether an overview came
        // back.
        std::optional<history::Overview> read = history::readOverview(m_db, &outcome);
        if (!read) qWarning("no overview: %s", qPrintable(outcome.detail));
        return read;
    }

    // Whether the overview agrees with every round the game reads back.
    QString checkAgainstEveryRound()
    {
        // An empty string means agreement; any other text says what differed.
        const std::optional<history::Overview> read = overview();
        if (!read) return u"no overview"_s;
        const EveryRound every = everyRound(m_db);
        // The rows the overview counts as bad must be exactly the rows the export passes over.
        if (read->badRows != every.skipped)
            return u"%1 bad rows counted, %2 passed over"_s.arg(read->badRows).arg(every.skipped);
        // Compares the summaries of each kind; the result is empty when they match.
        return played::difference(read->summaries, every.summaries);
    }

private Q_SLOTS:
    void init()
    {
        // A directory that could not be made would send every path below to a place that does not
        // exist.
        QVERIFY(m_dir.isValid());
        m_path = m_dir.filePath(u"history.sqlite"_s);
        // Removes the database together with the write-ahead log and shared-memory files SQLite
        // keeps beside it, so nothing of the previous test's database is left.
        for (const QString &suffix : {u""_s, u"-wal"_s, u"-shm"_s})
            QFile::remove(m_path + suffix);
        QVERIFY(open());
    }
    void cleanup()
    {
        // Same order as in open(): the handle before the connection.
        m_db = {};
        m_connection.reset();
    }

    void equalsEveryRoundAdded_data()
    {
        // The number of Slow rounds in the mixed history; it also serves as the seed.
        QTest::addColumn<int>("slowRounds");
        QTest::addColumn<bool>("assisted");
        // The last 1009 rounds of a speed and kind are read; the running
        // averages themselves are the summaries' (tst_roundfigures).
        for (int rounds : {0, 1, 11, 1009, 1010})
            QTest::addRow("%d Slow rounds", rounds) << rounds << false;
        // Over 1010 of each kind at Slow, mixed.
        for (int rounds : {11, 2300})
            QTest::addRow("%d Slow rounds, most played with settings", rounds) << rounds << true;
    }
    // Rounds stored only through the game, so the overview must match the summaries of the very
    // rows stored, with no bad rows.
    void equalsEveryRoundAdded()
    {
        QFETCH(int, slowRounds);
        QFETCH(bool, assisted);
        // The seed is the round count, so each data row has its own history.
        const QList<progress::RoundRecord> rounds = histories::mixed(slowRounds, quint32(slowRounds));
        const QList<history::RoundRow> history = assisted ? played::withSettings(rounds) : played::standard(rounds);
        QVERIFY(storeAll(m_db, history));
        const std::optional<history::Overview> read = overview();
        QVERIFY(read);
        QCOMPARE(read->badRows, 0);
        const QString difference = played::difference(read->summaries, played::summariesOf(history));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        // Proves the assisted rows really are mostly assisted: with 2300 Slow rounds more than
        // 1150 must land in the assisted totals, not only in the standard ones.
        if (assisted) QVERIFY(read->summaries.assisted.summary(Speed::Slow).rounds > slowRounds / 2);
    }

    // The rounds of rounds.csv, counted at once after the import, beside
    // the rounds there were.
    void countsImportedRounds()
    {
        // Rounds stored two years before the imported ones, so the history already holds rounds
        // when the import adds to it.
        const QList<progress::RoundRecord> before = histories::mixed(40, 29, records::endedAt().addYears(-2));
        QVERIFY(storeAll(m_db, before));
        const QList<progress::RoundRecord> file = histories::mixed(300, 31);
        // A rounds.csv built the way the game writes one: the header line, then one line for each
        // record.
        QByteArray bytes = progress::headerLine();
        for (const progress::RoundRecord &round : file)
            bytes += progress::recordLine(round);
        const QString csv = m_dir.filePath(u"rounds.csv"_s);
        // Nothing of that name may lie beside the file before the import.
        QFile::remove(csv + u".imported"_s);
        // A last line that is no round, which the import must not count.
        QVERIFY(support::writeFile(csv, bytes + "not,a,round\n"));
        const history::Imported imported = history::importRoundsCsv(m_db, csv);
        QVERIFY2(imported.outcome.ok(), qPrintable(imported.outcome.detail));
        // Only the 300-round file's records are imported; the malformed line adds nothing.
        QCOMPARE(imported.rounds, file.size());
        const std::optional<history::Overview> read = overview();
        QVERIFY(read);
        QCOMPARE(read->badRows, 0);
        const QString difference
            = played::difference(read->summaries, played::summariesOf(played::standard(before + file)));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        // One round stored after the import: the totals keep following later changes too.
        QVERIFY(history::store(m_db, records::round(), {}).outcome.ok());
        // 40 and 300 are the Slow rounds of the two mixed histories, plus the one round just
        // stored.
        QCOMPARE(overview()->summaries.standard.summary(Speed::Slow).rounds, 40 + 300 + 1);
    }

    // Changes another program makes to the rounds, each in the totals at once.
    void followsForeignChanges_data()
    {
        QTest::addColumn<QString>("statement");
        // Far above the other scores, so the best score must move to row 7.
        QTest::newRow("a new best score") << u"UPDATE rounds SET score = 100000 WHERE id = 7"_s;
        // Every row holding the highest score goes, so the best must fall to the next one.
        QTest::newRow("the best rounds deleted")
            << u"DELETE FROM rounds WHERE score = (SELECT max(score) FROM rounds)"_s;
        // Rows move between speeds, so one speed's totals lose what another's gain.
        QTest::newRow("speeds changed") << u"UPDATE rounds SET speed = 'Fast' WHERE id % 3 = 0"_s;
        QTest::newRow("rounds deleted") << u"DELETE FROM rounds WHERE id % 4 = 1"_s;
        // Leaves an empty history, whose totals must all be empty.
        QTest::newRow("every round deleted") << u"DELETE FROM rounds"_s;
        // Every fifth round loses its clicks, and with them the accuracy and gaps that only rounds
        // with clicks have.
        QTest::newRow("clicks taken away")
            << uR"(UPDATE rounds SET black = 0, blue = 0, green = 0, yellow = 0, red = 0, misses = 0,
                   accuracy_tenths = NULL, mean_gap_ms = NULL, shortest_gap_ms = NULL WHERE id % 5 = 0)"_s;
        // The accuracy comes from the counts, as in rounds.csv.
        QTest::newRow("accuracies stored wrong")
            << u"UPDATE rounds SET accuracy_tenths = 0 WHERE accuracy_tenths IS NOT NULL"_s;
        // A disc size above 100 % makes every fourth round assisted, moving it out of the standard
        // totals.
        QTest::newRow("rounds made assisted") << u"UPDATE rounds SET disc_size_percent = 125 WHERE id % 4 = 0"_s;
        // Settings set back to the standard ones; seconds and bonus are cut to what a 60-second
        // round can hold (60 and 60 × 500 = 30000), so the rows stay good.
        QTest::newRow("rounds made standard")
            << uR"(UPDATE rounds SET disc_size_percent = 100, disc_speed_percent = 100, round_seconds = 60,
                   misses_free = 0, practice = 0, seconds = min(seconds, 60), bonus = min(bonus, 30000)
                   WHERE id % 3 = 0)"_s;
        // The copy leaves the settings columns out, so it takes their defaults, and gets a score 5
        // higher than row 20's.
        QTest::newRow("a round copied")
            << uR"(INSERT INTO rounds (ended, ended_utc_ms, speed, "end", score, bonus, seconds, black, blue,
                   green, yellow, red, misses, accuracy_tenths, mean_gap_ms, shortest_gap_ms)
                   SELECT ended, ended_utc_ms, speed, "end", score + 5, bonus, seconds, black, blue, green, yellow,
                   red, misses, accuracy_tenths, mean_gap_ms, shortest_gap_ms FROM rounds WHERE id = 20)"_s;
    }
    void followsForeignChanges()
    {
        QFETCH(QString, statement);
        // Starts from both kinds at every speed, so a change can reach the totals of either kind.
        QVERIFY(storeAll(m_db, bothKinds(60, 3)));
        QVERIFY(foreign(m_path, statement));
        const QString difference = checkAgainstEveryRound();
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // Values the game never stores, put in by another program: counted,
    // passed over, and the same rows the game's reader passes over.
    void passesOverBadRows_data()
    {
        // Each value is set on one copied row; a row with any of them must be counted as bad.
        QTest::addColumn<QString>("set");
        QTest::newRow("score as text") << u"score = 'lots'"_s;
        QTest::newRow("score with a fraction") << u"score = 12.5"_s;
        // 2147483648 is 2^31, one past the largest 32-bit signed integer.
        QTest::newRow("score past 32 bits") << u"score = 2147483648"_s;
        QTest::newRow("bonus over 30000") << u"bonus = 30001"_s;
        QTest::newRow("seconds over 60") << u"seconds = 61"_s;
        QTest::newRow("hits 5") << u"black = 5"_s;
        QTest::newRow("hits below 0") << u"red = -1"_s;
        QTest::newRow("misses below 0") << u"misses = -1"_s;
        QTest::newRow("speed Turbo") << u"speed = 'Turbo'"_s;
        QTest::newRow("speed in lower case") << u"speed = 'slow'"_s;
        QTest::newRow("end unknown") << u"\"end\" = 'timeout'"_s;
        QTest::newRow("accuracy without clicks")
            << u"black = 0, blue = 0, green = 0, yellow = 0, red = 0, misses = 0, mean_gap_ms = NULL, "
               u"shortest_gap_ms = NULL, accuracy_tenths = 500"_s;
        QTest::newRow("no accuracy with clicks") << u"accuracy_tenths = NULL"_s;
        QTest::newRow("accuracy over 100 %") << u"accuracy_tenths = 1001"_s;
        QTest::newRow("accuracy as text") << u"accuracy_tenths = 'high'"_s;
        // One hit leaves no gap between hits, so gaps still stored make the row bad.
        QTest::newRow("gaps with one hit")
            << u"black = 1, blue = 0, green = 0, yellow = 0, red = 0, accuracy_tenths = 143"_s;
        QTest::newRow("no gaps with hits") << u"mean_gap_ms = NULL"_s;
        // A shortest gap longer than the mean cannot come from real gaps.
        QTest::newRow("shortest gap over the mean") << u"shortest_gap_ms = mean_gap_ms + 1"_s;
        QTest::newRow("gap as text") << u"mean_gap_ms = 'long'"_s;
        QTest::newRow("ended not a time") << u"ended = 'yesterday'"_s;
        QTest::newRow("ended as a number") << u"ended = 20261213"_s;
        QTest::newRow("ended 30 February") << u"ended = '2026-02-30T09:15:02+01:00'"_s;
        QTest::newRow("ended at 24:00") << u"ended = '2026-12-13T24:00:00+01:00'"_s;
        QTest::newRow("ended in the year 0") << u"ended = '0000-12-13T09:15:02+01:00'"_s;
        QTest::newRow("ended without an offset") << u"ended = '2026-12-13T09:15:02'"_s;
        QTest::newRow("offset over 14 hours") << u"ended = '2026-12-13T09:15:02+14:30'"_s;
        QTest::newRow("offset of 60 minutes") << u"ended = '2026-12-13T09:15:02+01:60'"_s;
        // A single trailing space after an otherwise good time is enough to make the row bad.
        QTest::newRow("ended with more after it") << u"ended = '2026-12-13T09:15:02+01:00 '"_s;
        QTest::newRow("disc size off its step") << u"disc_size_percent = 110"_s;
        QTest::newRow("disc size below 100 %") << u"disc_size_percent = 75"_s;
        QTest::newRow("disc size over 400 %") << u"disc_size_percent = 425"_s;
        QTest::newRow("disc size with a fraction") << u"disc_size_percent = 112.5"_s;
        QTest::newRow("disc speed off its step") << u"disc_speed_percent = 30"_s;
        QTest::newRow("disc speed over 100 %") << u"disc_speed_percent = 125"_s;
        QTest::newRow("disc speed below 0") << u"disc_speed_percent = -25"_s;
        QTest::newRow("round of 90 seconds") << u"round_seconds = 90"_s;
        QTest::newRow("round length as text") << u"round_seconds = 'long'"_s;
        QTest::newRow("misses free 2") << u"misses_free = 2"_s;
        QTest::newRow("colour safe as text") << u"colour_safe = 'yes'"_s;
        QTest::newRow("practice below 0") << u"practice = -1"_s;
        // The stored seconds now run past the 30-second length set here.
        QTest::newRow("seconds over a 30-second round") << u"round_seconds = 30"_s;
        // 601 seconds is one past the 600-second round.
        QTest::newRow("seconds over a 10-minute round") << u"round_seconds = 600, seconds = 601"_s;
        // 60001 is one past 120 × 500 = 60000, the bonus limit of a 2-minute round.
        QTest::newRow("bonus over a 2-minute round") << u"round_seconds = 120, bonus = 60001"_s;
        // An untimed round has a bonus limit of 0 × 500 = 0.
        QTest::newRow("bonus in an untimed round") << u"round_seconds = 0, bonus = 100"_s;
        // Untimed rounds allow any 32-bit number of seconds, but not 2^31.
        QTest::newRow("untimed seconds past 32 bits") << u"round_seconds = 0, seconds = 2147483648"_s;
    }
    void passesOverBadRows()
    {
        QFETCH(QString, set);
        // Ten rounds of each speed, so the counts below can be checked against exactly ten Slow
        // rounds.
        QVERIFY(storeAll(m_db, tenOfEachSpeed()));

        // A bad row inserted.
        QVERIFY(foreign(m_path, u"CREATE TABLE copy AS SELECT * FROM rounds WHERE id = 4"_s));
        // Id 100 is past the thirty stored rows, so the copy cannot collide with any of them.
        QVERIFY(foreign(m_path, u"UPDATE copy SET id = 100, "_s + set));
        QVERIFY(foreign(m_path, u"INSERT INTO rounds SELECT * FROM copy"_s));
        // The game's own reader refuses the row, so the overview has to pass it over as well.
        QVERIFY(!history::readRound(m_db, 100));
        QString difference = checkAgainstEveryRound();
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        // The inserted row alone is bad.
        QCOMPARE(overview()->badRows, 1);

        // A good row made bad, and good again.
        QVERIFY(foreign(m_path, u"UPDATE rounds SET "_s + set + u" WHERE id = 5"_s));
        difference = checkAgainstEveryRound();
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        // The inserted row and row 5 are bad now.
        QCOMPARE(overview()->badRows, 2);
        // Every stored column of row 6 is copied into row 5, making it good again, so the update
        // trigger must count it once more.
        QVERIFY(foreign(m_path, uR"(UPDATE rounds SET (ended, ended_utc_ms, speed, "end", score, bonus, seconds,
            black, blue, green, yellow, red, misses, accuracy_tenths, mean_gap_ms, shortest_gap_ms, disc_size_percent,
            disc_speed_percent, round_seconds, misses_free, colour_safe, practice) = (SELECT ended, ended_utc_ms,
            speed, "end", score, bonus, seconds, black, blue, green, yellow, red, misses, accuracy_tenths,
            mean_gap_ms, shortest_gap_ms, disc_size_percent, disc_speed_percent, round_seconds, misses_free,
            colour_safe, practice FROM rounds WHERE id = 6) WHERE id = 5)"_s));
        difference = checkAgainstEveryRound();
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        // Only row 100 is left bad.
        QCOMPARE(overview()->badRows, 1);

        // The bad row deleted.
        QVERIFY(foreign(m_path, u"DELETE FROM rounds WHERE id = 100"_s));
        // Deleting a bad row must lower the bad count and leave the totals as they were.
        QCOMPARE(overview()->badRows, 0);
        // The ten Slow rounds are still all counted, none lost across the changes.
        QCOMPARE(overview()->summaries.standard.summary(Speed::Slow).rounds, 10);
    }

    // What the game stores of a round played with its settings counts, in
    // the totals of its kind, and moves between them as it changes.
    void countsRoundsOfEverySetting_data()
    {
        QTest::addColumn<QString>("set");
        QTest::addColumn<bool>("assisted");
        // These rows become assisted; only the colour-safe row stays standard.
        QTest::newRow("10-minute round to the clock") << u"round_seconds = 600, seconds = 600"_s << true;
        // A 10-minute round cleared at once gets a bonus of 600 × 500 = 300000, the most it can
        // hold.
        QTest::newRow("10-minute round cleared at once")
            << uR"(round_seconds = 600, "end" = 'cleared', seconds = 0, bonus = 300000)"_s << true;
        // Here the bonus is 30 × 500 = 15000.
        QTest::newRow("30-second round cleared at once")
            << uR"(round_seconds = 30, "end" = 'cleared', seconds = 0, bonus = 15000)"_s << true;
        QTest::newRow("untimed round of a day")
            << uR"(round_seconds = 0, "end" = 'cleared', seconds = 86400)"_s << true;
        // 2^31 - 1 is the largest 32-bit signed value, the most an untimed round may hold.
        QTest::newRow("untimed round of 2^31 - 1 seconds") << u"round_seconds = 0, seconds = 2147483647"_s << true;
        QTest::newRow("discs of 400 %") << u"disc_size_percent = 400"_s << true;
        QTest::newRow("discs of 125 %") << u"disc_size_percent = 125"_s << true;
        QTest::newRow("still discs") << u"disc_speed_percent = 0"_s << true;
        QTest::newRow("discs at 75 % speed") << u"disc_speed_percent = 75"_s << true;
        QTest::newRow("misses free") << u"misses_free = 1"_s << true;
        QTest::newRow("practice") << u"practice = 1"_s << true;
        // Colour-safe discs change no rule of the round, so the round stays in the standard
        // totals.
        QTest::newRow("colour-safe discs") << u"colour_safe = 1"_s << false;
    }
    void countsRoundsOfEverySetting()
    {
        QFETCH(QString, set);
        QFETCH(bool, assisted);
        QVERIFY(storeAll(m_db, tenOfEachSpeed()));

        // Id 4 is one of the ten Slow rounds, as the counts 9 and 1 below show.
        QVERIFY(foreign(m_path, u"UPDATE rounds SET "_s + set + u" WHERE id = 4"_s));
        // The game's reader accepts the changed row, so it must be counted, not passed over.
        QVERIFY(history::readRound(m_db, 4));
        QString difference = checkAgainstEveryRound();
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        std::optional<history::Overview> read = overview();
        QCOMPARE(read->badRows, 0);
        // An assisted setting moves the round from the standard to the assisted totals;
        // colour-safe leaves it where it was.
        QCOMPARE(read->summaries.standard.summary(Speed::Slow).rounds, assisted ? 9 : 10);
        QCOMPARE(read->summaries.assisted.summary(Speed::Slow).rounds, assisted ? 1 : 0);

        // Played again as the game plays it.
        QVERIFY(
            foreign(m_path, uR"(UPDATE rounds SET disc_size_percent = 100, disc_speed_percent = 100, round_seconds = 60,
                            misses_free = 0, colour_safe = 0, practice = 0, "end" = 'clock', seconds = 60, bonus = 0
                            WHERE id = 4)"_s));
        read = overview();
        // The round moves back, so the standard count returns to ten and the assisted one to zero.
        QCOMPARE(read->summaries.standard.summary(Speed::Slow).rounds, 10);
        QCOMPARE(read->summaries.assisted.summary(Speed::Slow).rounds, 0);
    }

    // The history's order is by ended_utc_ms, which the game's reader of a
    // round does not read: a time stamp that is no number is a bad row all
    // the same.
    void passesOverABadTimeStamp()
    {
        // The mixed history has 20 Slow rounds to take one from.
        QVERIFY(storeAll(m_db, histories::mixed(20, 5)));
        const qsizetype before = overview()->summaries.standard.summary(Speed::Slow).rounds;
        // Only the earliest Slow round gets a time stamp that is text.
        QVERIFY(foreign(m_path,
                        u"UPDATE rounds SET ended_utc_ms = 'soon' WHERE id = (SELECT min(id) FROM rounds "
                        u"WHERE speed = 'Slow')"_s));
        const std::optional<history::Overview> read = overview();
        QVERIFY(read);
        // The row is counted as bad even though the round reader never looks at that column.
        QCOMPARE(read->badRows, 1);
        // The bad row leaves the Slow count, one fewer than before.
        QCOMPARE(read->summaries.standard.summary(Speed::Slow).rounds, before - 1);
    }

    // A database of the version before the totals, with its rounds.
    void migrationFillsTheTotals()
    {
        // The history is stored with the totals in place, then those objects are dropped below to
        // leave a database of the older version.
        QVERIFY(storeAll(m_db, bothKinds(300, 11)));
        // One row is made bad, so the migration's count of bad rows must find it.
        QVERIFY(foreign(m_path, u"UPDATE rounds SET speed = 'Turbo' WHERE id = 3"_s));
        // The game's connection is closed before the raw one changes the schema, with the handle
        // released first.
        m_db = {};
        m_connection.reset();
        {
            RawDatabase raw(m_path);
            for (const QString &name : TotalsObjects) {
                // The stored type (table, trigger or index) is looked up, since the DROP statement
                // must name it.
                const QString type
                    = raw.value(qPrintable(u"SELECT type FROM sqlite_master WHERE name = '"_s + name + u'\''))
                          .toString();
                // Each object must exist before the migration, or the test would prove nothing
                // about filling it.
                QVERIFY2(!type.isEmpty(), qPrintable(name));
                QVERIFY(raw.exec({qPrintable(u"DROP "_s + type + u' ' + name)}));
            }
            // Marks the file as version 2, the version before the totals.
            QVERIFY(raw.exec({"PRAGMA user_version = 2"}));
        }
        QVERIFY(open());
        // Opening migrates to version 3.
        QCOMPARE(RawDatabase(m_path).value("PRAGMA user_version").toInt(), 3);
        const QString difference = checkAgainstEveryRound();
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        // The migration counted the Turbo row as bad.
        QCOMPARE(overview()->badRows, 1);
    }

    // What another program took away or changed is made anew at the next
    // start, and the totals counted again.
    void restoresTheTotals_data()
    {
        QTest::addColumn<QStringList>("statements");
        QTest::newRow("insert trigger dropped") << QStringList{u"DROP TRIGGER rounds_count_insert"_s};
        QTest::newRow("delete trigger dropped") << QStringList{u"DROP TRIGGER rounds_count_delete"_s};
        QTest::newRow("update trigger dropped") << QStringList{u"DROP TRIGGER rounds_count_update"_s};
        QTest::newRow("insert trigger changed")
            << QStringList{u"DROP TRIGGER rounds_count_insert"_s,
                           u"CREATE TRIGGER rounds_count_insert AFTER INSERT ON rounds BEGIN SELECT 1; END"_s};
        QTest::newRow("totals dropped") << QStringList{u"DROP TABLE speed_totals"_s};
        QTest::newRow("totals emptied") << QStringList{u"DELETE FROM speed_totals"_s};
        QTest::newRow("count of bad rows dropped") << QStringList{u"DROP TABLE bad_rounds"_s};
        QTest::newRow("index dropped") << QStringList{u"DROP INDEX rounds_best_score"_s};
        // As a version that kept the totals by speed alone left them, its
        // triggers counting an assisted round as any other.
        QTest::newRow("totals by speed alone")
            << QStringList{u"DROP TABLE speed_totals"_s,
                           u"CREATE TABLE speed_totals (speed TEXT PRIMARY KEY, rounds INTEGER NOT NULL DEFAULT 0)"_s,
                           u"INSERT INTO speed_totals (speed, rounds) SELECT speed, count(*) FROM rounds GROUP BY 1"_s,
                           u"DROP TRIGGER rounds_count_insert"_s,
                           u"DROP TRIGGER rounds_count_delete"_s,
                           u"DROP TRIGGER rounds_count_update"_s,
                           u"CREATE TRIGGER rounds_count_insert AFTER INSERT ON rounds BEGIN "
                           u"UPDATE speed_totals SET rounds = rounds + 1 WHERE speed = NEW.speed; END"_s,
                           u"DROP INDEX rounds_best_score"_s,
                           u"CREATE INDEX rounds_best_score ON rounds(speed, score DESC, ended_utc_ms)"_s};
        QTest::newRow("a view in the totals' place")
            << QStringList{u"DROP TABLE speed_totals"_s, u"CREATE VIEW speed_totals AS SELECT 1"_s};
    }
    void restoresTheTotals()
    {
        QFETCH(QStringList, statements);
        // The schema as the game made it, sorted by name so the comparison does not depend on the
        // order of sqlite_master.
        QVERIFY(storeAll(m_db, bothKinds(100, 13)));
        QString schema;
        {
            RawDatabase raw(m_path);
            schema = raw.value("SELECT group_concat(sql, ';') FROM (SELECT sql FROM sqlite_master ORDER BY name)")
                         .toString();
        }
        // Closed so that the statements below run while the game holds no connection.
        m_db = {};
        m_connection.reset();
        {
            RawDatabase raw(m_path);
            // Each statement must succeed, or the row would not leave the damage it names.
            for (const QString &statement : statements)
                QVERIFY(raw.exec({qPrintable(statement)}));
            // Changes meanwhile, which whatever is left may miss; one that
            // fails with the totals gone is another program's loss.
            (void)raw.exec({"DELETE FROM rounds WHERE id % 3 = 0",
                            "UPDATE rounds SET score = score + 1000, speed = 'Medium' WHERE id % 7 = 0",
                            "INSERT INTO rounds (ended, ended_utc_ms, speed, \"end\", score, bonus, seconds, black, "
                            "blue, green, yellow, red, misses) VALUES ('2026-12-14T10:00:00Z', 1797242400000, "
                            "'Fast', 'clock', 4000, 0, 60, 0, 0, 0, 0, 0, 0)",
                            "INSERT INTO rounds (ended, ended_utc_ms, speed, \"end\", score, bonus, seconds, black, "
                            "blue, green, yellow, red, misses) VALUES ('later', 0, 'Fast', 'clock', 1, 0, 60, 0, 0, "
                            "0, 0, 0, 0)"});
        }
        // Opening must find what is missing or changed, make it anew and count the totals again.
        QVERIFY(open());
        const QString difference = checkAgainstEveryRound();
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        RawDatabase raw(m_path);
        // What was made anew is the same SQL as before, so a changed trigger, the older totals
        // table or a view is replaced, not left.
        QCOMPARE(
            raw.value("SELECT group_concat(sql, ';') FROM (SELECT sql FROM sqlite_master ORDER BY name)").toString(),
            schema);
    }

    // Made anew only when something is missing: otherwise the whole history
    // would be read at every start.
    void intactTotalsAreLeftAlone()
    {
        QVERIFY(storeAll(m_db, histories::mixed(10, 17)));
        // Opened again, so the totals were already checked once at start.
        QVERIFY(open());
        // Starts true, so a false afterwards can only come from keep.
        bool rebuilt = true;
        QVERIFY(history::totals::keep(m_db, &rebuilt).ok());
        // Nothing was missing, so nothing was rebuilt.
        QVERIFY(!rebuilt);
        // Dropping a single trigger is enough for keep to rebuild.
        QVERIFY(foreign(m_path, u"DROP TRIGGER rounds_count_update"_s));
        QVERIFY(history::totals::keep(m_db, &rebuilt).ok());
        QVERIFY(rebuilt);
    }

    void clearingEmptiesTheTotals()
    {
        QVERIFY(storeAll(m_db, bothKinds(50, 19)));
        // A bad row before the clear, so the clear must also empty the bad count.
        QVERIFY(foreign(m_path, u"UPDATE rounds SET score = 'lots' WHERE id = 2"_s));
        QVERIFY(history::clearHistory(m_db).ok());
        const std::optional<history::Overview> read = overview();
        QVERIFY(read);
        QCOMPARE(read->badRows, 0);
        // Compares with empty summaries: every total of both kinds must read zero.
        const QString difference = played::difference(read->summaries, {});
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        RawDatabase raw(m_path);
        // The totals rows are kept with every sum at zero, not deleted: six of them, one for each
        // of the three speeds in each of the two kinds.
        QCOMPARE(raw.value("SELECT count(*) FROM speed_totals WHERE rounds = 0 AND cleared = 0 AND seconds_played = 0 "
                           "AND score_sum = 0 AND black + blue + green + yellow + red = 0 AND misses = 0 "
                           "AND hits_of_clicks = 0 AND clicks = 0")
                     .toInt(),
                 6);
    }

    // The best rounds and the last ones found through an index, without a
    // scan of the history or a sort of it.
    void readsThroughIndexes_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("index");
        // The statements are the game's own, so the plan checked is the one the overview runs.
        QTest::newRow("best score") << history::totals::bestRoundQuery() << u"rounds_best_score"_s;
        QTest::newRow("best accuracy") << history::totals::bestAccuracyQuery() << u"rounds_best_accuracy"_s;
        QTest::newRow("last rounds") << history::totals::lastRoundsQuery() << u"rounds_last_of_kind"_s;
    }
    void readsThroughIndexes()
    {
        QFETCH(QString, statement);
        QFETCH(QString, index);
        // Both kinds are stored, so the kind in the index has more than one value to pick from.
        QVERIFY(storeAll(m_db, bothKinds(200, 23)));
        // The kind is the index's expression, compared as a column.
        QCOMPARE(plan(m_db, statement), u"SEARCH rounds USING INDEX "_s + index + u" (speed=? AND <expr>=?)"_s);
    }

    // The rounds of a period and their presses, found through indexes
    // whatever the history's length: the rounds latest first without a sort.
    void insightReadsThroughIndexes()
    {
        QVERIFY(storeAll(m_db, bothKinds(200, 23)));
        QSqlQuery query(m_db);
        QStringList steps;
        // The six bound values are the parameters of the game's query, in its order.
        const QVariantList bound{u"Slow"_s, 1, 0, 1, 10, 0};
        QVERIFY(history::sql::run(query, u"EXPLAIN QUERY PLAN "_s + history::insightRoundsQuery(), bound).ok());
        for (bool row = query.isValid(); row; row = query.next())
            steps << query.value(3).toString();
        // Two steps only: the rounds through a range of the last-of-kind index on ended_utc_ms,
        // then each round's presses through its primary key, with no sort step.
        QCOMPARE(steps.join(u"; "_s),
                 u"SEARCH rounds USING INDEX rounds_last_of_kind (speed=? AND <expr>=? AND "
                 u"ended_utc_ms>? AND ended_utc_ms<?); SEARCH round_presses USING INTEGER PRIMARY KEY (rowid=?) "
                 u"LEFT-JOIN"_s);
        // The clicks are read in ms order, then by id, for one round.
        QVERIFY(history::sql::run(query,
                                  u"EXPLAIN QUERY PLAN SELECT "_s + history::ClickColumns
                                      + u" FROM clicks WHERE round = ? ORDER BY ms, id"_s,
                                  {1})
                    .ok());
        // Only the first step is checked here: the clicks of a round come through the index on
        // round.
        QCOMPARE(query.value(3).toString(), u"SEARCH clicks USING INDEX clicks_by_round (round=?)"_s);
        // The days of a year, counted in the order of the index, and each
        // one's middle scores, found in it without a sort.
        QVERIFY(history::sql::run(query, u"EXPLAIN QUERY PLAN "_s + history::dayRowsQuery(),
                                  {u"Slow"_s, 0, u"2026-01-01"_s})
                    .ok());
        QCOMPARE(query.value(3).toString(),
                 u"SEARCH rounds USING INDEX rounds_by_day (speed=? AND <expr>=? AND <expr>>?)"_s);
        // No second step, so the days are read without a sort.
        QVERIFY(!query.next());
        QVERIFY(history::sql::run(query, u"EXPLAIN QUERY PLAN "_s + history::dayMiddleQuery(),
                                  {u"Slow"_s, 0, u"2026-01-01"_s, 1, 0})
                    .ok());
        QCOMPARE(query.value(3).toString(),
                 u"SEARCH rounds USING INDEX rounds_by_day (speed=? AND <expr>=? AND <expr>=?)"_s);
        // No second step here either.
        QVERIFY(!query.next());
    }

    void noDatabaseNoOverview()
    {
        history::Outcome outcome;
        // A default-constructed QSqlDatabase is not open, so no overview is read and the outcome
        // says why.
        QVERIFY(!history::readOverview(QSqlDatabase(), &outcome));
        QVERIFY(!outcome.ok());
        // A null outcome is allowed; the read still fails without one.
        QVERIFY(!history::readOverview(QSqlDatabase(), nullptr));
    }
};

// Runs the tests without a GUI application, since none of them shows a window.
QTEST_GUILESS_MAIN(TestHistoryOverview)
#include "tst_historyoverview.moc"
