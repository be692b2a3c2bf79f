// How a list of timings is summed up in the benchmarks' JSON.
#pragma once

#include <QJsonObject>

#include <vector>

// The value below which a share `p` (0 to 1) of `values` lies; 0 when empty.
double percentile(std::vector<double> values, double p);
// Its minimum, median, 99th percentile, maximum and count.
QJsonObject summarise(const std::vector<double> &values);
