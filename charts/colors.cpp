// The charts' colours from the palette.
#include "charts/colors.h"

namespace charts {

namespace {

bool isDark(const QColor &color)
{
    // Lightness below one half counts as a dark ground, and chartColors picks its violet shades by
    // this test.
    return color.lightnessF() < 0.5;
}

} // namespace

QColor mix(const QColor &a, const QColor &b, double amount)
{
    // Converting to RGB first makes the channel reads meaningful whatever colour spec a and b were
    // made in.
    const QColor x = a.toRgb();
    const QColor y = b.toRgb();
    // Each channel is mixed linearly: amount 0 gives a and amount 1 gives b. Alpha is not mixed,
    // so the result is opaque.
    const auto channel = [amount](float p, float q) { return p + (q - p) * float(amount); };
    return QColor::fromRgbF(channel(x.redF(), y.redF()), channel(x.greenF(), y.greenF()),
                            channel(x.blueF(), y.blueF()));
}

ChartColors chartColors(const QPalette &palette)
{
    ChartColors c;
    c.background = palette.color(QPalette::Base);
    c.text = palette.color(QPalette::Text);
    // Label, axis and grid take more and more of the background: 25 %, then 45 %, then 88 %. Each
    // is softer than the one before, and the grid is nearly the ground itself.
    c.label = mix(c.text, c.background, 0.25);
    c.axis = mix(c.text, c.background, 0.45);
    c.grid = mix(c.text, c.background, 0.88);
    c.placeholder = palette.color(QPalette::PlaceholderText);
    c.focus = palette.color(QPalette::Highlight);
    const bool dark = isDark(c.background);
    c.series = dark ? QColor(0x8C6BC8) : QColor(0xA68BDB);
    c.average = dark ? QColor(0xD9C8FF) : QColor(0x4B2A99);
    return c;
}

QColor outlineOf(const QColor &fill, const ChartColors &colors)
{
    // The mix is more than half text colour, so the rim stands apart from the fill on both light
    // and dark grounds.
    return mix(fill, colors.text, 0.55);
}

} // namespace charts
