// The colours of the charts, taken from the widget's palette so that they
// read on light and dark themes alike.
#pragma once

#include <QColor>
#include <QPalette>

namespace charts {

struct ChartColors {
    QColor background; // the chart's ground
    QColor text; // titles, the marked point's label, the highlight
    QColor label; // tick labels: text, a little softer
    QColor axis;
    QColor grid;
    QColor placeholder;
    QColor focus;
    // The scores and their running average in shades of violet, a hue
    // none of the discs (black, blue, green, yellow, red) has, so the lines
    // never read as one colour's hits.
    QColor series;
    QColor average;
};

ChartColors chartColors(const QPalette &palette);

// `a` with `amount` (0..1) of `b` mixed in.
QColor mix(const QColor &a, const QColor &b, double amount);

// The rim of a bar filled with `fill`: the fill darkened towards the text
// colour, so a yellow bar on a light ground and a black bar on a dark one
// keep a visible edge.
QColor outlineOf(const QColor &fill, const ChartColors &colors);

} // namespace charts
