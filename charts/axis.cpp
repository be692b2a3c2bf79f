// The arithmetic of chart axes: nice ticks, their labels, label collisions.
#include "charts/axis.h"

#include "i18n/language.h"

#include <array>
#include <cmath>
#include <utility>

namespace charts {

namespace {

// How far a bound may stray past a multiple of the step and still count as
// on it, so that rounding in min / step adds no tick.
constexpr double OnTick = 1e-9;

// Tick k * multiple * 10^exponent, divided rather than multiplied when the
// power is negative so that 0.3 comes out as 0.3 and not 0.30000000000000004.
double tickValue(double k, double multiple, int exponent)
{
    const double v = exponent >= 0 ? k * multiple * std::pow(10.0, exponent) : k * multiple / std::pow(10.0, -exponent);
    return v + 0.0; // no -0
}

QList<double> ticksFrom(double first, int count, double multiple, int exponent)
{
    QList<double> ticks;
    for (int i = 0; i < count; ++i) {
        const double v = tickValue(first + i, multiple, exponent);
        // Beyond 2^53 neighbouring ticks can round to one double.
        if (std::isfinite(v) && (ticks.isEmpty() || v > ticks.constLast())) ticks << v;
    }
    return ticks.size() >= 2 ? ticks : QList<double>();
}

// A single value gets room of one unit of its own magnitude on either side.
std::pair<double, double> widened(double value)
{
    const double pad = value == 0 ? 1 : std::pow(10.0, std::floor(std::log10(std::abs(value))));
    return {value - pad, value + pad};
}

} // namespace

QList<double> niceTicks(double min, double max, int maxCount)
{
    if (!std::isfinite(min) || !std::isfinite(max)) return {};
    if (min > max) std::swap(min, max);
    if (min == max) std::tie(min, max) = widened(min);
    if (!std::isfinite(min) || !std::isfinite(max)) return {};

    // Three ticks always suffice: a step wider than the range has at most
    // one multiple strictly inside it.
    const int count = std::max(3, maxCount);
    const double rough = (max / 2 - min / 2) / (count - 1) * 2; // halves stay finite
    if (!std::isfinite(rough) || rough <= 0) return {};
    const int exponent = int(std::floor(std::log10(rough)));
    static constexpr std::array<double, 3> multiples{1, 2, 5};
    for (int i = 0; i < 9; ++i) {
        const double multiple = multiples[i % 3];
        const int power = exponent + i / 3;
        const double step = multiple * std::pow(10.0, power);
        const double first = std::floor(min / step + OnTick);
        const double last = std::ceil(max / step - OnTick);
        if (last - first + 1 <= count) return ticksFrom(first, int(last - first) + 1, multiple, power);
    }
    return {};
}

int tickDecimals(double step)
{
    if (!std::isfinite(step) || step <= 0) return 0;
    return std::max(0, -int(std::floor(std::log10(step) + OnTick)));
}

QString formatNumber(const QLocale &shown, double value, int decimals)
{
    if (!std::isfinite(value)) return QString();
    const QLocale locale = i18n::numberLocale(shown);
    if (std::abs(value) >= 1e15) return locale.toString(value, 'g', 6);
    if (decimals >= 0) return locale.toString(value, 'f', decimals);
    return locale.toString(std::round(value * 100) / 100 + 0.0, 'f', QLocale::FloatingPointShortest);
}

QList<int> keepApart(const QList<QRectF> &boxes, double gap)
{
    QList<int> kept;
    for (int i = 0; i < boxes.size(); ++i) {
        const QRectF grown = boxes[i].adjusted(-gap, -gap, gap, gap);
        if (kept.isEmpty() || !grown.intersects(boxes[kept.constLast()])) kept << i;
    }
    return kept;
}

} // namespace charts
