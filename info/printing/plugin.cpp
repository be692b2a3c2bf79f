// The printing plugin: the print dialog, then the text on the printer the
// player chose.
#include "info/printing/printing.h"
#include "info/printing/printtext.h"

#include <QDateTime>
#include <QObject>
#include <QPrintDialog>
#include <QPrinter>

namespace {

bool systemPrintDialog(QPrinter &printer)
{
    QPrintDialog dialog(&printer);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    return dialog.exec() == QDialog::Accepted;
}

class PrintingPlugin final : public QObject, public info::Printing {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TARVOLEN_PRINTING_IID)
    Q_INTERFACES(info::Printing)
    Q_DISABLE_COPY_MOVE(PrintingPlugin)

public:
    PrintingPlugin() = default;

    QList<info::FooterText> printWithDialog(const std::function<const QTextDocument *()> &text,
                                            const info::PrintDialog &dialog) override
    {
        // Every print starts from a new portrait set-up.
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageOrientation(QPageLayout::Portrait);
        const QString stamp = info::footerStamp(QDateTime::currentDateTime());
        if (!(dialog ? dialog(printer) : systemPrintDialog(printer))) return {};
        return info::printText(*text(), printer, stamp);
    }
};

} // namespace

#include "plugin.moc"
