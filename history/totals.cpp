// The running totals of each speed and kind of round, kept by triggers on
// the rounds.
#include "history/totals.h"

#include "history/roundrow.h"
#include "history/settings.h"
#include "history/sql.h"
#include "progress/roundrecord.h"
#include "speed/speed.h"

#include <QMap>
#include <QSqlQuery>
#include <QVariant>

#include <functional>
#include <limits>
#include <utility>

using namespace Qt::StringLiterals;

namespace history::totals {

namespace {

const QString Int32Max = QString::number(std::numeric_limits<std::int32_t>::max());
const QString Int32Min = QString::number(std::numeric_limits<std::int32_t>::min());

const QStringList Colours{u"black"_s, u"blue"_s, u"green"_s, u"yellow"_s, u"red"_s};

// "'cleared'": the word the files keep, quoted for SQL.
QString quotedEnd(progress::RoundEnd end)
{
    return u'\'' + QString::fromLatin1(progress::endWord(end)) + u'\'';
}

// "'Slow', 'Medium', 'Fast'": the words the files keep.
QString speedWords()
{
    QStringList words;
    for (Speed speed : PlayedSpeeds)
        words << u'\'' + speedWord(speed) + u'\'';
    return words.join(u", "_s);
}

QString hits(const QString &row)
{
    QStringList columns;
    for (const QString &colour : Colours)
        columns << row + colour;
    return u'(' + columns.join(u" + "_s) + u')';
}

QString clicks(const QString &row)
{
    return u'(' + hits(row) + u" + "_s + row + u"misses)"_s;
}

// A whole number from `min` to `max`: no text, no fraction.
QString whole(const QString &column, const QString &min, const QString &max)
{
    return u"typeof("_s + column + u") = 'integer' AND "_s + column + u" BETWEEN "_s + min + u" AND "_s + max;
}

QString whole(const QString &column, int min, int max)
{
    return whole(column, QString::number(min), QString::number(max));
}

// yyyy-MM-ddTHH:mm:ss and Z or ±hh:mm of at most 14 hours, a real date and
// time: SQLite reads 2026-02-30 as 2 March and 24:00:00 as the next day, so
// a date it writes back otherwise is none.
QString endedTerms(const QString &row)
{
    const QString ended = row + u"ended"_s;
    const auto part = [&ended](int from, int length) -> QString {
        return u"substr("_s + ended + u", "_s + QString::number(from) + u", "_s + QString::number(length) + u')';
    };
    const QString shape = u"[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]T[0-9][0-9]:[0-9][0-9]:[0-9][0-9]"_s;
    const QString offset = ended + u" GLOB '"_s + shape + u"[+-][0-9][0-9]:[0-9][0-9]' AND "_s + part(24, 2)
        + u" <= '59' AND "_s + part(21, 2) + u" * 60 + "_s + part(24, 2) + u" <= 840"_s;
    return QStringList{
        u"typeof("_s + ended + u") = 'text'"_s,
        u'(' + ended + u" GLOB '"_s + shape + u"Z' OR "_s + offset + u')',
        part(1, 4) + u" <> '0000'"_s,
        u"datetime("_s + part(1, 19) + u", '+0 days') = replace("_s + part(1, 19) + u", 'T', ' ')"_s,
    }
        .join(u" AND "_s);
}

// The columns of the totals and what a row adds to each.
QList<std::pair<QString, QString>> sums(const QString &row)
{
    QList<std::pair<QString, QString>> all{
        {u"rounds"_s, u"1"_s},
        {u"cleared"_s, u"("_s + row + u"\"end\" = "_s + quotedEnd(progress::RoundEnd::Cleared) + u')'},
        {u"seconds_played"_s, row + u"seconds"_s},
        {u"score_sum"_s, row + u"score"_s},
    };
    for (const QString &colour : Colours)
        all.append({colour, row + colour});
    all.append({u"misses"_s, row + u"misses"_s});
    all.append({u"hits_of_clicks"_s, u"CASE WHEN "_s + clicks(row) + u" > 0 THEN "_s + hits(row) + u" ELSE 0 END"_s});
    all.append({u"clicks"_s, clicks(row)});
    return all;
}

// A whole number from `min` to `max` in steps of `step`.
QString stepped(const QString &column, int min, int max, int step)
{
    return whole(column, min, max) + u" AND "_s + column + u" % "_s + QString::number(step) + u" = 0"_s;
}

// "30, 60, ...": the round lengths the game stores.
QString roundLengths()
{
    QStringList lengths;
    for (int length : RoundLengths)
        lengths << QString::number(length);
    return lengths.join(u", "_s);
}

// The settings' terms of validRound(), and the seconds and bonus they allow:
// a round lasts at most its length and earns at most a second's bonus at
// Fast for each second of it, and one the clock never ends (length 0) may
// last any time and earns none.
QStringList settingsTerms(const QString &row)
{
    const QString length = row + u"round_seconds"_s;
    const QString maxSeconds = u"CASE WHEN "_s + length + u" = "_s + QString::number(Untimed) + u" THEN "_s + Int32Max
        + u" ELSE "_s + length + u" END"_s;
    return {
        stepped(row + u"disc_size_percent"_s, SmallestDiscSize, LargestDiscSize, DiscSizeStep),
        stepped(row + u"disc_speed_percent"_s, 0, FastestDiscSpeed, DiscSpeedStep),
        u"typeof("_s + length + u") = 'integer' AND "_s + length + u" IN ("_s + roundLengths() + u')',
        whole(row + u"misses_free"_s, 0, 1),
        whole(row + u"colour_safe"_s, 0, 1),
        whole(row + u"practice"_s, 0, 1),
        whole(row + u"bonus"_s, u"0"_s, Int32Max) + u" AND "_s + row + u"bonus <= "_s + length + u" * "_s
            + QString::number(speedFactors(Speed::Fast).bonus),
        whole(row + u"seconds"_s, u"0"_s, Int32Max) + u" AND "_s + row + u"seconds <= "_s + maxSeconds,
    };
}

// The statements by which a row of `rounds` counts in the totals of its speed
// and kind, with `sign` "+" as it comes and "-" as it goes.
QString counted(const QString &row, const QString &sign)
{
    QStringList set;
    for (const auto &[column, value] : sums(row))
        set << column + u" = "_s + column + u' ' + sign + u' ' + value;
    const QString valid = validRound(row);
    return u"UPDATE speed_totals SET "_s + set.join(u", "_s) + u" WHERE speed = "_s + row + u"speed AND assisted = "_s
        + assisted(row) + u" AND "_s + valid + u"; UPDATE bad_rounds SET rounds = rounds "_s + sign + u" 1 WHERE "_s
        + valid + u" = 0;"_s;
}

// The columns a trigger on updates watches: those validRound(), assisted()
// and sums() read.
const QString CountedColumns = uR"(ended, ended_utc_ms, speed, "end", score, bonus, seconds, black, blue, green,
    yellow, red, misses, accuracy_tenths, mean_gap_ms, shortest_gap_ms, disc_size_percent, disc_speed_percent,
    round_seconds, misses_free, colour_safe, practice)"_s;

struct Object {
    QString name;
    QString sql; // as sqlite_master keeps it
    bool table = false;
};

// What schema() makes, in the order made: the tables, the triggers, the
// indexes.
QList<Object> objects()
{
    QStringList columns;
    for (const auto &sum : sums({}))
        columns << sum.first + u" INTEGER NOT NULL DEFAULT 0"_s;
    const QString valid = validRound();
    const QString kind = assisted();
    return {
        // A row for each speed and kind: assisted 0 for the standard rounds, 1
        // for the assisted ones.
        {u"speed_totals"_s,
         u"CREATE TABLE speed_totals (speed TEXT NOT NULL, assisted INTEGER NOT NULL, "_s + columns.join(u", "_s)
             + u", PRIMARY KEY (speed, assisted))"_s,
         true},
        // One row: the rounds with values the game never stores.
        {u"bad_rounds"_s,
         u"CREATE TABLE bad_rounds (id INTEGER PRIMARY KEY CHECK (id = 1), rounds INTEGER NOT NULL DEFAULT 0)"_s, true},
        {u"rounds_count_insert"_s,
         u"CREATE TRIGGER rounds_count_insert AFTER INSERT ON rounds BEGIN "_s + counted(u"NEW."_s, u"+"_s)
             + u" END"_s},
        {u"rounds_count_delete"_s,
         u"CREATE TRIGGER rounds_count_delete AFTER DELETE ON rounds BEGIN "_s + counted(u"OLD."_s, u"-"_s)
             + u" END"_s},
        {u"rounds_count_update"_s,
         u"CREATE TRIGGER rounds_count_update AFTER UPDATE OF "_s + CountedColumns + u" ON rounds BEGIN "_s
             + counted(u"OLD."_s, u"-"_s) + u' ' + counted(u"NEW."_s, u"+"_s) + u" END"_s},
        // The rowid, last in every index, orders equal scores at one moment.
        {u"rounds_best_score"_s,
         u"CREATE INDEX rounds_best_score ON rounds(speed, "_s + kind + u", score DESC, ended_utc_ms) WHERE "_s
             + valid},
        {u"rounds_best_accuracy"_s,
         u"CREATE INDEX rounds_best_accuracy ON rounds(speed, "_s + kind + u", "_s + accuracyTenths() + u") WHERE "_s
             + valid + u" AND "_s + clicks({}) + u" > 0"_s},
        // Partial, so that reading a period's rounds, thousands of them for
        // the insight views, never works out a round's validity: that costs
        // more than reading the round (4 µs a round), where an insert
        // already works it out for the totals.
        {u"rounds_last_of_kind"_s,
         u"CREATE INDEX rounds_last_of_kind ON rounds(speed, "_s + kind + u", ended_utc_ms) WHERE "_s + valid},
        // The valid rounds of each day, by score: a year's days and the
        // middle scores of each are read from it alone (dayRowsQuery()).
        {u"rounds_by_day"_s,
         u"CREATE INDEX rounds_by_day ON rounds(speed, "_s + kind + u", "_s + day() + u", score) WHERE "_s + valid},
    };
}

// The statements that fill the new totals from the rounds there are, in one
// pass over them.
QStringList fill()
{
    QStringList speeds;
    for (Speed speed : PlayedSpeeds)
        for (const char *assisted : {"0", "1"})
            speeds << u"('"_s + speedWord(speed) + u"', "_s + QLatin1StringView(assisted) + u')';
    QStringList set;
    QStringList summed;
    for (const auto &[column, value] : sums({})) {
        set << column + u" = t."_s + column;
        summed << u"sum("_s + value + u") AS "_s + column;
    }
    return {
        u"INSERT INTO speed_totals (speed, assisted) VALUES "_s + speeds.join(u", "_s),
        u"INSERT INTO bad_rounds (id) VALUES (1)"_s,
        u"UPDATE speed_totals SET "_s + set.join(u", "_s) + u" FROM (SELECT speed, "_s + assisted()
            + u" AS assisted, "_s + summed.join(u", "_s) + u" FROM rounds WHERE "_s + validRound()
            + u" GROUP BY 1, 2) AS t WHERE speed_totals.speed = t.speed AND speed_totals.assisted = t.assisted"_s,
        u"UPDATE bad_rounds SET rounds = (SELECT count(*) FROM rounds) - (SELECT sum(rounds) FROM speed_totals)"_s,
    };
}

// The statements that make `made`: the tables, filled, then the triggers
// and indexes.
QStringList making(const QList<Object> &made)
{
    QStringList statements;
    for (const Object &object : made)
        if (object.table) statements << object.sql;
    statements << fill();
    for (const Object &object : made)
        if (!object.table) statements << object.sql;
    return statements;
}

struct Found {
    QString type;
    QString sql;
};

// What there is in the database by the names of objects().
std::optional<QMap<QString, Found>> lookUp(const QSqlDatabase &db, Outcome *outcome)
{
    QVariantList names;
    QStringList placeholders;
    for (const Object &object : objects()) {
        names << object.name;
        placeholders << u"?"_s;
    }
    QSqlQuery query(db);
    query.setForwardOnly(true);
    *outcome = sql::run(
        query, u"SELECT name, type, sql FROM sqlite_master WHERE name IN ("_s + placeholders.join(u", "_s) + u')',
        names);
    if (!outcome->ok()) return std::nullopt;
    QMap<QString, Found> found;
    for (bool row = query.isValid(); row; row = query.next())
        found.insert(query.value(0).toString(), {query.value(1).toString(), query.value(2).toString()});
    if (query.lastError().isValid()) {
        *outcome = outcomeOf(query.lastError());
        return std::nullopt;
    }
    return found;
}

// Whether everything schema() makes is there as it makes it, with the rows
// of the totals.
std::optional<bool> intact(const QSqlDatabase &db, const QMap<QString, Found> &found, Outcome *outcome)
{
    for (const Object &object : objects())
        if (found.value(object.name).sql != object.sql) return false;
    const std::optional<QVariant> rows
        = sql::value(db,
                     u"SELECT (SELECT count(*) FROM speed_totals WHERE speed IN ("_s + speedWords()
                         + u") AND assisted IN (0, 1)) = 6 AND (SELECT count(*) FROM speed_totals) = 6 "_s
                           u"AND (SELECT count(*) FROM bad_rounds) = 1"_s,
                     outcome);
    if (!rows) return std::nullopt;
    return rows->toBool();
}

Outcome drop(const QSqlDatabase &db, const QString &name, const Found &found)
{
    // The name is the program's own, the type one of SQLite's words.
    const QString type = found.type.toUpper();
    if (type != u"TABLE"_s && type != u"INDEX"_s && type != u"TRIGGER"_s && type != u"VIEW"_s) return {};
    return sql::run(db, u"DROP "_s + type + u" IF EXISTS "_s + name);
}

// Makes anew what is missing or not as objects() has it, and the totals
// always, filled again: a trigger that was missing has missed changes. An
// index that is intact is kept; making one reads every round.
Outcome remake(const QSqlDatabase &db, const QMap<QString, Found> &found)
{
    QList<Object> made;
    for (const Object &object : objects()) {
        const auto there = found.constFind(object.name);
        if (!object.table && there != found.cend() && there->sql == object.sql) continue;
        if (there != found.cend())
            if (Outcome outcome = drop(db, object.name, *there); !outcome.ok()) return outcome;
        made << object;
    }
    for (const QString &statement : making(made))
        if (Outcome outcome = sql::run(db, statement); !outcome.ok()) return outcome;
    return {};
}

} // namespace

QString validRound(const QString &row)
{
    QStringList terms{
        endedTerms(row),
        u"typeof("_s + row + u"ended_utc_ms) = 'integer'"_s,
        row + u"speed IN ("_s + speedWords() + u')',
        row + u"\"end\" IN ("_s + quotedEnd(progress::RoundEnd::Clock) + u", "_s
            + quotedEnd(progress::RoundEnd::Cleared) + u')',
        whole(row + u"score"_s, Int32Min, Int32Max),
    };
    terms << settingsTerms(row);
    // A practice round may hold more discs of one colour than four.
    for (const QString &colour : Colours)
        terms << u"CASE WHEN "_s + row + u"practice = 0 THEN "_s + whole(row + colour, 0, progress::TargetsPerColour)
                + u" ELSE "_s + whole(row + colour, 0, PracticeHitsPerColour) + u" END"_s;
    terms << whole(row + u"misses"_s, u"0"_s, Int32Max);
    // Accuracy exactly when there was a click; the gaps from two hits on.
    terms << u"CASE WHEN "_s + clicks(row) + u" = 0 THEN "_s + row + u"accuracy_tenths IS NULL ELSE "_s
            + whole(row + u"accuracy_tenths"_s, 0, 1000) + u" END"_s;
    const QString mean = row + u"mean_gap_ms"_s;
    const QString shortest = row + u"shortest_gap_ms"_s;
    terms << u"CASE WHEN "_s + hits(row) + u" < 2 THEN "_s + mean + u" IS NULL AND "_s + shortest + u" IS NULL ELSE "_s
            + whole(mean, u"0"_s, Int32Max) + u" AND "_s + whole(shortest, u"0"_s, mean) + u" END"_s;
    // A CASE, so that a NULL anywhere makes it 0, not NULL.
    return u"CASE WHEN "_s + terms.join(u" AND "_s) + u" THEN 1 ELSE 0 END"_s;
}

QString assisted(const QString &row)
{
    return u"("_s + row + u"disc_size_percent <> 100 OR "_s + row + u"disc_speed_percent <> 100 OR "_s + row
        + u"round_seconds <> "_s + QString::number(progress::RoundSeconds) + u" OR "_s + row + u"misses_free <> 0 OR "_s
        + row + u"practice <> 0)"_s;
}

QString day(const QString &row)
{
    return u"substr("_s + row + u"ended, 1, 10)"_s;
}

QString accuracyTenths(const QString &row)
{
    return u"(("_s + hits(row) + u" * 2000 + "_s + clicks(row) + u") / (2 * "_s + clicks(row) + u"))"_s;
}

QStringList schema()
{
    return making(objects());
}

Outcome keep(const QSqlDatabase &db, bool *rebuilt)
{
    if (rebuilt) *rebuilt = false;
    Outcome outcome;
    std::optional<QMap<QString, Found>> found = lookUp(db, &outcome);
    if (!found) return outcome;
    std::optional<bool> whole = intact(db, *found, &outcome);
    if (!whole || *whole) return outcome;

    // Looked at again under the write lock: another copy of the game may
    // have made them meanwhile.
    sql::Transaction transaction(db, sql::Transaction::Write);
    if (!transaction.begun().ok()) return transaction.begun();
    if (found = lookUp(db, &outcome); !found) return outcome;
    if (whole = intact(db, *found, &outcome); !whole) return outcome;
    if (*whole) return transaction.commit();
    if (outcome = remake(db, *found); !outcome.ok()) return outcome;
    if (outcome = transaction.commit(); !outcome.ok()) return outcome;
    if (rebuilt) *rebuilt = true;
    return {};
}

Outcome uncounted(const QSqlDatabase &db, const std::function<Outcome()> &change)
{
    Outcome outcome;
    const std::optional<QMap<QString, Found>> found = lookUp(db, &outcome);
    if (!found) return outcome;
    for (auto it = found->begin(); it != found->end(); ++it)
        if (outcome = drop(db, it.key(), *it); !outcome.ok()) return outcome;
    if (outcome = change(); !outcome.ok()) return outcome;
    for (const QString &statement : schema())
        if (outcome = sql::run(db, statement); !outcome.ok()) return outcome;
    return {};
}

Outcome clearRounds(const QSqlDatabase &db)
{
    return uncounted(db, [&db] {
        for (const QString &statement : {u"DELETE FROM clicks"_s, u"DELETE FROM rounds"_s})
            if (Outcome outcome = sql::run(db, statement); !outcome.ok()) return outcome;
        return Outcome();
    });
}

namespace {

// The valid rounds of the speed and kind bound, in the terms of the indexes.
QString ofSpeedAndKind()
{
    return u" FROM rounds WHERE speed = ? AND "_s + assisted() + u" = ? AND "_s + validRound();
}

} // namespace

QString bestRoundQuery()
{
    return u"SELECT "_s + RoundColumns + ofSpeedAndKind() + u" ORDER BY score DESC, ended_utc_ms, id"_s;
}

QString bestAccuracyQuery()
{
    return u"SELECT "_s + accuracyTenths() + ofSpeedAndKind() + u" AND "_s + clicks({}) + u" > 0 ORDER BY "_s
        + accuracyTenths() + u" DESC LIMIT 1"_s;
}

QString lastRoundsQuery()
{
    return u"SELECT "_s + RoundColumns + ofSpeedAndKind() + u" ORDER BY ended_utc_ms DESC, id DESC"_s;
}

} // namespace history::totals
