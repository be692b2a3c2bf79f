// What the history's database answers the windows, in terms that need
// neither Qt SQL nor the database: the figures, the notes for the player and
// the outcome of an export.
#pragma once

#include "history/outcome.h"
#include "history/settings.h"
#include "progress/summary.h"

#include <QString>

#include <optional>

namespace history {

struct ImportNote {
    qsizetype rounds = 0; // rounds imported
    qsizetype badLines = 0; // lines that could not be read, passed over
    friend bool operator==(const ImportNote &, const ImportNote &) = default;
};

// What the history has to tell the player once.
struct Notes {
    std::optional<ImportNote> imported; // rounds.csv was imported
    QString movedAside; // where a damaged database went; empty for none
    bool isEmpty() const { return !imported && movedAside.isEmpty(); }
};

// The figures of every speed of each kind of round, kept apart.
struct KindSummaries {
    progress::Summaries standard;
    progress::Summaries assisted;

    progress::Summaries &of(RoundKind kind) { return kind == RoundKind::Assisted ? assisted : standard; }
    const progress::Summaries &of(RoundKind kind) const { return kind == RoundKind::Assisted ? assisted : standard; }
};

// The figures of every speed, as the Statistics window shows them.
struct Report {
    // Why the history could not be read; ReadOnly comes with figures.
    Outcome outcome;
    KindSummaries summaries;
    qsizetype badRows = 0; // rows of values the game never stores, passed over
    Notes notes;
};

struct Exported {
    Outcome outcome; // the database's
    QString fileError; // why a file could not be written; empty when both were
    qsizetype rounds = 0;
    qsizetype skipped = 0; // rows the game would not have stored, left out
    bool ok() const { return outcome.ok() && fileError.isEmpty(); }
};

} // namespace history
