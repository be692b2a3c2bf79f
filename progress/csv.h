// The fields of one CSV line (RFC 4180).
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <optional>

namespace progress {

// The fields of `line`, which holds no line end. A field in double quotes
// may hold commas and doubled quotes ("" for one); a quote anywhere else,
// text after a closing quote, or a quote never closed makes the line
// malformed: no fields. A record never spans lines, so a line break inside
// quotes is malformed as well. Fields without quotes are not copied: they
// hold the line's own bytes, which must outlive them.
std::optional<QList<QByteArray>> splitCsvLine(QByteArrayView line);

} // namespace progress
