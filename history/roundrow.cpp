// A round's row of the history's database read back as a line of rounds.csv.
#include "history/roundrow.h"

#include "progress/columnlayout.h"
#include "progress/recordparser.h"

#include <QVariant>

using namespace Qt::StringLiterals;

namespace history {

const QString RoundColumns = uR"(ended, speed, "end", score, bonus, seconds, black, blue, green, yellow, red,
    misses, accuracy_tenths, mean_gap_ms, shortest_gap_ms)"_s;

std::optional<progress::RoundRecord> roundOf(const QSqlQuery &query, int first)
{
    QList<QByteArray> fields;
    for (int column = 0; column < RoundColumnCount; ++column) {
        const QVariant value = query.value(first + column);
        if (column == progress::AccuracyColumn && !value.isNull()) {
            bool whole = false;
            const int tenths = value.toInt(&whole);
            if (!whole || value.typeId() != QMetaType::LongLong || tenths < 0) return std::nullopt;
            fields << progress::formatTenths(tenths);
        } else {
            fields << value.toString().toUtf8();
        }
    }
    return progress::parseRecord(fields, progress::writtenLayout());
}

} // namespace history
