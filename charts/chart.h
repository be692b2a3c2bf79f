// Chart: what the line chart and the bar chart share. One point (or bar)
// can be highlighted; the arrow keys, Home, End and a click move it. A
// screen reader hears the owner's summary in words followed by the
// highlighted point. With no data the chart draws no axes, only the
// placeholder text if it has one.
#pragma once

#include "charts/colors.h"

#include <QWidget>

namespace charts {

class Chart : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Chart)

public:
    // Points (or bars) in the chart.
    virtual int count() const = 0;
    bool isEmpty() const { return count() == 0; }

    // The highlighted point, from 0; -1 when none is.
    int current() const { return m_current; }
    // Highlights `index`; any index outside the data highlights none.
    void setCurrent(int index);

    // Drawn centred in place of the chart while it has no data.
    void setPlaceholderText(const QString &text);
    QString placeholderText() const { return m_placeholder; }

    // The owner's summary of the chart in words, e.g. "Fast, last 20
    // rounds: best 42470 on 13 December, average 31200, rising." It leads
    // the accessible description; the highlighted point follows it.
    void setDescription(const QString &sentence);
    QString description() const { return m_description; }

Q_SIGNALS:
    void currentChanged(int index);

protected:
    explicit Chart(QWidget *parent);

    // A point as a sentence, for the screen reader and the highlight's label.
    virtual QString pointInWords(int index) const = 0;
    // How the keyboard reads the chart, said while no point is highlighted.
    virtual QString keyboardHint() const = 0;
    // Words the chart shows besides its points (a caption), said after the
    // owner's summary.
    virtual QString shownWords() const { return {}; }
    // The point under `position`; -1 for none.
    virtual int indexAt(QPointF position) const = 0;
    virtual void paintChart(QPainter &painter, const ChartColors &colors) const = 0;

    // For subclasses whose data changed: nothing highlighted, a new size
    // hint, a new picture and a new description.
    void dataChanged();
    // Renews the accessible description; Qt tells a screen reader that it
    // changed.
    void announce();

    // Space between parts of the chart: half a line of the widget's font.
    qreal gap() const;
    // A text in a small framed box, above whatever is drawn beneath it.
    static void paintTag(QPainter &painter, const QRectF &box, const QString &text, const ChartColors &colors);
    // A highlighted point's words in a tag across `area`, centred on `x` as
    // far as the area allows, at its top or, where the point lies high, at
    // its foot.
    void paintWordsTag(QPainter &painter, const QRectF &area, qreal x, bool atFoot, const QString &words,
                       const ChartColors &colors) const;

    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void paintPlaceholder(QPainter &painter, const ChartColors &colors) const;
    void paintFrame(QPainter &painter, const ChartColors &colors) const;

    int m_current = -1;
    QString m_placeholder;
    QString m_description;
};

} // namespace charts
