// The arithmetic of chart axes, without a widget: "nice" tick values, how
// tick values are written, and which labels fit side by side.
#pragma once

#include <QList>
#include <QLocale>
#include <QRectF>
#include <QString>

namespace charts {

// Tick values for an axis that shows min..max: at most maxCount (at least
// 3) values in steps of 1, 2 or 5 times a power of ten, ascending, the
// first at or below min and the last at or above max. A zero-width range
// is widened around its value. Empty when a bound is not finite or the
// steps cannot be told apart in a double.
QList<double> niceTicks(double min, double max, int maxCount);

// Decimals that tell ticks `step` apart: 0 for 1, 1 for 0.5, 2 for 0.02.
int tickDecimals(double step);

// `value` as the player reads it in `locale`: with `decimals` decimals, or
// with at most two (and no trailing zeros) when decimals is negative; in
// exponent form from 10^15 on, where fixed digits would fill the chart.
QString formatNumber(const QLocale &locale, double value, int decimals = -1);

// Indexes of the labels to draw, in order, so that none overlaps the one
// before it: each label whose box (grown by `gap` on every side) touches
// the last kept one is left out.
QList<int> keepApart(const QList<QRectF> &boxes, double gap);

} // namespace charts
