// DiscScatter: where presses landed on their disc, drawn around a disc of
// radius 1 with the disc's motion pointing up: ahead of the centre above
// it, behind below, to the left of the motion on the left. The arrow keys
// read the points one by one.
#pragma once

#include "charts/chart.h"

#include <QList>
#include <QPointF>

namespace charts {

class DiscScatter final : public Chart {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DiscScatter)

public:
    struct Point {
        double along = 0; // ahead of the centre above 0, in radii
        double across = 0; // to the left of the motion above 0, in radii
    };

    explicit DiscScatter(QWidget *parent = nullptr);

    // Clears the highlighted point.
    void setPoints(QList<Point> points);
    QList<Point> points() const { return m_points; }

    int count() const override { return int(m_points.size()); }
    // Where point `index` is drawn; a null point outside the points.
    QPointF pointPosition(int index) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    QString pointInWords(int index) const override;
    QString keyboardHint() const override;
    int indexAt(QPointF position) const override;
    void paintChart(QPainter &painter, const ChartColors &colors) const override;

private:
    struct Frame {
        QPointF centre;
        qreal radius = 0; // of the disc, in pixels
    };
    Frame frame() const;
    QPointF toPixels(const Frame &frame, const Point &point) const;

    QList<Point> m_points;
};

} // namespace charts
