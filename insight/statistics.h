// The statistics behind the figures: medians, means with their confidence
// interval, and the tails of the distributions the weak spot is tested
// with, computed to about ten digits from the regularized incomplete beta
// function rather than read from tables of quantiles.
#pragma once

#include <QtGlobal>

#include <algorithm>
#include <optional>
#include <vector>

namespace insight {

// The median of `values`, which it reorders; of an even count the mean of
// the two middle ones. None when empty. Linear time.
template <typename T>
std::optional<double> medianOf(std::vector<T> &values)
{
    if (values.empty()) return std::nullopt;
    const auto middle = values.begin() + qsizetype(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    const double upper = double(*middle);
    if (values.size() % 2 == 1) return upper;
    return (double(*std::max_element(values.begin(), middle)) + upper) / 2;
}

// A mean with its two-sided 95 % confidence interval.
struct MeanEstimate {
    qsizetype count = 0;
    double mean = 0;
    double low = 0;
    double high = 0;

    bool excludesZero() const { return low > 0 || high < 0; }
    friend bool operator==(const MeanEstimate &, const MeanEstimate &) = default;
};

// Mean and variance kept value by value (Welford's method), so that one
// pass over the presses suffices and large sums lose no precision.
class Sample final {
public:
    void add(double value)
    {
        ++m_count;
        const double delta = value - m_mean;
        m_mean += delta / double(m_count);
        m_squares += delta * (value - m_mean);
    }

    qsizetype count() const { return m_count; }
    double mean() const { return m_mean; }
    // The sample variance (n - 1); 0 below two values.
    double variance() const;
    double standardDeviation() const;
    // The mean and its interval from Student's t with count - 1 degrees of
    // freedom: mean ± t(0.975) × SD / √count. None below two values.
    std::optional<MeanEstimate> estimate() const;

private:
    qsizetype m_count = 0;
    double m_mean = 0;
    double m_squares = 0; // the sum of squared deviations from the mean
};

// ln Γ(x) for x > 0.
double logGamma(double x);
// The regularized incomplete beta function I_x(a, b), a and b above 0.
double regularizedBeta(double a, double b, double x);
// The t with P(|T| > t) = 0.05 for Student's t with `degreesOfFreedom`
// (at least 1): 12.706 for 1, 2.228 for 10, towards 1.960.
double studentT975(double degreesOfFreedom);
// P(Z ≥ z) for the standard normal distribution.
double normalUpperTail(double z);
// P(X ≥ k) for X binomial with n trials of chance p.
double binomialUpperTail(qsizetype k, qsizetype n, double p);

} // namespace insight
