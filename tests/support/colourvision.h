// How far apart two colours look: sRGB to CIELAB (D65), the CIEDE2000
// difference, and colour-vision deficiencies simulated with the matrices of
// Machado, Oliveira and Fernandes (2009) at severity 1, applied in linear
// RGB, greyscale as Rec. 601 luma, and the WCAG contrast ratio.
#pragma once

#include <QColor>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace colourvision {

struct Lab {
    double l = 0;
    double a = 0;
    double b = 0;
};

enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia, Greyscale };

using Matrix = std::array<std::array<double, 3>, 3>;

// Machado et al. 2009, severity 1.0; each row gives one linear channel.
inline constexpr Matrix Protanopia{
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
inline constexpr Matrix Deuteranopia{
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
inline constexpr Matrix Tritanopia{
    {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};
inline constexpr Matrix Identity{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

inline const Matrix &deficiency(Vision vision)
{
    switch (vision) {
    case Vision::Protanopia:
        return Protanopia;
    case Vision::Deuteranopia:
        return Deuteranopia;
    case Vision::Tritanopia:
        return Tritanopia;
    default:
        return Identity;
    }
}

inline double toLinear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

inline double fromLinear(double value)
{
    value = std::clamp(value, 0.0, 1.0);
    return value <= 0.0031308 ? value * 12.92 : 1.055 * std::pow(value, 1 / 2.4) - 0.055;
}

// `colour` as a player with `vision` sees it, rounded to 8 bits a channel as
// a screen shows it.
inline QColor seenWith(Vision vision, const QColor &colour)
{
    if (vision == Vision::Greyscale) {
        const int luma = qRound(0.299 * colour.red() + 0.587 * colour.green() + 0.114 * colour.blue());
        return QColor(luma, luma, luma);
    }
    const std::array<double, 3> in{toLinear(colour.redF()), toLinear(colour.greenF()), toLinear(colour.blueF())};
    const Matrix &m = deficiency(vision);
    std::array<int, 3> out{};
    for (int row = 0; row < 3; ++row)
        out[row] = qRound(255 * fromLinear(m[row][0] * in[0] + m[row][1] * in[1] + m[row][2] * in[2]));
    return QColor(out[0], out[1], out[2]);
}

// Relative luminance, 0 (black) to 1 (white).
inline double luminance(const QColor &colour)
{
    return 0.2126 * toLinear(colour.redF()) + 0.7152 * toLinear(colour.greenF()) + 0.0722 * toLinear(colour.blueF());
}

// The contrast ratio of two colours as WCAG 2 defines it, 1 to 21; any
// greyscale that keeps luminance keeps it.
inline double contrastRatio(const QColor &one, const QColor &two)
{
    const double a = luminance(one) + 0.05;
    const double b = luminance(two) + 0.05;
    return std::max(a, b) / std::min(a, b);
}

inline Lab toLab(const QColor &colour)
{
    const double r = toLinear(colour.redF());
    const double g = toLinear(colour.greenF());
    const double b = toLinear(colour.blueF());
    // sRGB to XYZ, each over the D65 white point's own value.
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// CIEDE2000 with kL = kC = kH = 1, as Sharma, Wu and Dalal (2005) set it out.
inline double deltaE2000(const Lab &one, const Lab &two)
{
    constexpr double pi = std::numbers::pi;
    const auto radians = [](double degrees) { return degrees * pi / 180; };
    const auto pow7 = [](double v) { return std::pow(v, 7); };
    const double meanC = (std::hypot(one.a, one.b) + std::hypot(two.a, two.b)) / 2;
    const double g = 0.5 * (1 - std::sqrt(pow7(meanC) / (pow7(meanC) + pow7(25))));
    const double a1 = (1 + g) * one.a;
    const double a2 = (1 + g) * two.a;
    const double c1 = std::hypot(a1, one.b);
    const double c2 = std::hypot(a2, two.b);
    const auto hue = [](double b, double a) {
        if (a == 0 && b == 0) return 0.0;
        const double h = std::atan2(b, a) * 180 / pi;
        return h < 0 ? h + 360 : h;
    };
    const double h1 = hue(one.b, a1);
    const double h2 = hue(two.b, a2);
    const bool achromatic = c1 * c2 == 0;

    double dh = h2 - h1;
    if (achromatic)
        dh = 0;
    else if (dh > 180)
        dh -= 360;
    else if (dh < -180)
        dh += 360;
    const double dL = two.l - one.l;
    const double dC = c2 - c1;
    const double dH = 2 * std::sqrt(c1 * c2) * std::sin(radians(dh / 2));

    double meanH = h1 + h2;
    if (!achromatic && std::abs(h1 - h2) <= 180)
        meanH /= 2;
    else if (!achromatic)
        meanH = meanH < 360 ? (meanH + 360) / 2 : (meanH - 360) / 2;
    const double meanL = (one.l + two.l) / 2;
    const double meanCp = (c1 + c2) / 2;
    const double t = 1 - 0.17 * std::cos(radians(meanH - 30)) + 0.24 * std::cos(radians(2 * meanH))
        + 0.32 * std::cos(radians(3 * meanH + 6)) - 0.20 * std::cos(radians(4 * meanH - 63));
    const double dTheta = 30 * std::exp(-std::pow((meanH - 275) / 25, 2));
    const double rC = 2 * std::sqrt(pow7(meanCp) / (pow7(meanCp) + pow7(25)));
    const double sL = 1 + 0.015 * std::pow(meanL - 50, 2) / std::sqrt(20 + std::pow(meanL - 50, 2));
    const double sC = 1 + 0.045 * meanCp;
    const double sH = 1 + 0.015 * meanCp * t;
    const double rT = -std::sin(radians(2 * dTheta)) * rC;
    const double l = dL / sL;
    const double c = dC / sC;
    const double h = dH / sH;
    return std::sqrt(l * l + c * c + h * h + rT * c * h);
}

inline double deltaE2000(const QColor &one, const QColor &two)
{
    return deltaE2000(toLab(one), toLab(two));
}

} // namespace colourvision
