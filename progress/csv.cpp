// The fields of one CSV line.
#include "progress/csv.h"

namespace progress {

namespace {

// The field in quotes that begins at `at`; `at` ends after its closing quote.
std::optional<QByteArray> quotedField(QByteArrayView line, qsizetype &at)
{
    QByteArray field;
    for (++at; at < line.size(); ++at) {
        if (line[at] != '"') {
            field += line[at];
        } else if (at + 1 < line.size() && line[at + 1] == '"') {
            field += '"';
            ++at;
        } else {
            ++at;
            return field;
        }
    }
    return std::nullopt; // never closed
}

// The field without quotes that begins at `at`; `at` ends on the comma after
// it or at the end of the line.
std::optional<QByteArray> plainField(QByteArrayView line, qsizetype &at)
{
    const qsizetype start = at;
    while (at < line.size() && line[at] != ',') {
        if (line[at] == '"') return std::nullopt;
        ++at;
    }
    // Not copied: a line's fields are read while the line is at hand.
    return QByteArray::fromRawData(line.data() + start, at - start);
}

} // namespace

std::optional<QList<QByteArray>> splitCsvLine(QByteArrayView line)
{
    QList<QByteArray> fields;
    qsizetype at = 0;
    for (;;) {
        const bool quoted = at < line.size() && line[at] == '"';
        std::optional<QByteArray> field = quoted ? quotedField(line, at) : plainField(line, at);
        if (!field) return std::nullopt;
        fields << *field;
        if (at == line.size()) return fields;
        if (line[at] != ',') return std::nullopt; // text after a closing quote
        ++at;
    }
}

} // namespace progress
