// HeatMap: counts in a grid of cells over a square field, each cell shaded
// on a sequential scale from light to dark blue that reads apart for
// colour-blind eyes and in greyscale, with a legend. The arrow keys read the
// cells one by one in reading order, Page Up and Page Down by ten.
#pragma once

#include "charts/chart.h"

#include <QList>

namespace charts {

class HeatMap final : public Chart {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HeatMap)

public:
    explicit HeatMap(QWidget *parent = nullptr);

    // `counts` row by row from the top, each from the left; as many as the
    // cells, or the map shows none. Clears the highlighted cell.
    void setGrid(int columns, int rows, QList<qsizetype> counts);
    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    QList<qsizetype> counts() const { return m_counts; }

    // The legend's title.
    void setLegendTitle(const QString &title);

    int count() const override { return int(m_counts.size()); }
    // Where cell `index` is drawn; empty outside the cells.
    QRectF cellRect(int index) const;
    // The shade of a cell of `count` on a scale up to `most`.
    static QColor shade(qsizetype count, qsizetype most);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    QString pointInWords(int index) const override;
    QString keyboardHint() const override;
    int indexAt(QPointF position) const override;
    void paintChart(QPainter &painter, const ChartColors &colors) const override;

private:
    QRectF field() const;
    qsizetype most() const;
    void paintLegend(QPainter &painter, const QRectF &field, const ChartColors &colors) const;

    int m_columns = 0;
    int m_rows = 0;
    QList<qsizetype> m_counts;
    QString m_legendTitle;
};

} // namespace charts
