// A round's row of the history's database read back as the game reads a line
// of rounds.csv: what the export, a single round and the overview share.
#pragma once

#include "history/settings.h"
#include "progress/roundrecord.h"

#include <QSqlQuery>
#include <QString>

#include <optional>

namespace history {

// The columns of a round in the order of rounds.csv, with accuracy in
// tenths, then the settings it was played with.
extern const QString RoundColumns;
inline constexpr int RoundColumnCount = 21;

// The names of the settings' columns, in the order of RoundColumns.
extern const QList<QByteArray> SettingsColumnNames;

struct RoundRow {
    progress::RoundRecord round;
    RoundSettings settings;
};

// The settings' values as the history writes them, in the order of
// SettingsColumnNames.
QList<QByteArray> settingsFields(const RoundSettings &settings);

// The round in the query's current row, from RoundColumns at `first` on,
// read back through the parser of rounds.csv within the limits of the round's
// length: the database is a file on the disk like any other, and a row the
// game would not have written is none.
std::optional<RoundRow> roundOf(const QSqlQuery &query, int first = 0);

} // namespace history
