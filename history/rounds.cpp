// Rounds and their presses in the history's database.
#include "history/rounds.h"

#include "history/presspacks.h"
#include "history/roundrow.h"
#include "history/sql.h"
#include "history/totals.h"
#include "speed/speed.h"

#include <QSqlQuery>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace history {

namespace {

// An absent value becomes a null QVariant, so the column is bound as SQL NULL rather than as 0.
QVariant optional(std::optional<std::int32_t> value)
{
    return value ? QVariant(*value) : QVariant();
}

// A short write counts as a failure. It is reported as Problem::CannotOpen with the device's own
// error, and exportTo turns exactly that problem into a file error rather than a database one.
Outcome writeAll(QIODevice &out, const QByteArray &bytes)
{
    if (out.write(bytes) == bytes.size()) return {};
    return {Problem::CannotOpen, out.errorString()};
}

// With 17 significant digits, a double read back from the file gives the same value that was
// written.
QByteArray number(double value)
{
    return QByteArray::number(value, 'g', 17);
}

// `skipped` is incremented without a null check; exportHistory always passes its own counter. Rows
// come oldest first, with id breaking ties between equal end times.
Outcome writeRounds(const QSqlDatabase &db, QIODevice &out, qsizetype *skipped)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    Outcome outcome = sql::run(query, u"SELECT "_s + RoundColumns + u" FROM rounds ORDER BY ended_utc_ms, id"_s);
    if (!outcome.ok()) return outcome;
    // The header of rounds.csv loses its newline so that the settings' names can follow on the
    // same line. For example, "a,b\n" becomes "a,b,disc_size_percent,…,practice\n".
    const QByteArray header = progress::headerLine().chopped(1) + ',' + SettingsColumnNames.join(',') + '\n';
    if (outcome = writeAll(out, header); !outcome.ok()) return outcome;
    // The loop starts on the row the query stands on after sql::run, and next() supplies each
    // further row.
    for (bool row = query.isValid(); row; row = query.next()) {
        const std::optional<RoundRow> read = roundOf(query);
        if (!read) {
            ++*skipped;
            continue;
        }
        const QByteArray line = (progress::recordFields(read->round) + settingsFields(read->settings)).join(',') + '\n';
        if (outcome = writeAll(out, line); !outcome.ok()) return outcome;
    }
    // A next() that returns false may have hit an error rather than the end. lastError tells the
    // two apart, so a broken read is not passed off as a complete export.
    if (query.lastError().isValid()) return outcomeOf(query.lastError());
    return {};
}

// The join names each press by its round's `ended` text, the same text the rounds' file holds. The
// ordering follows the rounds' ordering, so each round's presses come in the rounds' order and
// then by time.
Outcome writeClicks(const QSqlDatabase &db, QIODevice &out)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    Outcome outcome
        = sql::run(query,
                   u"SELECT rounds.ended, ms, x, y, hit, disc, disc_size, disc_x, disc_y, distance, disc_dx, disc_dy "
                   u"FROM clicks JOIN rounds ON rounds.id = clicks.round "
                   u"ORDER BY rounds.ended_utc_ms, rounds.id, ms, clicks.id"_s);
    if (!outcome.ok()) return outcome;
    if (outcome = writeAll(out, "round_ended,ms,x,y,hit,disc,disc_size,disc_x,disc_y,distance,disc_dx,disc_dy\n");
        !outcome.ok())
        return outcome;
    for (bool row = query.isValid(); row; row = query.next()) {
        // Every value is a number but the first, a time stamp of the game's
        // that holds no comma or quote; quoted all the same, whatever the
        // file held.
        QByteArray ended = query.value(0).toString().toUtf8();
        // This follows CSV quoting, where a quote is doubled: 1"2 is written as "1""2".
        ended.replace('"', "\"\"");
        QByteArray line = '"' + ended + '"';
        // Columns 1 to 6 and 10 to 11 are whole numbers, and 7 to 9 are doubles written in full. A
        // value that does not convert is written as 0.
        for (int column = 1; column <= 6; ++column)
            line += ',' + QByteArray::number(query.value(column).toLongLong());
        for (int column = 7; column <= 9; ++column)
            line += ',' + number(query.value(column).toDouble());
        for (int column = 10; column <= 11; ++column)
            line += ',' + QByteArray::number(query.value(column).toLongLong());
        if (outcome = writeAll(out, line + '\n'); !outcome.ok()) return outcome;
    }
    if (query.lastError().isValid()) return outcomeOf(query.lastError());
    return {};
}

} // namespace

// Only the first failing prepare is kept in m_prepared. If the rounds' statement fails, the
// presses' statement is never prepared, and every insert() later returns that outcome.
RoundInserter::RoundInserter(const QSqlDatabase &db)
    : m_round(db)
    , m_click(db)
{
    if (!m_round.prepare(u"INSERT INTO rounds (ended, ended_utc_ms, speed, \"end\", score, bonus, seconds, "
                         u"black, blue, green, yellow, red, misses, accuracy_tenths, mean_gap_ms, "
                         u"shortest_gap_ms, disc_size_percent, disc_speed_percent, round_seconds, misses_free, "
                         u"colour_safe, practice) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                         u"?, ?, ?, ?)"_s))
        m_prepared = outcomeOf(m_round.lastError());
    else if (!m_click.prepare(u"INSERT INTO clicks (round, ms, x, y, hit, disc, disc_size, disc_x, disc_y, distance, "
                              u"disc_dx, disc_dy) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s))
        m_prepared = outcomeOf(m_click.lastError());
    // A history without the packs' table (one only read until now) fails to
    // prepare this; its rounds are read from the presses.
    m_pack.emplace(db);
    // A failure here only drops the pack's statement; rounds and presses are still stored.
    if (!m_pack->prepare(u"INSERT OR REPLACE INTO round_presses (round, presses) VALUES (?, ?)"_s)) m_pack.reset();
}

std::optional<qint64> RoundInserter::insert(const progress::RoundRecord &round,
                                            const QList<progress::ClickRecord> &clicks, const RoundSettings &settings,
                                            Outcome *outcome)
{
    // A statement that could not be prepared fails each call at once, without touching the
    // database. Otherwise `outcome` starts out ok.
    if (*outcome = m_prepared; !outcome->ok()) return std::nullopt;
    // These values are bound by position to the 22 placeholders in the INSERT's column order, so
    // hits[0] to hits[4] land in black through red. The end time is stored both as text and as
    // milliseconds, and every ordering uses the milliseconds. A missing accuracy or gap is stored
    // as NULL.
    const QVariantList values{QString::fromLatin1(progress::formatEnded(round.ended)),
                              round.ended.toMSecsSinceEpoch(),
                              speedWord(round.speed),
                              QString::fromLatin1(progress::endWord(round.end)),
                              round.score,
                              round.bonus,
                              round.seconds,
                              round.hits[0],
                              round.hits[1],
                              round.hits[2],
                              round.hits[3],
                              round.hits[4],
                              round.misses,
                              round.accuracyTenths() ? QVariant(*round.accuracyTenths()) : QVariant(),
                              optional(round.meanGapMs),
                              optional(round.shortestGapMs),
                              settings.discSizePercent,
                              settings.discSpeedPercent,
                              settings.roundSeconds,
                              settings.missesFree,
                              settings.colourSafe,
                              settings.practice};
    for (int i = 0; i < values.size(); ++i)
        m_round.bindValue(i, values[i]);
    if (!m_round.exec()) {
        *outcome = outcomeOf(m_round.lastError());
        return std::nullopt;
    }
    // The new row's id ties the presses and the pack to this round.
    const qint64 id = m_round.lastInsertId().toLongLong();
    // The loop stops at the first press that fails. Rows already inserted stay in the caller's
    // transaction, and whether they are kept is up to that transaction.
    for (const progress::ClickRecord &click : clicks) {
        const QVariantList clickValues{id,          click.ms,       click.x,        click.y,
                                       click.hit,   click.disc,     click.discSize, click.discX,
                                       click.discY, click.distance, click.discDx,   click.discDy};
        for (int i = 0; i < clickValues.size(); ++i)
            m_click.bindValue(i, clickValues[i]);
        if (!m_click.exec()) {
            *outcome = outcomeOf(m_click.lastError());
            return std::nullopt;
        }
    }
    // A round without presses (imported from rounds.csv) needs no pack.
    if (!m_pack || clicks.isEmpty()) return id;
    const QByteArray pack = packPresses({id, round.ended.toMSecsSinceEpoch(), clicks});
    // An empty pack is not stored; the round's presses are still in the presses' table.
    if (pack.isEmpty()) return id;
    m_pack->bindValue(0, id);
    m_pack->bindValue(1, pack);
    // OR REPLACE means a second pack for the same round takes the place of the first.
    if (!m_pack->exec()) {
        *outcome = outcomeOf(m_pack->lastError());
        return std::nullopt;
    }
    return id;
}

std::optional<qint64> insertRound(const QSqlDatabase &db, const progress::RoundRecord &round,
                                  const QList<progress::ClickRecord> &clicks, const RoundSettings &settings,
                                  Outcome *outcome)
{
    // The statements are prepared again on every call. A caller storing many rounds keeps one
    // RoundInserter instead.
    return RoundInserter(db).insert(round, clicks, settings, outcome);
}

Stored store(const QSqlDatabase &db, const progress::RoundRecord &round, const QList<progress::ClickRecord> &clicks,
             const RoundSettings &settings)
{
    // Returning before commit() leaves nothing committed. A failure therefore returns id 0 and
    // stores nothing of the round.
    sql::Transaction transaction(db, sql::Transaction::Write);
    if (!transaction.begun().ok()) return {transaction.begun(), 0};
    Outcome outcome;
    const std::optional<qint64> id = insertRound(db, round, clicks, settings, &outcome);
    if (!id) return {outcome, 0};
    if (outcome = transaction.commit(); !outcome.ok()) return {outcome, 0};
    return {{}, *id};
}

// The order here must match the indices that clickOf reads: ms is 0 and disc_dy is 10.
const QString ClickColumns = u"ms, x, y, hit, disc, disc_size, disc_x, disc_y, distance, disc_dx, disc_dy"_s;

// Unlike roundOf, nothing here checks type or range. A value that does not convert reads as 0 or
// false.
progress::ClickRecord clickOf(const QSqlQuery &query, int first)
{
    const auto value = [&query, first](int column) { return query.value(first + column); };
    return {value(0).toInt(),    value(1).toInt(), value(2).toInt(),    value(3).toBool(),
            value(4).toInt(),    value(5).toInt(), value(6).toDouble(), value(7).toDouble(),
            value(8).toDouble(), value(9).toInt(), value(10).toInt()};
}

PressReader::PressReader(const QSqlDatabase &db)
    : m_query(db)
{
    m_query.setForwardOnly(true);
    // The statement is prepared once and rebound for each round. Presses with the same ms keep the
    // order in which they were inserted.
    if (!m_query.prepare(u"SELECT "_s + ClickColumns + u" FROM clicks WHERE round = ? ORDER BY ms, id"_s))
        m_prepared = outcomeOf(m_query.lastError());
}

std::optional<QList<progress::ClickRecord>> PressReader::read(qint64 id, Outcome *outcome)
{
    if (*outcome = m_prepared; !outcome->ok()) return std::nullopt;
    m_query.bindValue(0, id);
    if (!m_query.exec()) {
        *outcome = outcomeOf(m_query.lastError());
        return std::nullopt;
    }
    QList<progress::ClickRecord> presses;
    // After the loop, lastError tells a failed step apart from the last row.
    while (m_query.next())
        presses << clickOf(m_query);
    if (m_query.lastError().isValid()) {
        *outcome = outcomeOf(m_query.lastError());
        return std::nullopt;
    }
    return presses;
}

// Two cases return none with an ok outcome: no row with this id, or a row the game would not have
// written. A failed read returns none with the database's outcome, which lets the caller tell the
// cases apart. The read transaction makes the round and its presses come from the same state of
// the file.
std::optional<StoredRound> readRound(const QSqlDatabase &db, qint64 id, Outcome *outcome)
{
    Outcome ignored;
    Outcome &result = outcome ? *outcome : ignored;
    sql::Transaction transaction(db, sql::Transaction::Read);
    if (result = transaction.begun(); !result.ok()) return std::nullopt;
    StoredRound stored;
    {
        QSqlQuery query(db);
        result = sql::run(query, u"SELECT "_s + RoundColumns + u" FROM rounds WHERE id = ?"_s, {id});
        if (!result.ok() || !query.isValid()) return std::nullopt;
        const std::optional<RoundRow> read = roundOf(query);
        if (!read) return std::nullopt;
        stored.round = read->round;
        stored.settings = read->settings;
    }
    std::optional<QList<progress::ClickRecord>> presses = PressReader(db).read(id, &result);
    if (!presses) return std::nullopt;
    stored.clicks = std::move(*presses);
    return stored;
}

Outcome exportHistory(const QSqlDatabase &db, QIODevice &rounds, QIODevice *clicks, qsizetype *skipped)
{
    // The count of rows passed over is handed back even when writing stops partway, covering the
    // rows up to that point.
    qsizetype passedOver = 0;
    sql::Transaction transaction(db, sql::Transaction::Read);
    if (!transaction.begun().ok()) return transaction.begun();
    Outcome outcome = writeRounds(db, rounds, &passedOver);
    if (skipped) *skipped = passedOver;
    // Presses are written only after every round was written.
    if (outcome.ok() && clicks) outcome = writeClicks(db, *clicks);
    return outcome;
}

Outcome clearHistory(const QSqlDatabase &db)
{
    sql::Transaction transaction(db, sql::Transaction::Write);
    if (!transaction.begun().ok()) return transaction.begun();
    // The commit happens only when the clearing succeeded; otherwise the transaction is left
    // uncommitted.
    if (Outcome outcome = totals::clearRounds(db); !outcome.ok()) return outcome;
    return transaction.commit();
}

} // namespace history
