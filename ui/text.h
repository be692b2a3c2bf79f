// The game's text functions: 1-based positions, case-insensitive searching
// and comparison, and a lenient number reader.
#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>

namespace ui {

// Case-insensitive equality, the game's "=" on texts.
bool textEquals(QStringView a, QStringView b);

// Position (from 1) of the first case-insensitive occurrence of `find` in
// `source` at or after position `start`; 0 when there is none. An empty
// `find` is found at `start`.
int InStr(QStringView source, QStringView find);
int InStr(int start, QStringView source, QStringView find);

// `length` characters from position `start` (from 1); the rest of the text
// without a length. A start before 1 counts as 1; a negative length or a
// start past the end gives an empty text.
QString Mid(QStringView source, int start);
QString Mid(QStringView source, int start, int length);

// Field `n` (from 1) of `source` split at `separator` (case-insensitive);
// empty when there are fewer fields or n < 1.
QString NthField(QStringView source, QStringView separator, int n);

QString Lowercase(QStringView text);

// Decimal text of an integer, with a leading minus sign when negative.
QString Str(std::int64_t value);

// The leading decimal number of a text (after blanks: an optional sign,
// digits, an optional fraction and exponent); 0 when there is none.
double Val(QStringView text);

// A number rounded toward zero and limited to the Int32 range.
std::int32_t toInt32(double value);

} // namespace ui
