// "Print Help": the help window's text on the printer the player chooses.
#pragma once

#include "info/printing/printing.h"

namespace info {

// Asks for a printer, prints the help window's current text (opening the
// window with its first text when it is closed) and closes the help window,
// also when the player cancels. Returns the footers drawn. The printing
// library is loaded on the first call; without it nothing is printed.
QList<FooterText> printHelp();

} // namespace info
