// "Print Help": the help window's text on the printer the player chooses.
#include "info/helpprinter.h"

#include "info/help.h"
#include "ui/feature.h"

#include <QTextEdit>

namespace info {

QList<FooterText> printHelp()
{
    QList<FooterText> footers;
    if (auto *print = ui::featureFunction<PrintWithDialogFunction>(PrintingLibrary, PrintWithDialogSymbol))
        footers = print([] { return Help::instance()->TextArea1->document(); });
    if (Help *help = Help::existing()) help->Close();
    return footers;
}

} // namespace info
