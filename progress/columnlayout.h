// Where the columns stand in the lines of a file, as its first line names
// them, and the fields of a line.
#pragma once

#include "progress/columns.h"
#include "progress/roundrecord.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <array>
#include <optional>

namespace progress {

// Positions by the header's names, so that the columns of a later version,
// wherever they stand, are passed over.
struct ColumnLayout {
    std::array<qsizetype, ColumnCount> positions{};
    qsizetype fieldsNeeded = 0; // a line of fewer fields lacks a column
};

// The order headerLine() names.
ColumnLayout writtenLayout();
// Where the header's fields name each column (the first of equal names);
// none when a column is missing, as in a line that is no header at all.
std::optional<ColumnLayout> layoutFromHeader(const QList<QByteArray> &header);

// The fields of a line of the file without its line end ("\n" or "\r\n"),
// and at the file's start without a UTF-8 byte-order mark; none for a line
// with a NUL byte or broken quoting. An empty line is one empty field. As
// with splitCsvLine(), the line must outlive its fields.
std::optional<QList<QByteArray>> lineFields(QByteArrayView line, bool atStart);
// The layout the file's first line names; none when it is no header.
std::optional<ColumnLayout> headerLayout(QByteArrayView firstLine);

// The record's line with its "\n", each value where `layout` puts it and
// the other columns empty.
QByteArray recordLine(const RoundRecord &record, const ColumnLayout &layout);

} // namespace progress
