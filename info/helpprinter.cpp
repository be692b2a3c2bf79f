// "Print Help": the help window's text on the printer the player chooses.
#include "info/helpprinter.h"

#include "info/help.h"
#include "ui/feature.h"

#include <QTextEdit>

namespace info {

namespace {

PrintDialog s_printDialog;

} // namespace

void setPrintDialog(PrintDialog dialog)
{
    s_printDialog = std::move(dialog);
}

QList<FooterText> printHelp()
{
    QList<FooterText> footers;
    if (auto *printing = ui::feature<Printing>(PluginName))
        footers = printing->printWithDialog([] { return Help::unshown()->TextArea1->document(); }, s_printDialog);
    if (Help *help = Help::existing()) help->Close();
    return footers;
}

} // namespace info
