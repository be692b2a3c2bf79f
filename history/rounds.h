// Rounds and their presses in the history's database: stored, read back,
// exported as CSV and cleared.
#pragma once

#include "history/database.h"
#include "history/settings.h"
#include "progress/clickrecord.h"
#include "progress/roundrecord.h"

#include <QIODevice>
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <optional>

namespace history {

struct Stored {
    Outcome outcome;
    qint64 id = 0; // the round's row, when stored
};

// Stores the round, its settings and its presses in one transaction: all of
// them or, when anything fails, none.
Stored store(const QSqlDatabase &db, const progress::RoundRecord &round, const QList<progress::ClickRecord> &clicks,
             const RoundSettings &settings = {});

// The inserts of store() alone, for a caller that holds a write transaction
// of its own, each statement prepared once for as many rounds as it stores
// (preparing compiles the totals' triggers, most of a round's cost).
class RoundInserter final {
public:
    explicit RoundInserter(const QSqlDatabase &db);
    RoundInserter(const RoundInserter &) = delete;
    RoundInserter &operator=(const RoundInserter &) = delete;

    // The round's row, or none with `outcome` saying why.
    std::optional<qint64> insert(const progress::RoundRecord &round, const QList<progress::ClickRecord> &clicks,
                                 const RoundSettings &settings, Outcome *outcome);

private:
    QSqlQuery m_round;
    QSqlQuery m_click;
    std::optional<QSqlQuery> m_pack; // none without the packs' table

    Outcome m_prepared;
};

// One round through a RoundInserter of its own.
std::optional<qint64> insertRound(const QSqlDatabase &db, const progress::RoundRecord &round,
                                  const QList<progress::ClickRecord> &clicks, const RoundSettings &settings,
                                  Outcome *outcome);

struct StoredRound {
    progress::RoundRecord round;
    RoundSettings settings;
    QList<progress::ClickRecord> clicks; // in the order they were pressed
};

// The columns of a press, in the order clickOf() reads them.
extern const QString ClickColumns;
// The press in the query's current row, from ClickColumns at `first` on.
progress::ClickRecord clickOf(const QSqlQuery &query, int first = 0);

// Reads rounds' presses from the presses table, by time in the order made,
// through one statement prepared for them all.
class PressReader final {
public:
    explicit PressReader(const QSqlDatabase &db);
    PressReader(const PressReader &) = delete;
    PressReader &operator=(const PressReader &) = delete;

    // The presses of round `id`; none with `outcome` saying why.
    std::optional<QList<progress::ClickRecord>> read(qint64 id, Outcome *outcome);

private:
    QSqlQuery m_query;
    Outcome m_prepared;
};

// The round of row `id` with its presses; none when there is no such row or
// its values are not ones the game stores (the file may have been edited).
std::optional<StoredRound> readRound(const QSqlDatabase &db, qint64 id, Outcome *outcome = nullptr);

// Writes every round, oldest first, to `rounds` in the columns and format of
// rounds.csv (progress::headerLine()), which the game's reader reads back,
// followed by the settings it was played with (SettingsColumnNames: whole
// numbers, 0 or 1 for a switch); a row the game would not have stored is
// passed over and counted in `skipped`. With `clicks`, writes every press there too, in the same order:
// "round_ended,ms,x,y,hit,disc,disc_size,disc_x,disc_y,distance", the round
// named by its `ended` in the rounds' file. Both from one read transaction,
// so they agree with each other: what other connections store meanwhile is
// in neither. A row at a time, however many there are.
Outcome exportHistory(const QSqlDatabase &db, QIODevice &rounds, QIODevice *clicks = nullptr,
                      qsizetype *skipped = nullptr);

// Empties the rounds and the presses in one transaction.
Outcome clearHistory(const QSqlDatabase &db);

} // namespace history
