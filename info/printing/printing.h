// The printing library, loaded when the help is first printed: the print
// dialog and the drawing of a text on as many pages as it needs, each with
// its number and the time and date of printing at its foot.
#pragma once

#include <QList>
#include <QPageRanges>
#include <QString>

#include <functional>

class QDateTime;
class QPrinter;
class QTextDocument;

namespace info {

// A footer text as it was drawn: the page (from 1) and the baseline's start
// in 1/72 inch from the top left of the page's printable area.
struct FooterText {
    int page = 0;
    int x = 0;
    int y = 0;
    QString text;

    friend bool operator==(const FooterText &, const FooterText &) = default;
};

// The print dialog: true when the player chose to print. It may change the
// printer (its device, its paper), and the print follows what it chose.
using PrintDialog = std::function<bool(QPrinter &printer)>;

// Puts another dialog in place of the system's print dialog, which an empty
// one restores.
Q_DECL_EXPORT void setPrintDialog(PrintDialog dialog);

// The footer's stamp: the short local time, ", ", the short local date.
Q_DECL_EXPORT QString footerStamp(const QDateTime &now);

// Where each block of a text ends, given where its lines end (ascending,
// measured from the text's top) and the height of a block. A block stops
// after its last whole line, so no line is cut between two pages; only a
// line taller than a block is, as it cannot fit anywhere. No lines or no
// room give no blocks.
Q_DECL_EXPORT QList<double> blockEnds(const QList<double> &lineBottoms, double blockHeight);

// The pages of a print of `pages` pages in the order they come out: those
// in `ranges` (all when it is empty), last first if asked, `copies` times,
// collated (1 2 3 1 2 3) or not (1 1 2 2 3 3).
Q_DECL_EXPORT QList<int> pageSequence(int pages, const QPageRanges &ranges, int copies, bool collate,
                                      bool lastPageFirst);

// Prints `text` on `printer`: the blocks 36 in from the left and top, the
// footers of the pages that have a next one 16 above the last page's. The
// printer's page range, copies and page order are followed; a page keeps
// the number and footer it has in the whole print. Returns the footers
// drawn; none when the printer could not be opened or the range holds none
// of the text's pages.
Q_DECL_EXPORT QList<FooterText> printText(const QTextDocument &text, QPrinter &printer, const QString &stamp);

} // namespace info

// Asks for a printer on a new portrait set-up and, unless the player
// cancels, prints the text that `text` then gives. Returns the footers drawn.
using PrintWithDialogFunction = QList<info::FooterText>(const std::function<const QTextDocument *()> &text);
inline constexpr char PrintingLibrary[] = "tarvolen_printing";
inline constexpr char PrintWithDialogSymbol[] = "tarvolen_print_with_dialog";
