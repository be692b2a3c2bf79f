// The round history under arbitrary contents: every record read is one the
// game could have written and reads back the same, no more are kept than
// asked, the records written read back whole, an export is the file byte
// for byte, and a round appended reads back last, after every record that
// was there.
#include "fuzz/fuzzcheck.h"
#include "progress/historyreader.h"
#include "progress/historywriter.h"
#include "progress/recordparser.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QBuffer>
#include <QFile>

#include <algorithm>
#include <cstdint>
#include <limits>

using namespace progress;
using namespace Qt::StringLiterals;

namespace {

// The input's last bytes: how many records to keep and the round appended.
constexpr std::size_t NumberBytes = 40;

QString historyFile;
QString exportedFile;
std::int64_t firstSecond = 0; // the ends of the dates written with four-digit years
std::int64_t lastSecond = 0;

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(bytes) == bytes.size());
}

QDateTime drawEnded(FuzzedDataProvider &numbers)
{
    const auto seconds = numbers.ConsumeIntegralInRange<std::int64_t>(firstSecond, lastSecond);
    const int offsetMinutes = numbers.ConsumeIntegralInRange(-14 * 60, 14 * 60);
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::OffsetFromUTC, offsetMinutes * 60);
}

// Any round the game could record.
RoundRecord drawRound(FuzzedDataProvider &numbers)
{
    RoundRecord round;
    round.ended = drawEnded(numbers);
    round.speed = numbers.PickValueInArray({Speed::Slow, Speed::Medium, Speed::Fast});
    round.end = numbers.ConsumeBool() ? RoundEnd::Cleared : RoundEnd::Clock;
    round.score = numbers.ConsumeIntegral<std::int32_t>();
    round.bonus = numbers.ConsumeIntegralInRange(0, RoundSeconds * 500);
    round.seconds = numbers.ConsumeIntegralInRange(0, RoundSeconds);
    for (int &hits : round.hits)
        hits = numbers.ConsumeIntegralInRange(0, TargetsPerColour);
    round.misses = numbers.ConsumeIntegralInRange<std::int32_t>(0, std::numeric_limits<std::int32_t>::max());
    if (round.totalHits() >= 2) {
        round.meanGapMs = numbers.ConsumeIntegralInRange<std::int32_t>(0, std::numeric_limits<std::int32_t>::max());
        round.shortestGapMs = numbers.ConsumeIntegralInRange<std::int32_t>(0, *round.meanGapMs);
    }
    return round;
}

// A record read is one the game could write: its line reads back as the
// same record, and that record writes the same line.
void checkRecord(const RoundRecord &round)
{
    FUZZ_CHECK(round.seconds >= 0 && round.seconds <= RoundSeconds);
    FUZZ_CHECK(round.bonus >= 0 && round.misses >= 0);
    FUZZ_CHECK(std::all_of(round.hits.begin(), round.hits.end(),
                           [](int hits) { return hits >= 0 && hits <= TargetsPerColour; }));
    FUZZ_CHECK(round.meanGapMs.has_value() == (round.totalHits() >= 2));
    FUZZ_CHECK(round.shortestGapMs.has_value() == round.meanGapMs.has_value());
    FUZZ_CHECK(!round.meanGapMs || *round.shortestGapMs <= *round.meanGapMs);
    const QByteArray line = recordLine(round);
    const std::optional<RoundRecord> back = parseRecordLine(line);
    FUZZ_CHECK(back && *back == round && recordLine(*back) == line);
}

qsizetype lineCount(const QByteArray &bytes)
{
    return bytes.count('\n') + (bytes.isEmpty() || bytes.endsWith('\n') ? 0 : 1);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    const QString folder = fuzzPreferencesFolder();
    historyFile = folder + u"/rounds.csv"_s;
    exportedFile = folder + u"/exported.csv"_s;
    // A day inside the years 1000 and 9999, so an offset keeps four digits.
    firstSecond = QDateTime(QDate(1000, 1, 2), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
    lastSecond = QDateTime(QDate(9999, 12, 30), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    const std::size_t fileSize = size > NumberBytes ? size - NumberBytes : 0;
    FuzzedDataProvider numbers(bytes + fileSize, size - fileSize);
    const auto keep = numbers.ConsumeIntegralInRange<qsizetype>(0, 40);
    const RoundRecord appended = drawRound(numbers);
    checkRecord(appended);
    const QByteArray file(reinterpret_cast<const char *>(bytes), qsizetype(fileSize));

    QBuffer buffer;
    buffer.setData(file);
    FUZZ_CHECK(buffer.open(QIODevice::ReadOnly));
    const History all = readHistory(buffer);
    FUZZ_CHECK(all.error.isEmpty());
    FUZZ_CHECK(all.records.size() + all.badLines <= lineCount(file));
    for (const RoundRecord &round : all.records)
        checkRecord(round);

    FUZZ_CHECK(buffer.seek(0));
    const History last = readHistory(buffer, keep);
    FUZZ_CHECK(last.records == all.records.last(std::min(keep, all.records.size())));
    FUZZ_CHECK(last.badLines == all.badLines);

    FUZZ_CHECK(writeHistory(all.records, exportedFile).ok());
    const History written = readHistory(exportedFile);
    FUZZ_CHECK(written.records == all.records && written.badLines == 0);

    // An export is the file's bytes, whatever they are.
    writeAll(historyFile, file);
    FUZZ_CHECK(exportHistory(historyFile, exportedFile).ok());
    QFile exported(exportedFile);
    FUZZ_CHECK(exported.open(QIODevice::ReadOnly) && exported.readAll() == file);

    // A cut-off last line, completed by the append's line end, may read as a
    // record of its own; nothing before it changes, and the file reads as
    // its bytes did.
    FUZZ_CHECK(appendRound(historyFile, appended).ok());
    const History after = readHistory(historyFile);
    const qsizetype added = after.records.size() - all.records.size();
    FUZZ_CHECK(added == 1 || (added == 2 && !file.endsWith('\n')));
    FUZZ_CHECK(after.records.first(all.records.size()) == all.records);
    FUZZ_CHECK(after.records.last() == appended);
    return 0;
}
