// The insight views' figures and sentences in words: the periods, the
// weak spot, where clicks land on a disc and misses on the field, and the
// throughput.
#pragma once

#include "history/insightreport.h"
#include "insight/insight.h"
#include "speed/speed.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

namespace stats {

class InsightWording final {
    Q_DECLARE_TR_FUNCTIONS(Statistics)

public:
    // "Last 100 rounds".
    static QString periodName(history::Period period);
    // One of the nine areas of a field split three by three: "top left",
    // "centre", ...
    static QString areaName(int column, int row);
    // The area of `grid`'s cell in the nine, by where its centre lies.
    static QString cellArea(const insight::MissGrid &grid, int column, int row);
    // "Your weak spot: the red discs, and the top left of the field."; empty
    // when none is named.
    static QString weakSpot(const insight::WeakSpot &spot);
    // "You click 3 px (25 ms) behind Fast discs: aim a little ahead.", or
    // that they land around the centre, or that there are too few hits.
    static QString lag(const insight::LagFigures &figures, Speed speed);
    // "Most misses: top left at row 1, column 2 (12); ..."; that there are
    // none in the field.
    static QString mostMisses(const insight::MissGrid &grid);
    // "Throughput in 12 rounds: median 3.1, best 4.2 bits per second."
    static QString throughput(const QList<std::optional<insight::Throughput>> &rounds);
    // Said where a figure has too few presses.
    static QString tooFewHits();
    // "From your last 5,000 rounds"
    static QString capped();
    // A size's row: "black, 20 px".
    static QString sizeName(int size);
    // A time to hit in seconds, "0.64 s"; "–" for none.
    static QString seconds(std::optional<double> ms);
    // A change shown with an arrow, "▲ 5.0 %", and said in words, "up 5.0 %".
    struct Change {
        QString shown;
        QString said;
    };
    static Change change(std::optional<double> delta, const QString &size);
};

} // namespace stats
