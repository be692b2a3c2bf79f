// The printing plugin, loaded when the help is first printed: the print
// dialog and the help's text on as many pages as it needs.
#pragma once

#include <QList>
#include <QString>
#include <QtPlugin>

#include <functional>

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

// The plugin's one object.
class Printing {
public:
    virtual ~Printing() = default;
    // Asks `dialog` (the system's print dialog when it is empty) for a
    // printer on a new portrait set-up and, unless the player cancels, prints
    // the text that `text` then gives. Returns the footers drawn.
    virtual QList<FooterText> printWithDialog(const std::function<const QTextDocument *()> &text,
                                              const PrintDialog &dialog)
        = 0;
};

inline constexpr char PluginName[] = "tarvolen_printing";

} // namespace info

#define TARVOLEN_PRINTING_IID "org.example.tarvolen.Printing/1"
Q_DECLARE_INTERFACE(info::Printing, TARVOLEN_PRINTING_IID)
