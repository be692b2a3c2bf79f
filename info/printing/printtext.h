// A text drawn on as many pages as it needs, each with its number and the
// time and date of printing at its foot: the work of the printing plugin.
#pragma once

#include "info/printing/printing.h"

#include <QPageRanges>

class QDateTime;

namespace info {

// The footer's stamp: the short local time, ", ", the short local date.
QString footerStamp(const QDateTime &now);

// Where each block of a text ends, given where its lines end (ascending,
// measured from the text's top) and the height of a block. A block stops
// after its last whole line, so no line is cut between two pages; only a
// line taller than a block is, as it cannot fit anywhere. No lines or no
// room give no blocks.
QList<double> blockEnds(const QList<double> &lineBottoms, double blockHeight);

// The pages of a print of `pages` pages in the order they come out: those
// in `ranges` (all when it is empty), last first if asked, `copies` times,
// collated (1 2 3 1 2 3) or not (1 1 2 2 3 3).
QList<int> pageSequence(int pages, const QPageRanges &ranges, int copies, bool collate, bool lastPageFirst);

// Prints `text` on `printer`: the blocks 36 in from the left and top, the
// footers of the pages that have a next one 16 above the last page's. The
// printer's page range, copies and page order are followed; a page keeps
// the number and footer it has in the whole print. Returns the footers
// drawn; none when the printer could not be opened or the range holds none
// of the text's pages.
QList<FooterText> printText(const QTextDocument &text, QPrinter &printer, const QString &stamp);

} // namespace info
