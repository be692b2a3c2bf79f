// updateWindow: the update check.
#include "update/updatewindow.h"

#include "buildinfo.h"
#include "ui/controls.h"
#include "ui/msgbox.h"
#include "ui/text.h"
#include "update/feed.h"
#include "update/httpsocket.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// The build's own numbers, compared field by field against the feed's version.
const feed::Version RunningVersion{MajorVersion, MinorVersion, BugVersion};

void focusMainWindow()
{
    if (ui::Window *main = ui::Window::mainWindow()) main->activateWindow();
}

// The caller has already shortened `version`. Only the free flag chooses between the two texts.
QString upgradeMessage(const QString &version, bool free)
{
    const QString running = QLatin1String(ShortVersion);
    if (free) {
        //: %1 is the new version, %2 the running one
        return updateWindow::tr("Version %1 is now available. (You are using version %2.) This is a free upgrade. "
                                "Would you like to automatically download this update (using your web browser)?")
            .arg(version, running);
    }
    //: %1 is the new version, %2 the running one
    return updateWindow::tr("Version %1 is now available. (You are using version %2.) This is a paid upgrade. "
                            "Would you like to automatically download the trial version (using your web browser)?")
        .arg(version, running);
}

} // namespace

// Closes the window held in s_selfTest, when there is one.
void updateWindow::closeSelfTest()
{
    if (s_selfTest) s_selfTest->close();
}

// The content area is 300 by 120 pixels. Application modality keeps the game's other windows from
// taking input while the check runs. The controls exist before open() runs Event_Open, which uses
// them.
updateWindow::updateWindow()
    : ui::Window(300, 120, TitleBar::CloseAndMinimize)
{
    setObjectName(QStringLiteral("updateWindow"));
    //: Title of the window of the update check
    setWindowTitle(tr("Update"));
    setWindowModality(Qt::ApplicationModal);
    layOut();
}

updateWindow::~updateWindow() = default;

// A non-empty s_feedUrl takes the place of the built-in UpdateUrl.
QUrl updateWindow::feedUrl()
{
    return s_feedUrl.isEmpty() ? QUrl(QLatin1String(UpdateUrl)) : s_feedUrl;
}

void updateWindow::layOut()
{
    QWidget *area = content();

    Label1 = ui::makeLabel(area, "Label1", tr("Checking for update..."), {20, 19, 266, 20},
                           ui::designFont(QStringLiteral("Arial"), 12), Qt::AlignLeft | Qt::AlignVCenter);

    ProgressBar1 = new QProgressBar(area);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(20, 46, 260, 12);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false); // no room for a percentage in 12 pixels

    //: Button that stops the update check
    PushButton1 = ui::makeButton(area, "PushButton1", tr("Cancel"), {208, 80, 72, 20},
                                 ui::designFont(QStringLiteral("System")));
    // Cancel is both the default and the cancel button, so Return and Escape both stop the check.
    PushButton1->setDefault(true);
    setCancelButton(PushButton1);
    connect(PushButton1, &QPushButton::clicked, this, &updateWindow::PushButton1_Action);

    // As a child of the window, the socket is destroyed along with it.
    hp = new HTTPSocket(this);
    hp->setObjectName(QStringLiteral("hp"));
    describeControls();
}

void updateWindow::describeControls()
{
    ui::describe(this, tr("Update check"), tr("Asks the update server for the newest version of Tarvolen"));
    ui::describe(Label1, QString(), tr("What the update check is doing"));
    ui::describe(ProgressBar1, tr("Update check progress"), tr("Moves while the update server is being asked"));
    ui::describe(PushButton1, QString(), tr("Stops the update check and closes this window"));
}

void updateWindow::Event_Open()
{
    // With the range 0 to 0, the bar shows motion instead of a value.
    ProgressBar1->setMaximum(0); // busy indicator
    // Get returns at once. The reply reaches hp_Finished later, from the event loop, unless the
    // window closes first.
    hp->Get(feedUrl(), [this](const feed::Reply &reply) { hp_Finished(reply); });
    closeSelfTest();
    focusMainWindow();
}

void updateWindow::Event_Close()
{
    // Closing ends the request; nothing of it may reach the player afterwards.
    hp->Close();
}

// An empty reply closes the window without a word, and an error goes to hp_Error. The progress bar
// is hidden only before the upgrade question or the current-version report.
void updateWindow::hp_Finished(const feed::Reply &reply)
{
    const feed::Outcome outcome = feed::evaluate(reply, RunningVersion);
    if (std::holds_alternative<feed::Silent>(outcome)) {
        Close();
    } else if (const auto *error = std::get_if<feed::Error>(&outcome)) {
        hp_Error(error->code);
    } else {
        ProgressBar1->hide();
        if (const auto *upgrade = std::get_if<feed::Upgrade>(&outcome))
            askUpgrade(upgrade->version, upgrade->description, QUrl(QLatin1String(DownloadUrl)), upgrade->free);
        else
            reportCurrent();
    }
}

void updateWindow::hp_Error(int code)
{
    // The code shown is an HTTP status, a network error, 299 for a body that was too large, or 600
    // for a bad version.
    QApplication::beep();
    //: %1 is the number of the network error or the web server's status
    ui::MsgBox(
        tr("There was a communication error with the website. Please try again later. (Code: %1)").arg(ui::Str(code)),
        this);
    Close();
    closeSelfTest();
    focusMainWindow();
}

void updateWindow::reportCurrent()
{
    Label1->setText(tr("This version is current."));
    // The new text is painted at once, before the message box blocks.
    Label1->repaint();
    ui::MsgBox(tr("You are using the current version. No update is available."), this);
    Close();
    closeSelfTest();
}

void updateWindow::askUpgrade(const QString &version, const QString &description, const QUrl &downloadUrl, bool free)
{
    QMessageBox box(QMessageBox::Question, tr("New version available!"),
                    upgradeMessage(feed::shownText(version, feed::ShownVersionChars, 1), free), QMessageBox::NoButton,
                    this);
    box.setObjectName(QStringLiteral("MessageDialog"));
    // A long word gets places to wrap: the label wraps only between words,
    // and one wider than the box would be cut at its edge.
    box.setInformativeText(feed::breakableText(
        feed::shownText(description, feed::ShownDescriptionChars, feed::ShownDescriptionLines), feed::ShownWordChars));
    // The feed's texts are shown as written, never as markup: the box's own
    // text format does not reach its informative label.
    const auto labels = box.findChildren<QLabel *>();
    for (QLabel *label : labels)
        label->setTextFormat(Qt::PlainText);

    QPushButton *action = box.addButton(QMessageBox::Ok);
    action->setObjectName(QStringLiteral("ActionButton"));
    QPushButton *cancel = box.addButton(QMessageBox::Cancel);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    QPushButton *website = box.addButton(tr("Go to Website"), QMessageBox::ActionRole);
    website->setObjectName(QStringLiteral("AlternateActionButton"));
    // Return starts the download, and Escape, set below, cancels.
    box.setDefaultButton(action);
    ui::describe(&box, QString(), tr("Offers the newer version of Tarvolen"));
    ui::describe(action, QString(), tr("Opens the download of the new version in your web browser"));
    ui::describe(cancel, QString(), tr("Closes the update check without downloading"));
    ui::describe(website, QString(), tr("Opens the web site of Tarvolen in your web browser"));
    box.setEscapeButton(cancel);
    box.exec();

    // Only the website button returns before Close.
    if (box.clickedButton() == website) {
        QDesktopServices::openUrl(QUrl(QLatin1String(WebSite)));
        return;
    }
    // Ok opens the download before the window closes. Cancel just closes it.
    if (box.clickedButton() == action) QDesktopServices::openUrl(downloadUrl);
    Close();
}

// The Cancel button ends the check by closing the window.
void updateWindow::PushButton1_Action()
{
    Close();
}
