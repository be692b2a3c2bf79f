// Where lines and edges fall so that they cover whole device pixels, at
// any device pixel ratio: a line one pixel wide that straddles two device
// pixels is drawn as a grey smear of both.
#pragma once

class QPainter;

namespace charts {

class PixelGrid final {
public:
    explicit PixelGrid(double devicePixelRatio);
    // The grid `painter` paints on. Its device transform tells the scale:
    // while a widget renders into an image the device is still the widget,
    // with the widget's ratio and not the image's.
    static PixelGrid of(const QPainter &painter);

    // The width of a thin line: one logical pixel, rounded to whole device
    // pixels.
    double lineWidth() const { return m_lineDevicePixels / m_ratio; }
    // The centre of a thin line nearest `v`, so the line fills its device
    // pixels exactly.
    double line(double v) const;
    // The device pixel boundary nearest `v`, for the edges of fills.
    double edge(double v) const;
    double ratio() const { return m_ratio; }

private:
    double m_ratio;
    int m_lineDevicePixels;
};

} // namespace charts
