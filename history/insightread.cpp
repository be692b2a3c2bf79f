// The rounds of a period with their presses, and the insight figures.
#include "history/insightread.h"

#include "history/rounds.h"
#include "history/roundrow.h"
#include "history/sql.h"
#include "history/totals.h"

#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace history {

namespace {

constexpr qint64 DayMs = 24LL * 60 * 60 * 1000;
constexpr qint64 Earliest = std::numeric_limits<qint64>::min();
constexpr qint64 Latest = std::numeric_limits<qint64>::max();

// Which rounds a stretch takes: ended in [from, to), the latest `count`
// after passing over `skip`.
struct Stretch {
    qint64 from = Earliest;
    qint64 to = Latest;
    qsizetype count = 0;
    qsizetype skip = 0;
};

struct Stretches {
    Stretch now;
    std::optional<Stretch> before;
};

Stretches stretchesOf(const InsightQuery &query)
{
    const auto lastRounds = [](qsizetype count) {
        return Stretches{{Earliest, Latest, count, 0}, Stretch{Earliest, Latest, count, count}};
    };
    const auto lastDays = [&query](int days) {
        const qint64 start = query.now.toMSecsSinceEpoch() - days * DayMs;
        return Stretches{{start, Latest, InsightRoundsCap, 0},
                         Stretch{start - days * DayMs, start, InsightRoundsCap, 0}};
    };
    switch (query.period) {
    case Period::LastTenRounds:
        return lastRounds(10);
    case Period::LastHundredRounds:
        return lastRounds(100);
    case Period::LastWeek:
        return lastDays(7);
    case Period::LastMonth:
        return lastDays(30);
    case Period::AllRounds:
        break;
    }
    return {{Earliest, Latest, InsightRoundsCap, 0}, std::nullopt};
}

// The presses of round `id` through `clicks`, prepared once for them all.
std::optional<QList<progress::ClickRecord>> clicksOf(QSqlQuery &clicks, qint64 id, Outcome *outcome)
{
    clicks.bindValue(0, id);
    if (!clicks.exec()) {
        *outcome = outcomeOf(clicks.lastError());
        return std::nullopt;
    }
    QList<progress::ClickRecord> read;
    while (clicks.next())
        read << clickOf(clicks);
    if (clicks.lastError().isValid()) {
        *outcome = outcomeOf(clicks.lastError());
        return std::nullopt;
    }
    return read;
}

// The stretch's rounds, oldest first, with their presses unless
// `withPresses` is false; `more` says whether it held more than it takes.
std::optional<QList<insight::Round>> roundsOf(const QSqlDatabase &db, const InsightQuery &query, const Stretch &stretch,
                                              bool *more, Outcome *outcome, bool withPresses = true)
{
    QSqlQuery found(db);
    found.setForwardOnly(true);
    const qsizetype count = stretch.count + 1;
    const QVariantList bound{speedWord(query.speed), query.kind == RoundKind::Assisted ? 1 : 0,
                             stretch.from,           stretch.to,
                             qint64(count),          qint64(stretch.skip)};
    if (*outcome = sql::run(found, insightRoundsQuery(), bound); !outcome->ok()) return std::nullopt;
    QList<std::pair<qint64, progress::RoundRecord>> rows;
    for (bool row = found.isValid(); row; row = found.next())
        if (const std::optional<RoundRow> read = roundOf(found, 1))
            rows.append({found.value(0).toLongLong(), read->round});
    if (found.lastError().isValid()) {
        *outcome = outcomeOf(found.lastError());
        return std::nullopt;
    }
    found.finish();
    *more = rows.size() > stretch.count;
    if (*more) rows.removeLast();
    QSqlQuery clicks(db);
    clicks.setForwardOnly(true);
    if (!clicks.prepare(u"SELECT "_s + ClickColumns + u" FROM clicks WHERE round = ? ORDER BY ms, id"_s)) {
        *outcome = outcomeOf(clicks.lastError());
        return std::nullopt;
    }
    QList<insight::Round> rounds;
    rounds.reserve(rows.size());
    if (!withPresses) {
        for (auto row = rows.crbegin(); row != rows.crend(); ++row)
            rounds.append(insight::Round{row->second, 0, {}});
        return rounds;
    }
    for (auto row = rows.crbegin(); row != rows.crend(); ++row) {
        std::optional<QList<progress::ClickRecord>> presses = clicksOf(clicks, row->first, outcome);
        if (!presses) return std::nullopt;
        rounds.append(insight::Round{row->second, 0, std::move(*presses)});
    }
    return rounds;
}

} // namespace

QString insightRoundsQuery()
{
    return u"SELECT id, "_s + RoundColumns + u" FROM rounds WHERE speed = ? AND "_s + totals::assisted()
        + u" = ? AND ended_utc_ms >= ? AND ended_utc_ms < ? AND "_s + totals::validRound()
        + u" ORDER BY ended_utc_ms DESC, id DESC LIMIT ? OFFSET ?"_s;
}

std::optional<InsightRounds> readInsightRounds(const QSqlDatabase &db, const InsightQuery &query, Outcome *outcome)
{
    sql::Transaction transaction(db, sql::Transaction::Read);
    if (*outcome = transaction.begun(); !outcome->ok()) return std::nullopt;
    const Stretches stretches = stretchesOf(query);
    InsightRounds read;
    bool more = false;
    std::optional<QList<insight::Round>> now = roundsOf(db, query, stretches.now, &more, outcome);
    if (!now) return std::nullopt;
    // A period of rounds always has more before it; one of days, only when
    // the cap cut it.
    read.capped = more && stretches.now.count == InsightRoundsCap;
    read.rounds = std::move(*now);
    if (stretches.before) {
        std::optional<QList<insight::Round>> before = roundsOf(db, query, *stretches.before, &more, outcome);
        if (!before) return std::nullopt;
        read.previous = std::move(*before);
    }
    const Stretch year{query.now.toMSecsSinceEpoch() - 366 * DayMs, Latest, YearRoundsCap, 0};
    std::optional<QList<insight::Round>> ofYear = roundsOf(db, query, year, &more, outcome, false);
    if (!ofYear) return std::nullopt;
    read.year = std::move(*ofYear);
    return read;
}

InsightReport readInsight(const QSqlDatabase &db, const InsightQuery &query)
{
    InsightReport report;
    report.query = query;
    std::optional<InsightRounds> read = readInsightRounds(db, query, &report.outcome);
    if (!read) return report;
    report.capped = read->capped;
    report.rounds = read->rounds.size();
    report.previousRounds = read->previous.size();
    insight::InsightOptions options;
    options.today = query.now.date();
    report.insight = insight::insightOf(read->rounds, read->previous, options);
    report.insight.days = insight::dayFigures(read->year, options.today);
    return report;
}

} // namespace history
