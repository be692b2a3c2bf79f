// The game's text functions.
#include "ui/text.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace ui {

bool textEquals(QStringView a, QStringView b)
{
    // Both texts are compared ignoring case, so "Abc" equals "aBC".
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

int InStr(QStringView source, QStringView find)
{
    return InStr(1, source, find);
}

int InStr(int start, QStringView source, QStringView find)
{
    // A start before 1 counts as 1. A start of size+1 is still allowed, so an empty `find` matches
    // at the end: InStr(4, "abc", "") → indexOf at index 3 → 4.
    start = std::max(start, 1);
    if (start > source.size() + 1) return 0;
    const qsizetype at = source.indexOf(find, start - 1, Qt::CaseInsensitive);
    // The 0-based index is converted to a position from 1, and "not found" (-1) becomes 0.
    return at < 0 ? 0 : int(at) + 1;
}

QString Mid(QStringView source, int start)
{
    // The length is capped at the int range because the text's size is a qsizetype.
    return Mid(source, start, int(std::min<qsizetype>(source.size(), std::numeric_limits<int>::max())));
}

QString Mid(QStringView source, int start, int length)
{
    if (length < 0) return {};
    start = std::max(start, 1);
    // A start past the last character gives an empty text: Mid("abc", 4) → "".
    if (start > source.size()) return {};
    return source.mid(start - 1, length).toString();
}

QString NthField(QStringView source, QStringView separator, int n)
{
    if (n < 1) return {};
    // With an empty separator there is nothing to split at, so the whole text is field 1.
    if (separator.isEmpty()) return n == 1 ? source.toString() : QString();
    qsizetype from = 0;
    // The loop skips n-1 separators. For NthField("a,b,c", ",", 2), the comma is found at 1, so
    // from = 2; the next comma is at 3, giving "b".
    for (int field = 1; field < n; ++field) {
        const qsizetype at = source.indexOf(separator, from, Qt::CaseInsensitive);
        if (at < 0) return {};
        from = at + separator.size();
    }
    const qsizetype end = source.indexOf(separator, from, Qt::CaseInsensitive);
    // The last field runs to the end of the text when no separator follows it.
    return source.mid(from, end < 0 ? -1 : end - from).toString();
}

QString Lowercase(QStringView text)
{
    return text.toString().toLower();
}

QString Str(std::int64_t value)
{
    return QString::number(value);
}

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

qsizetype skipDigits(QStringView text, qsizetype i)
{
    while (i < text.size() && isDigit(text[i]))
        ++i;
    return i;
}

} // namespace

double Val(QStringView text)
{
    qsizetype i = 0;
    // Only spaces and tabs are skipped, not other whitespace.
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    const qsizetype begin = i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) ++i;
    const qsizetype intEnd = skipDigits(text, i);
    bool digits = intEnd > i;
    i = intEnd;
    if (i < text.size() && text[i] == u'.') {
        const qsizetype fracEnd = skipDigits(text, i + 1);
        digits = digits || fracEnd > i + 1;
        i = fracEnd;
    }
    // A sign or point with no digits, as in "-" or ".", reads as 0.
    if (!digits) return 0;
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype e = i + 1;
        if (e < text.size() && (text[e] == u'+' || text[e] == u'-')) ++e;
        const qsizetype expEnd = skipDigits(text, e);
        // An exponent is taken only when digits follow, so "12e" reads as 12.
        if (expEnd > e) i = expEnd;
    }
    // Beyond a double's range Qt gives an infinity of the number's sign, and
    // 0 for a number too close to 0 ("1e-400"), which is what Val reads.
    return QLocale::c().toDouble(text.mid(begin, i - begin));
}

std::int32_t toInt32(double value)
{
    // NaN gives 0. Infinities are clamped to the bounds, and truncation rounds toward zero: -2.7 →
    // -2.
    if (std::isnan(value)) return 0;
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    return std::int32_t(std::trunc(std::clamp(value, lo, hi)));
}

} // namespace ui
