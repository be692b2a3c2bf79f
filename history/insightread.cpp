// The rounds of a period with their presses, and the insight figures.
#include "history/insightread.h"

#include "history/presspacks.h"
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

// A day as exactly 24 hours of milliseconds, so a period of days counts back from `query.now` in
// hours, not calendar dates.
constexpr qint64 DayMs = 24LL * 60 * 60 * 1000;
// With Latest, the bounds of a stretch that filters by no time at all, only by count and offset.
constexpr qint64 Earliest = std::numeric_limits<qint64>::min();
constexpr qint64 Latest = std::numeric_limits<qint64>::max();

// Which rounds a stretch takes: ended in [from, to), the latest `count`
// after passing over `skip`.
struct Stretch {
    qint64 from = Earliest;
    qint64 to = Latest;
    // The most rounds the stretch takes; `skip` is how many of the latest it passes over first.
    qsizetype count = 0;
    qsizetype skip = 0;
};

// `now` is the period itself, `before` the period preceding it; AllRounds has no `before`.
struct Stretches {
    Stretch now;
    std::optional<Stretch> before;
};

Stretches stretchesOf(const InsightQuery &query)
{
    // For count 10: `now` takes the latest 10 of all time, and `before` the 10 after passing over
    // those 10.
    const auto lastRounds = [](qsizetype count) {
        return Stretches{{Earliest, Latest, count, 0}, Stretch{Earliest, Latest, count, count}};
    };
    // For 7 days, `start` is `query.now` less 604,800,000 ms. `now` takes [start, Latest) and
    // `before` takes [start − 7 days, start), each capped at InsightRoundsCap.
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
    // AllRounds: all time, capped, with nothing before it.
    return {{Earliest, Latest, InsightRoundsCap, 0}, std::nullopt};
}

// The stretch's rounds, oldest first, with their presses; `more` says
// whether it held more than it takes.
// The presses come from each round's pack and else from the presses table;
// the rounds read from the table are added to `unpacked`.
std::optional<QList<insight::Round>> roundsOf(const QSqlDatabase &db, const InsightQuery &query, const Stretch &stretch,
                                              bool withPacks, bool *more, QList<PressPack> *unpacked, Outcome *outcome)
{
    QSqlQuery found(db);
    found.setForwardOnly(true);
    // One row more than taken: if it comes back, the stretch held more, and the extra row is
    // dropped below. For count 10 this binds LIMIT 11.
    const qsizetype count = stretch.count + 1;
    // In the order of insightRoundsQuery's placeholders: speed, assisted flag, from, to, limit,
    // offset.
    const QVariantList bound{speedWord(query.speed), query.kind == RoundKind::Assisted ? 1 : 0,
                             stretch.from,           stretch.to,
                             qint64(count),          qint64(stretch.skip)};
    if (*outcome = sql::run(found, insightRoundsQuery(withPacks), bound); !outcome->ok()) return std::nullopt;
    struct Row {
        qint64 id;
        qint64 endedUtcMs;
        progress::RoundRecord round;
        QByteArray pack;
    };
    QList<Row> rows;
    // roundOf reads the round's columns from index 2, after id and ended_utc_ms; the pack comes
    // right after them. A row it cannot read is passed over.
    for (bool row = found.isValid(); row; row = found.next())
        if (const std::optional<RoundRow> read = roundOf(found, 2))
            rows.append({found.value(0).toLongLong(), found.value(1).toLongLong(), read->round,
                         withPacks ? found.value(2 + RoundColumnCount).toByteArray() : QByteArray()});
    // An error while stepping ends the loop as the last row would, so it is checked here to keep a
    // partial read from passing as complete.
    if (found.lastError().isValid()) {
        *outcome = outcomeOf(found.lastError());
        return std::nullopt;
    }
    // Lets go of the result set before PressReader runs its own queries on the same connection.
    found.finish();
    *more = rows.size() > stretch.count;
    if (*more) rows.removeLast();
    PressReader table(db);
    QList<insight::Round> rounds;
    rounds.reserve(rows.size());
    // The rows come latest first, so walking them backwards yields the rounds oldest first.
    for (auto row = rows.crbegin(); row != rows.crend(); ++row) {
        insight::Round round{row->round, 0, {}};
        // With no pack, or one that cannot be unpacked (withPacks false gives an empty one), the
        // presses are read from the table instead.
        if (std::optional<QList<progress::ClickRecord>> packed = unpackPresses(row->pack, row->endedUtcMs)) {
            // As the table gives them: by time, in the order made.
            const auto earlier
                = [](const progress::ClickRecord &a, const progress::ClickRecord &b) { return a.ms < b.ms; };
            // Sorted only when needed; stable_sort keeps presses of the same ms in the order they
            // were made.
            if (!std::is_sorted(packed->cbegin(), packed->cend(), earlier))
                std::stable_sort(packed->begin(), packed->end(), earlier);
            round.clicks = std::move(*packed);
        } else {
            // A failed read leaves its outcome in `outcome` and abandons the whole stretch.
            std::optional<QList<progress::ClickRecord>> presses = table.read(row->id, outcome);
            if (!presses) return std::nullopt;
            round.clicks = std::move(*presses);
            if (unpacked) unpacked->append({row->id, row->endedUtcMs, round.clicks});
        }
        rounds.append(std::move(round));
    }
    return rounds;
}

// The days of the last year as the history counts them: the days from
// `first` on with a valid round of the speed and kind, each with its count,
// best and middle scores.
std::optional<QList<insight::Day>> daysOf(const QSqlDatabase &db, const InsightQuery &query, QDate first,
                                          Outcome *outcome)
{
    // Bound the same way into both statements below.
    const QVariant speed = speedWord(query.speed);
    const QVariant kind = query.kind == RoundKind::Assisted ? 1 : 0;
    QSqlQuery found(db);
    found.setForwardOnly(true);
    if (*outcome = sql::run(found, dayRowsQuery(), {speed, kind, first.toString(Qt::ISODate)}); !outcome->ok())
        return std::nullopt;
    QList<std::pair<QString, insight::Day>> days;
    for (bool row = found.isValid(); row; row = found.next()) {
        const QString text = found.value(0).toString();
        // A day whose text is not an ISO date is dropped. The text itself is kept, so the middle
        // scores are bound to the very key the rows were grouped by.
        const QDate date = QDate::fromString(text, Qt::ISODate);
        if (date.isValid())
            days.append({text, insight::Day{date, found.value(1).toLongLong(), found.value(2).toInt(), 0}});
    }
    if (found.lastError().isValid()) {
        *outcome = outcomeOf(found.lastError());
        return std::nullopt;
    }
    found.finish();
    // The one or two middle scores of each day, straight from the index.
    QSqlQuery middle(db);
    middle.setForwardOnly(true);
    // Prepared once and bound again for each day.
    if (!middle.prepare(dayMiddleQuery())) {
        *outcome = outcomeOf(middle.lastError());
        return std::nullopt;
    }
    QList<insight::Day> counted;
    counted.reserve(days.size());
    for (auto &[text, day] : days) {
        // For 5 rounds: LIMIT 1 OFFSET 2, the third lowest score. For 4 rounds: LIMIT 2 OFFSET 1,
        // the second and third, which are then averaged.
        const QVariantList bound{speed, kind, text, day.rounds % 2 == 0 ? 2 : 1, (day.rounds - 1) / 2};
        for (int i = 0; i < bound.size(); ++i)
            middle.bindValue(i, bound[i]);
        if (!middle.exec()) {
            *outcome = outcomeOf(middle.lastError());
            return std::nullopt;
        }
        double sum = 0;
        int scores = 0;
        for (; middle.next(); ++scores)
            sum += middle.value(0).toDouble();
        if (middle.lastError().isValid()) {
            *outcome = outcomeOf(middle.lastError());
            return std::nullopt;
        }
        // A day whose middle query finds no score gets 0 rather than a division by zero.
        day.medianScore = scores > 0 ? sum / scores : 0;
        counted.append(day);
    }
    return counted;
}

} // namespace

QString insightRoundsQuery(bool withPacks)
{
    // The LEFT JOIN keeps rounds that have no pack row. Ordering by id after the end time keeps
    // LIMIT and OFFSET stable for rounds that ended at the same ms, so `now` and `before` cannot
    // share a round.
    return u"SELECT id, ended_utc_ms, "_s + RoundColumns + (withPacks ? u", presses"_s : QString()) + u" FROM rounds "_s
        + (withPacks ? u"LEFT JOIN round_presses ON round_presses.round = rounds.id "_s : QString())
        + u"WHERE speed = ? AND "_s + totals::assisted() + u" = ? AND ended_utc_ms >= ? AND ended_utc_ms < ? AND "_s
        + totals::validRound() + u" ORDER BY ended_utc_ms DESC, id DESC LIMIT ? OFFSET ?"_s;
}

QString dayRowsQuery()
{
    // Groups by the same totals::day() expression it selects, so each row's first column is its
    // group's date.
    return u"SELECT "_s + totals::day() + u", count(*), max(score) FROM rounds WHERE speed = ? AND "_s
        + totals::assisted() + u" = ? AND "_s + totals::validRound() + u" AND "_s + totals::day() + u" >= ? GROUP BY "_s
        + totals::day();
}

QString dayMiddleQuery()
{
    return u"SELECT score FROM rounds WHERE speed = ? AND "_s + totals::assisted() + u" = ? AND "_s
        + totals::validRound() + u" AND "_s + totals::day() + u" = ? ORDER BY score LIMIT ? OFFSET ?"_s;
}

std::optional<InsightRounds> readInsightRounds(const QSqlDatabase &db, const InsightQuery &query, Outcome *outcome,
                                               QList<PressPack> *unpacked)
{
    // One read transaction for both stretches and the days: a round stored between the reads
    // cannot shift from one stretch to the other.
    sql::Transaction transaction(db, sql::Transaction::Read);
    if (*outcome = transaction.begun(); !outcome->ok()) return std::nullopt;
    const bool withPacks = hasPressPacks(db);
    const Stretches stretches = stretchesOf(query);
    InsightRounds read;
    bool more = false;
    std::optional<QList<insight::Round>> now = roundsOf(db, query, stretches.now, withPacks, &more, unpacked, outcome);
    if (!now) return std::nullopt;
    // A period of rounds always has more before it; one of days, only when
    // the cap cut it.
    read.capped = more && stretches.now.count == InsightRoundsCap;
    read.rounds = std::move(*now);
    if (stretches.before) {
        std::optional<QList<insight::Round>> before
            = roundsOf(db, query, *stretches.before, withPacks, &more, unpacked, outcome);
        if (!before) return std::nullopt;
        read.previous = std::move(*before);
    }
    if (!query.withDays) return read;
    const QDate today = query.now.date();
    // From 365 days before today, with today included: up to 366 dates.
    std::optional<QList<insight::Day>> days = daysOf(db, query, today.addDays(-YearDays), outcome);
    if (!days) return std::nullopt;
    read.days = std::move(*days);
    return read;
}

InsightReport readInsight(const QSqlDatabase &db, const InsightQuery &query, QList<PressPack> *unpacked)
{
    InsightReport report;
    report.query = query;
    std::optional<InsightRounds> read = readInsightRounds(db, query, &report.outcome, unpacked);
    // On failure the outcome already sits in report.outcome, and the figures stay at their
    // defaults.
    if (!read) return report;
    report.capped = read->capped;
    report.rounds = read->rounds.size();
    report.previousRounds = read->previous.size();
    insight::InsightOptions options;
    options.today = query.now.date();
    // "Today" is taken from the query's date, not the clock, so the figures match the moment the
    // days were counted from.
    report.insight = insight::insightOf(read->rounds, read->previous, options);
    // The days of the year, not those of the period insightOf() counts.
    report.insight.days
        = query.withDays ? insight::dayFigures(std::move(read->days), options.today) : insight::DayFigures();
    return report;
}

} // namespace history
