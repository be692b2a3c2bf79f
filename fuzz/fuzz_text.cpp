// The text functions under arbitrary texts, positions and field numbers:
// every result is checked against a plain character-by-character reading.
#include "fuzz/fuzzcheck.h"
#include "ui/text.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QRegularExpression>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

using namespace ui;
using namespace Qt::StringLiterals;

namespace {

QString consumeText(FuzzedDataProvider &data)
{
    const std::string bytes = data.ConsumeRandomLengthString(256);
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

// Whether `find` matches `source` at position `at` (from 1), by the game's
// own equality.
bool matchesAt(const QString &source, const QString &find, qsizetype at)
{
    return at >= 1 && at - 1 + find.size() <= source.size() && textEquals(source.mid(at - 1, find.size()), find);
}

void checkInStr(const QString &source, const QString &find, int start)
{
    const int found = InStr(start, source, find);
    const qsizetype from = std::max(start, 1);
    if (find.isEmpty()) {
        FUZZ_CHECK(found == (from <= source.size() + 1 ? from : 0));
        return;
    }
    FUZZ_CHECK(found == 0 || (found >= from && matchesAt(source, find, found)));
    // Nothing matches before the position found (or anywhere, when nothing is).
    const qsizetype end = found == 0 ? source.size() : found - 1;
    for (qsizetype at = from; at <= end; ++at)
        FUZZ_CHECK(!matchesAt(source, find, at));
    if (start == 1) FUZZ_CHECK(InStr(source, find) == found);
}

void checkMid(const QString &source, int start, int length)
{
    const QString part = Mid(source, start, length);
    const QString rest = Mid(source, start);
    FUZZ_CHECK(part.size() <= std::max(length, 0));
    FUZZ_CHECK(rest.startsWith(part));
    FUZZ_CHECK(source.endsWith(rest));
    // Cutting anywhere and putting the halves together gives the text back.
    const int cut = int(std::clamp<qsizetype>(start, 0, source.size()));
    FUZZ_CHECK(QString(Mid(source, 1, cut) + Mid(source, cut + 1)) == source);
}

void checkNthField(const QString &source, const QString &separator, int n)
{
    FUZZ_CHECK(NthField(source, separator, 0).isEmpty());
    FUZZ_CHECK(NthField(source, separator, std::min(n, 0)).isEmpty());
    if (separator.isEmpty()) {
        FUZZ_CHECK(NthField(source, separator, 1) == source);
        FUZZ_CHECK(n == 1 || NthField(source, separator, n).isEmpty());
        return;
    }
    // The fields are what lies between the separators found from the left,
    // each match taken whole before the search goes on.
    QStringList fields;
    qsizetype fieldStart = 0;
    for (qsizetype at = 0; at + separator.size() <= source.size();) {
        if (matchesAt(source, separator, at + 1)) {
            fields << source.mid(fieldStart, at - fieldStart);
            at += separator.size();
            fieldStart = at;
        } else {
            ++at;
        }
    }
    fields << source.mid(fieldStart);
    for (int field = 1; field <= fields.size(); ++field)
        FUZZ_CHECK(NthField(source, separator, field) == fields[field - 1]);
    FUZZ_CHECK(NthField(source, separator, int(fields.size()) + 1).isEmpty());
    if (n > fields.size()) FUZZ_CHECK(NthField(source, separator, n).isEmpty());
}

// The leading number as the C library reads it, found by a pattern of its own.
double referenceVal(const QString &text)
{
    static const QRegularExpression number(u"\\A[ \\t]*([+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?)"_s);
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch()) return 0;
    return std::strtod(match.captured(1).toLatin1().constData(), nullptr);
}

void checkVal(const QString &text)
{
    const double value = Val(text);
    FUZZ_CHECK(!std::isnan(value));
    FUZZ_CHECK(value == referenceVal(text));
    FUZZ_CHECK(Val(QString(u"  \t"_s + text)) == value);

    const std::int32_t whole = toInt32(value);
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    FUZZ_CHECK(whole == std::int32_t(std::trunc(std::clamp(value, lo, hi))));
}

void checkStrVal(std::int64_t number)
{
    const QString text = Str(number);
    FUZZ_CHECK(text == QString::fromStdString(std::to_string(number)));
    constexpr std::int64_t exact = std::int64_t(1) << 53;
    if (number > -exact && number < exact) FUZZ_CHECK(Val(text) == double(number));
    const auto narrow = std::int32_t(std::clamp<std::int64_t>(number, INT32_MIN, INT32_MAX));
    FUZZ_CHECK(toInt32(Val(Str(narrow))) == narrow);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    const int start = data.ConsumeIntegral<int>();
    const int length = data.ConsumeIntegral<int>();
    const int n = data.ConsumeIntegralInRange<int>(-2, 64);
    const std::int64_t number = data.ConsumeIntegral<std::int64_t>();
    const QString find = consumeText(data);
    const std::string rest = data.ConsumeRemainingBytesAsString();
    const QString source = QString::fromUtf8(rest.data(), qsizetype(rest.size()));

    FUZZ_CHECK(textEquals(source, source));
    FUZZ_CHECK(textEquals(source, find) == textEquals(find, source));
    checkInStr(source, find, start);
    // Small starts reach the text's inside far more often than any int.
    checkInStr(source, find, start % 300);
    checkMid(source, start, length);
    checkMid(source, start % 300, length % 300);
    checkNthField(source, find, n);
    checkVal(source);
    checkVal(find);
    checkStrVal(number);
    return 0;
}
