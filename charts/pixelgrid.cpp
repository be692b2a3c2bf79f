// Lines and edges on whole device pixels.
#include "charts/pixelgrid.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace charts {

PixelGrid::PixelGrid(double devicePixelRatio)
    : m_ratio(std::isfinite(devicePixelRatio) && devicePixelRatio > 0 ? devicePixelRatio : 1.0)
    , m_lineDevicePixels(std::max(1, int(std::lround(m_ratio))))
{
}

PixelGrid PixelGrid::of(const QPainter &painter)
{
    const QTransform device = painter.deviceTransform();
    return PixelGrid(std::hypot(device.m11(), device.m12()));
}

double PixelGrid::line(double v) const
{
    // An odd number of device pixels is centred on a pixel's middle, an
    // even number on a boundary between pixels.
    const double offset = m_lineDevicePixels % 2 ? 0.5 : 0.0;
    return (std::round(v * m_ratio - offset) + offset) / m_ratio;
}

double PixelGrid::edge(double v) const
{
    return std::round(v * m_ratio) / m_ratio;
}

} // namespace charts
