// The high-score table without a window.
#include "scores/scoretable.h"

#include "ui/files.h"
#include "ui/text.h"

#include <QFileInfo>

#include <utility>

using namespace Qt::StringLiterals;

namespace scores {

namespace {

// One TAB separates the fields of a line, both when formatScoreLine joins them and when
// parseScoreLine splits them.
constexpr QStringView Tab = u"\t";

QStringList placeholderLines()
{
    // These are ten copies of the placeholder row as a file line: a space, TAB, 0, TAB, space,
    // TAB, space.
    return QStringList(TableRows, formatScoreLine(placeholderRow()));
}

} // namespace

QString scoreFilePath()
{
    return ui::preferencesFile(u".Y34RPVV2H6.txt"_s);
}

ScoreRow placeholderRow()
{
    return {u" "_s, u"0"_s, u" "_s, u" "_s};
}

ScoreRow clearedRow()
{
    return {QString(), u"0"_s, QString(), QString()};
}

ScoreRow parseScoreLine(QStringView line)
{
    ScoreRow row;
    for (int column = 0; column < TableColumns; ++column)
        row[column] = ui::NthField(line, Tab, column + 1);
    return row;
}

QString formatScoreLine(const ScoreRow &row)
{
    // No field is escaped, so a TAB inside a field would shift the later fields when the line is
    // parsed back.
    return row[NameColumn] % Tab % row[ScoreColumn] % Tab % row[BonusColumn] % Tab % row[SpeedColumn];
}

QString cleanName(QString name)
{
    for (QChar &c : name) {
        // The copy taken by value is changed in place and keeps its length: a TAB between Ann and
        // Lee becomes a space.
        if (c == u'\t' || c == u'\r' || c == u'\n') c = u' ';
    }
    return name;
}

ScoreRows loadScoreFile(const QString &path)
{
    if (!QFileInfo::exists(path)) ui::writeTextLines(path, placeholderLines());
    const auto in = ui::TextInputStream::open(path, MaxFileBytes);
    if (!in) return ScoreRows(TableRows, placeholderRow());
    ScoreRows rows;
    for (int i = 0; i < TableRows; ++i)
        rows << parseScoreLine(in->readLine());
    return rows;
}

bool saveScoreFile(const QString &path, const ScoreRows &rows)
{
    QStringList lines;
    // Rows past the tenth are dropped, and a missing row becomes ScoreRow{}, whose line is just
    // three TABs.
    for (int i = 0; i < TableRows; ++i)
        lines << formatScoreLine(i < rows.size() ? rows[i] : ScoreRow{});
    return ui::writeTextLines(path, lines);
}

void sortScoreRows(ScoreRows &rows)
{
    bool swapped = true;
    while (swapped) {
        swapped = false;
        // Each pass runs from the bottom up. With scores 5, 9 and 9 in rows A, B and C, the first
        // pass gives B, A, C and the second gives B, C, A; a third pass makes no swap and ends the
        // loop.
        for (qsizetype i = rows.size() - 1; i >= 1; --i) {
            if (ui::Val(rows[i - 1][ScoreColumn]) < ui::Val(rows[i][ScoreColumn])) {
                std::swap(rows[i - 1], rows[i]);
                swapped = true;
            }
        }
    }
}

} // namespace scores
