// selfTest: the Self Test window.
#include "info/selftest.h"

#include "buildinfo.h"
#include "ui/controls.h"
#include "update/updatewindow.h"

#include <QLabel>
#include <QPushButton>

// The controls are built here in the constructor, so Label2 already exists when Event_Open later
// writes the running version into it.
selfTest::selfTest()
    : ui::Window(212, 102)
{
    setObjectName(QStringLiteral("selfTest"));
    setWindowTitle(tr("Self Test"));
    layOut();
}

selfTest::~selfTest() = default;

void selfTest::layOut()
{
    QWidget *area = content();
    const QFont bold = ui::designFont(QStringLiteral("System"), 0, true);
    //: Caption before the version number
    Label1 = ui::makeLabel(area, "Label1", tr("Version:"), {43, 20, 61, 20}, bold, Qt::AlignLeft | Qt::AlignTop);
    // This text shows only until Label2_Open replaces it with LongVersion when the window opens.
    Label2 = ui::makeLabel(area, "Label2", QStringLiteral("1.0.0 Intel"), {100, 20, 71, 20}, bold,
                           Qt::AlignRight | Qt::AlignTop);
    PushButton1 = ui::makeButton(area, "PushButton1", tr("Check for Updates"), {28, 61, 157, 21});
    PushButton1->setDefault(true);
    // A click on the default button, or Return, runs PushButton1_Action.
    connect(PushButton1, &QPushButton::clicked, this, &selfTest::PushButton1_Action);
    // Comes last because it passes Label1, Label2 and PushButton1 to ui::describe, and those
    // pointers are only set by the lines above.
    describeControls();
}

void selfTest::describeControls()
{
    ui::describe(this, tr("Self Test"), tr("Shows the running version and checks for a newer one"));
    ui::describe(Label1, QString(), tr("Caption of the version"));
    ui::describe(Label2, QString(), tr("The version of Tarvolen that is running"));
    ui::describe(PushButton1, QString(), tr("Asks the update server whether a newer version of Tarvolen is out"));
}

void selfTest::Event_Open()
{
    Label2_Open();
}

void selfTest::Label2_Open()
{
    // LongVersion from buildinfo.h is read as UTF-8 bytes.
    Label2->setText(QString::fromUtf8(LongVersion));
}

void selfTest::PushButton1_Action()
{
    // The update window is told of this window before it is shown, so showing it can already act
    // on it.
    updateWindow::setSelfTest(this);
    updateWindow::instance()->show();
    // Opening the update window may already have closed this one.
    if (selfTest *window = selfTest::existing()) window->Close();
}
