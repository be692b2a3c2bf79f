// A text drawn page by page, with the footers.
#include "info/printing/printtext.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QPainter>
#include <QPalette>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace info {

namespace {

// The page's printable area, in 1/72 inch, minus what the layout keeps free.
constexpr int WidthAllowance = 36;
constexpr int HeightAllowance = 24;
constexpr int BlockLeft = 36;
constexpr int BlockTop = 36;
constexpr int BlockHeightAllowance = 60; // from the reduced height
constexpr int PageNumberLeft = 40;
constexpr int StampLeft = 100;
constexpr int FooterRaise = 16; // on every page but the last
constexpr double PointsPerInch = 72.0;
// The document layout draws every paragraph that merely touches its clip,
// clipped out of sight but still in the print job's text. A block's lines
// end where the next block's begin, so the clip stays half a printer dot
// inside the block's top and foot: each line then falls into one block only.
constexpr double EdgeInset = 0.5;

// Where every line of a laid-out text ends, from the text's top.
QList<double> lineBottoms(const QTextDocument &doc)
{
    QList<double> bottoms;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        const double top = layout->position().y();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            bottoms << top + line.y() + line.height();
        }
    }
    std::sort(bottoms.begin(), bottoms.end());
    return bottoms;
}

// Draws the footers and keeps a record of them.
class Footer final {
public:
    Footer(QPainter &painter, const QString &stamp)
        : m_painter(painter)
        , m_stamp(stamp)
    {
    }

    void draw(int page, int y)
    {
        //: The page number at the foot of each printed page of the help
        drawText(page, PageNumberLeft, y, QCoreApplication::translate("PrintedHelp", "page %1").arg(page));
        drawText(page, StampLeft, y, m_stamp);
    }
    QList<FooterText> drawn() const { return m_drawn; }

private:
    void drawText(int page, int x, int y, const QString &text)
    {
        m_painter.drawText(QPointF(x, y), text);
        m_drawn << FooterText{page, x, y, text};
    }

    QPainter &m_painter;
    QString m_stamp;
    QList<FooterText> m_drawn;
};

// The footer's type: the text's own face, as many units high as the text
// has points, which on a painter in 1/72 inch is the text's size.
QFont footerFont(const QTextDocument &text)
{
    QFont font = text.defaultFont();
    if (font.pointSizeF() > 0) font.setPixelSize(qMax(1, qRound(font.pointSizeF())));
    return font;
}

// Lays the text out for `printer` at the block width and returns where each
// of its blocks ends; all in the printer's units.
QList<double> layOut(QTextDocument &doc, QPrinter &printer, double blockWidth, double blockHeight)
{
    if (blockWidth <= 0) return {};
    doc.documentLayout()->setPaintDevice(&printer);
    doc.setDocumentMargin(0);
    doc.setTextWidth(blockWidth);
    doc.size(); // a long text is laid out lazily; its size needs all of it
    return blockEnds(lineBottoms(doc), blockHeight);
}

// The paragraph that began above `top` and goes on below it, if any.
QTextBlock paragraphAcross(const QTextDocument &doc, double top)
{
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        if (layout->lineCount() == 0) continue;
        const double y = layout->position().y();
        const QTextLine last = layout->lineAt(layout->lineCount() - 1);
        if (y + layout->lineAt(0).y() < top && y + last.y() + last.height() > top) return block;
    }
    return {};
}

// Draws the lines of `paragraph` that reach into the block from `top` to
// `bottom`, and returns where the paragraph ends.
double drawLinesOf(QPainter &painter, const QTextBlock &paragraph, double top, double bottom, double width)
{
    const QTextLayout *layout = paragraph.layout();
    const QPointF at = layout->position();
    painter.save();
    painter.setClipRect(QRectF(0, top, width, bottom - top), Qt::IntersectClip);
    painter.setPen(QPalette().color(QPalette::Text)); // as the document layout draws its text
    double end = top;
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        const double lineTop = at.y() + line.y();
        end = lineTop + line.height();
        if (lineTop < bottom && end > top) line.draw(&painter, at);
    }
    painter.restore();
    return end;
}

// Draws the laid-out text from `top` to `bottom` (printer units) at the
// block's place on the page, whose painter works in 1/72 inch. A paragraph
// drawn by the document layout also draws its line just above the clip,
// out of sight but in the print job's text, where it would be found twice;
// so the lines of a paragraph continued from the block before are drawn
// one by one, and the layout draws only from the next paragraph on.
void drawBlock(QPainter &painter, QTextDocument &doc, double top, double bottom, double scale)
{
    painter.save();
    painter.resetTransform();
    painter.translate(BlockLeft * scale, BlockTop * scale - top);
    double rest = top;
    if (const QTextBlock continued = paragraphAcross(doc, top); continued.isValid())
        rest = drawLinesOf(painter, continued, top, bottom, doc.textWidth());
    if (rest < bottom)
        doc.drawContents(&painter, QRectF(0, rest + EdgeInset, doc.textWidth(), bottom - rest - 2 * EdgeInset));
    painter.restore();
}

} // namespace

QString footerStamp(const QDateTime &now)
{
    const QLocale locale;
    return locale.toString(now.time(), QLocale::ShortFormat) + u", "_s
        + locale.toString(now.date(), QLocale::ShortFormat);
}

QList<double> blockEnds(const QList<double> &lineBottoms, double blockHeight)
{
    QList<double> ends;
    if (lineBottoms.isEmpty() || blockHeight <= 0) return ends;
    double start = 0;
    auto next = lineBottoms.cbegin();
    while (start < lineBottoms.back()) {
        const auto beyond = std::upper_bound(next, lineBottoms.cend(), start + blockHeight);
        const double end = beyond != next ? *(beyond - 1) : start + blockHeight;
        ends << end;
        start = end;
        next = beyond;
    }
    return ends;
}

QList<int> pageSequence(int pages, const QPageRanges &ranges, int copies, bool collate, bool lastPageFirst)
{
    QList<int> chosen;
    for (int page = 1; page <= pages; ++page) {
        if (ranges.isEmpty() || ranges.contains(page)) chosen << page;
    }
    if (lastPageFirst) std::reverse(chosen.begin(), chosen.end());
    const int count = qMax(1, copies);
    QList<int> sequence;
    if (collate) {
        for (int copy = 0; copy < count; ++copy)
            sequence << chosen;
    } else {
        for (const int page : chosen)
            sequence << QList<int>(count, page);
    }
    return sequence;
}

QList<FooterText> printText(const QTextDocument &text, QPrinter &printer, const QString &stamp)
{
    const QSize area = printer.pageLayout().paintRectPoints().size();
    const int W = area.width() - WidthAllowance;
    const int H = area.height() - HeightAllowance;

    // The text is laid out in the printer's own units, for its fonts to be
    // measured there; everything else is drawn in 1/72 inch.
    const double scale = printer.resolution() / PointsPerInch;
    const std::unique_ptr<QTextDocument> doc(text.clone());
    const QList<double> ends = text.isEmpty()
        ? QList<double>()
        : layOut(*doc, printer, (W - BlockLeft) * scale, (H - BlockHeightAllowance) * scale);
    const int pages = qMax(1, int(ends.size()));
    // A printer that makes the copies itself gets each page once.
    const QList<int> sequence
        = pageSequence(pages, printer.pageRanges(), printer.supportsMultipleCopies() ? 1 : printer.copyCount(),
                       printer.collateCopies(), printer.pageOrder() == QPrinter::LastPageFirst);
    if (sequence.isEmpty()) return {};

    QPainter painter;
    if (!painter.begin(&printer)) return {};
    painter.scale(scale, scale);
    painter.setFont(footerFont(text));
    Footer footer(painter, stamp);
    for (qsizetype i = 0; i < sequence.size(); ++i) {
        const int page = sequence[i];
        if (i > 0) printer.newPage();
        if (page <= ends.size()) drawBlock(painter, *doc, page > 1 ? ends[page - 2] : 0.0, ends[page - 1], scale);
        footer.draw(page, page < pages ? H - FooterRaise : H);
    }
    painter.end();
    return footer.drawn();
}

} // namespace info
