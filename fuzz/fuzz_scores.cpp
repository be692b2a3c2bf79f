// The score file under arbitrary contents: ten rows come out, what is
// written reads back the same, and the sort after a new entry keeps every
// row and orders them by score.
#include "fuzz/fuzzcheck.h"
#include "scores/scoretable.h"
#include "ui/text.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QFile>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

using namespace scores;
using namespace Qt::StringLiterals;

namespace {

QString scoreFile;
QString savedFile;

QByteArray readAll(const QString &path)
{
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(bytes) == bytes.size());
}

bool isValidUnicode(const ScoreRow &row)
{
    return std::all_of(row.begin(), row.end(), [](const QString &cell) { return cell.isValidUtf16(); });
}

void checkRows(const ScoreRows &rows)
{
    FUZZ_CHECK(rows.size() == TableRows);
    for (const ScoreRow &row : rows) {
        for (const QString &cell : row)
            FUZZ_CHECK(!cell.contains(u'\t') && !cell.contains(u'\n') && !cell.contains(u'\r'));
        FUZZ_CHECK(parseScoreLine(formatScoreLine(row)) == row);
    }
}

// Saved, the rows are ten lines of four TAB-separated cells in UTF-8, and
// loading them gives the same rows.
void checkSaved(const ScoreRows &rows)
{
    FUZZ_CHECK(saveScoreFile(savedFile, rows));
    QByteArray expected;
    for (int i = 0; i < TableRows; ++i)
        expected += formatScoreLine(rows[i]).toUtf8() + '\n';
    // A byte-order mark in front only keeps a first name's leading U+FEFF.
    if (rows[0][NameColumn].startsWith(QChar(0xFEFF))) expected.prepend("\xEF\xBB\xBF");
    FUZZ_CHECK(readAll(savedFile) == expected);

    const ScoreRows loaded = loadScoreFile(savedFile);
    if (std::all_of(rows.begin(), rows.begin() + TableRows, isValidUnicode)) {
        FUZZ_CHECK(loaded == rows.first(TableRows));
    } else {
        // UTF-8 cannot carry a lone surrogate (a file read as UTF-16 can hold
        // one): once saved, though, the rows stay as they are.
        FUZZ_CHECK(saveScoreFile(savedFile, loaded));
        FUZZ_CHECK(loadScoreFile(savedFile) == loaded);
    }
}

// Highest score first, rows of equal score in the order they had: what a
// stable sort by score gives.
void checkSorted(const ScoreRows &before, const ScoreRows &after)
{
    std::vector<qsizetype> order(before.size());
    std::iota(order.begin(), order.end(), 0);
    std::vector<double> scores;
    for (const ScoreRow &row : before)
        scores.push_back(ui::Val(row[ScoreColumn]));
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return scores[a] > scores[b]; });
    FUZZ_CHECK(after.size() == before.size());
    for (qsizetype i = 0; i < after.size(); ++i)
        FUZZ_CHECK(after[i] == before[order[i]]);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    const QString folder = fuzzPreferencesFolder();
    scoreFile = folder + u"/scores.txt"_s;
    savedFile = folder + u"/saved.txt"_s;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    // The newcomer of a round: a typed name and a score.
    const std::string typed = data.ConsumeRandomLengthString(64);
    const std::int32_t score = data.ConsumeIntegral<std::int32_t>();
    const std::string file = data.ConsumeRemainingBytesAsString();

    writeAll(scoreFile, QByteArray(file.data(), qsizetype(file.size())));
    const ScoreRows rows = loadScoreFile(scoreFile);
    checkRows(rows);
    checkSaved(rows);

    const QString name = cleanName(QString::fromUtf8(typed.data(), qsizetype(typed.size())));
    FUZZ_CHECK(!name.contains(u'\t') && !name.contains(u'\n') && !name.contains(u'\r'));
    ScoreRows entered = rows;
    entered << ScoreRow{name, ui::Str(score), u"0"_s, u"Fast"_s};
    ScoreRows sorted = entered;
    sortScoreRows(sorted);
    checkSorted(entered, sorted);
    checkRows(sorted.first(TableRows));
    checkSaved(sorted);
    return 0;
}
