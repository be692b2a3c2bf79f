// "Print Help": the help window's text on the printer the player chooses.
#pragma once

#include "info/printing/printing.h"

namespace info {

// Puts another dialog in place of the system's print dialog, which an empty
// one restores.
void setPrintDialog(PrintDialog dialog);

// Asks for a printer, prints the help window's current text (opening the
// window with its first text when it is closed) and closes the help window,
// also when the player cancels. Returns the footers drawn. The printing
// plugin is loaded on the first call; without it nothing is printed.
QList<FooterText> printHelp();

} // namespace info
