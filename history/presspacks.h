// Every press of a round packed into one value beside the round, so that the
// Statistics window reads a round's presses as one blob rather than a row
// each: reading thousands of rounds' presses row by row costs most of a
// second. The presses table stays what the history holds; a pack is a copy
// made from it, checked as it is read, and any round without a sound pack
// is read from the presses table instead.
#pragma once

#include "history/outcome.h"
#include "progress/clickrecord.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

namespace history {

// A round's presses and the round they belong to.
struct PressPack {
    qint64 round = 0; // its row
    qint64 endedUtcMs = 0; // its ended_utc_ms, which the pack carries
    QList<progress::ClickRecord> presses;
};

// The pack of `pack`'s presses; empty when a value does not fit the packed
// form (no press the game records comes near its bounds), and the round is
// then read from the presses table.
QByteArray packPresses(const PressPack &pack);

// The presses packed in `bytes`, in the order packed; none unless it is a
// whole pack of this form made for a round that ended at `endedUtcMs`.
std::optional<QList<progress::ClickRecord>> unpackPresses(QByteArrayView bytes, qint64 endedUtcMs);

// The packs' table: made on opening a history that has none.
QString pressPacksTable();
// Whether the database has the packs' table (one opened only for reading
// may not).
bool hasPressPacks(const QSqlDatabase &db);
// Makes the table when there is none, in a write transaction of its own.
Outcome keepPressPacks(const QSqlDatabase &db);

// Stores the packs of `packs` in one write transaction, replacing any a
// round had; a round since deleted gets none.
Outcome storePressPacks(const QSqlDatabase &db, const QList<PressPack> &packs);

} // namespace history
