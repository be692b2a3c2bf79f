// The running totals of each speed and kind of round the history's database
// keeps beside its rounds, by triggers, and the SQL that tells a round the
// game stores from one it never would.
#pragma once

#include "history/database.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>

namespace history::totals {

// An SQL expression, 1 or 0, whether the row of `rounds` that `row` names
// ("NEW.", "OLD." or "" for the table's own) holds values the game stores:
// what the parser of rounds.csv accepts of a round read back (roundOf()),
// as far as SQL can tell, and a whole number in ended_utc_ms, by which the
// history is ordered. It takes a little less: no blob, and no empty text
// for a missing gap. The settings are ones the game stores, and the seconds
// and bonus within those the round's length allows.
QString validRound(const QString &row = {});

// An SQL expression, 1 for an assisted round and 0 for a standard one
// (RoundSettings::kind()), for a valid row.
QString assisted(const QString &row = {});

// An SQL expression, the date of the row's end as it was played, the
// "yyyy-MM-dd" its `ended` begins with; for a valid row.
QString day(const QString &row = {});

// An SQL expression, the row's hits per click in tenths of a percent, from
// its counts as progress::RoundRecord::accuracyTenths() reckons it; for a
// valid row with a click.
QString accuracyTenths(const QString &row = {});

// The statements that make the totals and their triggers, fill the totals
// from the rounds already there and make the indexes through which the best
// and the last rounds of each speed and kind are found.
QStringList schema();

// Whether the totals, their triggers and indexes are all there as schema()
// makes them; when not (another program dropped or changed one), makes the
// missing ones anew and fills the totals again, in one write transaction.
// `rebuilt` says whether it had to.
Outcome keep(const QSqlDatabase &db, bool *rebuilt = nullptr);

// Runs `change`, a change to many rounds in the caller's write transaction,
// without the triggers and indexes of the totals, and makes them anew
// afterwards over the rounds there are then, the totals filled in one pass.
// Each row costs them a few microseconds to count, and an insert prepared
// afresh, as each round's is, a third of a millisecond to compile them; the
// one pass costs a few microseconds a round.
Outcome uncounted(const QSqlDatabase &db, const std::function<Outcome()> &change);

// Empties the rounds and their presses, with totals of nothing, for a caller
// that holds a write transaction.
Outcome clearRounds(const QSqlDatabase &db);

// The statements readOverview() runs for each speed and kind, the speed's
// word and assisted() bound: the valid rounds best first (the highest score,
// the earliest of equals), the best accuracy, the valid rounds latest first.
QString bestRoundQuery();
QString bestAccuracyQuery();
QString lastRoundsQuery();

} // namespace history::totals
