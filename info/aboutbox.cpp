// AboutBox: the About box.
#include "info/aboutbox.h"

#include "buildinfo.h"
#include "ui/controls.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

using namespace Qt::StringLiterals;

AboutBox::AboutBox()
    : ui::Window(264, 258)
{
    setObjectName(QStringLiteral("AboutBox"));
    //: Title of the About box, as the Help menu names it
    setWindowTitle(tr("About..."));
    layOut();
}

AboutBox::~AboutBox() = default;

void AboutBox::layOut()
{
    QWidget *area = content();
    const QFont system = ui::designFont(QStringLiteral("System"));
    const QFont heading = ui::designFont(QStringLiteral("Arial"), 30, true);
    const QFont version = ui::designFont(QStringLiteral("Arial"), 12, true);

    //: Button that writes an e-mail to the game's makers
    PushButton1 = ui::makeButton(area, "PushButton1", tr("Email Author"), {72, 180, 120, 21});
    PushButton2 = ui::makeButton(area, "PushButton2", tr("Visit Web Site"), {72, 217, 120, 21});
    //: The credits: five lines, each as narrow as the box (104 pixels); "Sr. Beta Tester" is the senior beta tester
    Label2 = ui::makeLabel(area, "Label2", tr("Developed by\nTarvolen team\n\nSr. Beta Tester\nOur players"),
                           {80, 86, 104, 87}, system, Qt::AlignHCenter | Qt::AlignTop);
    // The one multi-line label: a name wider than the label wraps rather
    // than losing its ends.
    Label2->setWordWrap(true);
    Label1 = ui::makeLabel(area, "Label1", QStringLiteral("Tarvolen"), {20, 20, 224, 45}, heading,
                           Qt::AlignHCenter | Qt::AlignTop);
    //: Caption before the version number
    Label3 = ui::makeLabel(area, "Label3", tr("Version:"), {72, 60, 56, 20}, version, Qt::AlignLeft | Qt::AlignTop);
    Label4 = ui::makeLabel(area, "Label4", QStringLiteral("1.0.0 Intel"), {131, 60, 61, 20}, version,
                           Qt::AlignRight | Qt::AlignTop);

    connect(PushButton1, &QPushButton::clicked, this, &AboutBox::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &AboutBox::PushButton2_Action);
    describeControls();
}

void AboutBox::describeControls()
{
    ui::describe(this, tr("About Tarvolen"), tr("Which version of Tarvolen is running and who made it"));
    ui::describe(PushButton1, QString(), tr("Writes an e-mail to the author in your mail program"));
    ui::describe(PushButton2, QString(), tr("Opens the web site of Tarvolen in your web browser"));
    ui::describe(Label2, QString(), tr("Who developed the game and who tested it"));
    ui::describe(Label1, QString(), tr("The name of the game"));
    ui::describe(Label3, QString(), tr("Caption of the version"));
    ui::describe(Label4, QString(), tr("The version of Tarvolen that is running"));
}

void AboutBox::Event_Open()
{
    Label4_Open();
}

void AboutBox::Label4_Open()
{
    Label4->setText(QString::fromUtf8(LongVersion));
}

void AboutBox::PushButton1_Action()
{
    QDesktopServices::openUrl(QUrl(u"mailto:"_s + QString::fromUtf8(AuthorEmail)));
}

void AboutBox::PushButton2_Action()
{
    QDesktopServices::openUrl(QUrl(QString::fromUtf8(WebSite)));
}
