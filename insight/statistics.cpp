// The statistics behind the figures.
#include "insight/statistics.h"

#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace insight {

double Sample::variance() const
{
    return m_count < 2 ? 0 : m_squares / double(m_count - 1);
}

double Sample::standardDeviation() const
{
    return std::sqrt(variance());
}

std::optional<MeanEstimate> Sample::estimate() const
{
    if (m_count < 2) return std::nullopt;
    const double half = studentT975(double(m_count - 1)) * standardDeviation() / std::sqrt(double(m_count));
    return MeanEstimate{m_count, m_mean, m_mean - half, m_mean + half};
}

double logGamma(double x)
{
    // Lanczos' approximation with g = 7 and nine terms; the reflection
    // formula below 1/2.
    static constexpr std::array<double, 9> Terms{
        0.99999999999980993, 676.5203681218851,    -1259.1392167224028,   771.32342877765313,    -176.61502916214059,
        12.507343278686905,  -0.13857109526572012, 9.9843695780195716e-6, 1.5056327351493116e-7,
    };
    if (x < 0.5) return std::log(std::numbers::pi / std::sin(std::numbers::pi * x)) - logGamma(1 - x);
    x -= 1;
    double sum = Terms[0];
    for (int i = 1; i < int(Terms.size()); ++i)
        sum += Terms[i] / (x + i);
    const double t = x + 7.5;
    return 0.5 * std::log(2 * std::numbers::pi) + (x + 0.5) * std::log(t) - t + std::log(sum);
}

namespace {

// The continued fraction of I_x(a, b) by Lentz's method; it converges fast
// for x < (a + 1) / (a + b + 2), in about √max(a, b) steps.
double betaFraction(double a, double b, double x)
{
    constexpr double Tiny = 1e-300;
    constexpr double Epsilon = 1e-15;
    constexpr int MaxSteps = 100000;
    const auto notTiny = [](double v) { return std::abs(v) < Tiny ? Tiny : v; };
    double c = 1;
    double d = 1 / notTiny(1 - (a + b) * x / (a + 1));
    double h = d;
    for (int m = 1; m <= MaxSteps; ++m) {
        const double even = m * (b - m) * x / ((a - 1 + 2 * m) * (a + 2 * m));
        d = 1 / notTiny(1 + even * d);
        c = notTiny(1 + even / c);
        h *= d * c;
        const double odd = -(a + m) * (a + b + m) * x / ((a + 2 * m) * (a + 1 + 2 * m));
        d = 1 / notTiny(1 + odd * d);
        c = notTiny(1 + odd / c);
        const double step = d * c;
        h *= step;
        if (std::abs(step - 1) < Epsilon) break;
    }
    return h;
}

} // namespace

double regularizedBeta(double a, double b, double x)
{
    if (!(x > 0)) return 0;
    if (x >= 1) return 1;
    const double front = std::exp(logGamma(a + b) - logGamma(a) - logGamma(b) + a * std::log(x) + b * std::log1p(-x));
    if (x < (a + 1) / (a + b + 2)) return front * betaFraction(a, b, x) / a;
    return 1 - front * betaFraction(b, a, 1 - x) / b;
}

double studentT975(double degreesOfFreedom)
{
    // P(|T| > t) = I_{ν/(ν+t²)}(ν/2, 1/2) falls as t grows: halve the
    // bracket until it is as narrow as a double allows.
    const double nu = std::max(1.0, degreesOfFreedom);
    const auto twoSidedTail = [nu](double t) { return regularizedBeta(nu / 2, 0.5, nu / (nu + t * t)); };
    double low = 0;
    double high = 1000; // the tail there is below 0.05 even for one degree of freedom
    for (int i = 0; i < 64; ++i) {
        const double middle = (low + high) / 2;
        (twoSidedTail(middle) > 0.05 ? low : high) = middle;
    }
    return (low + high) / 2;
}

double normalUpperTail(double z)
{
    return 0.5 * std::erfc(z / std::numbers::sqrt2);
}

double binomialUpperTail(qsizetype k, qsizetype n, double p)
{
    if (k <= 0) return 1;
    if (k > n) return 0;
    return regularizedBeta(double(k), double(n - k + 1), p);
}

} // namespace insight
