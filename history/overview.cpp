// Placeholder: every round read in order.
#include "history/overview.h"

#include "history/rounds.h"
#include "history/sql.h"

#include "progress/historyreader.h"

#include <QBuffer>

namespace history {

std::optional<Overview> readOverview(const QSqlDatabase &db, Outcome *outcome)
{
    Overview overview;
    QBuffer csv;
    csv.open(QIODevice::ReadWrite);
    *outcome = exportHistory(db, csv, nullptr, &overview.badRows);
    if (!outcome->ok()) return std::nullopt;
    csv.seek(0);
    progress::scanHistory(csv, [&](const progress::RoundRecord &r) { overview.summaries.add(r); });
    return overview;
}

} // namespace history
