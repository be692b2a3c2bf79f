// Where the columns stand in the lines of a file.
#include "progress/columnlayout.h"

#include "progress/csv.h"

#include <algorithm>

namespace progress {

ColumnLayout writtenLayout()
{
    ColumnLayout layout;
    for (int column = 0; column < ColumnCount; ++column)
        layout.positions[column] = column;
    layout.fieldsNeeded = ColumnCount;
    return layout;
}

std::optional<ColumnLayout> layoutFromHeader(const QList<QByteArray> &header)
{
    ColumnLayout layout;
    for (int column = 0; column < ColumnCount; ++column) {
        // indexOf() finds the first field with that name. In a header starting "speed,ended",
        // ended gets position 1.
        const qsizetype position = header.indexOf(QByteArray(ColumnNames[column]));
        if (position < 0) return std::nullopt;
        layout.positions[column] = position;
        // A line needs one field beyond the highest position used; if the highest named column
        // sits at field 20, lines need 21 fields.
        layout.fieldsNeeded = std::max(layout.fieldsNeeded, position + 1);
    }
    return layout;
}

std::optional<QList<QByteArray>> lineFields(QByteArrayView line, bool atStart)
{
    if (line.endsWith('\n')) line.chop(1);
    // Stripping '\n' first and then '\r' handles both "\n" and "\r\n" endings.
    if (line.endsWith('\r')) line.chop(1);
    // The byte-order mark is removed only from the file's first line.
    if (atStart && line.startsWith("\xEF\xBB\xBF")) line = line.sliced(3);
    if (line.contains('\0')) return std::nullopt;
    return splitCsvLine(line);
}

std::optional<ColumnLayout> headerLayout(QByteArrayView firstLine)
{
    const auto fields = lineFields(firstLine, true);
    return fields ? layoutFromHeader(*fields) : std::nullopt;
}

QByteArray recordLine(const RoundRecord &record, const ColumnLayout &layout)
{
    const QList<QByteArray> values = recordFields(record);
    // The list starts with fieldsNeeded empty fields, so a column of another name stays empty
    // between the written values.
    QList<QByteArray> fields(layout.fieldsNeeded);
    for (int column = 0; column < ColumnCount; ++column)
        fields[layout.positions[column]] = values[column];
    return fields.join(',') + '\n';
}

} // namespace progress
