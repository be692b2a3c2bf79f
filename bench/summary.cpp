// How a list of timings is summed up.
#include "bench/summary.h"

#include <algorithm>
#include <cmath>

double percentile(std::vector<double> values, double p)
{
    if (values.empty()) return 0;
    // A copy is sorted, so the caller's vector keeps its order.
    std::sort(values.begin(), values.end());
    // Nearest rank: index ceil(p × size) − 1, clamped to the last. With 10 values, p = 0.5 gives
    // index 4, p = 0.99 gives 9 and p = 0 gives 0.
    const auto at = std::min(values.size() - 1, std::size_t(std::ceil(p * double(values.size()))) - (p > 0 ? 1 : 0));
    return values[at];
}

QJsonObject summarise(const std::vector<double> &values)
{
    return {{QStringLiteral("min"), percentile(values, 0)},
            {QStringLiteral("median"), percentile(values, 0.5)},
            {QStringLiteral("p99"), percentile(values, 0.99)},
            {QStringLiteral("max"), percentile(values, 1)},
            {QStringLiteral("count"), int(values.size())}};
}
