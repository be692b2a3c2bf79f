// SettingsDialog: the player's comfort settings.
#include "settings/settingsdialog.h"

#include "ui/controls.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A line or two under a check box that says what it changes, indented to
// the box's text.
QLabel *makeNote(QWidget *parent, const QString &name, const QString &text)
{
    auto *note = new QLabel(text, parent);
    note->setObjectName(name);
    note->setWordWrap(true);
    note->setTextFormat(Qt::PlainText);
    return note;
}

} // namespace

SettingsDialog::SettingsDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"Settings"_s);
    setWindowTitle(tr("Tarvolen Settings"));
    layOut();
    describeControls();
    showSettings(comfort::readComfortSettings());
    connect(ResetSettings, &QPushButton::clicked, this, [this] { showSettings(comfort::ComfortSettings{}); });
    connect(Buttons, &QDialogButtonBox::accepted, this, &SettingsDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &SettingsDialog::reject);
}

SettingsDialog::~SettingsDialog() = default;

void SettingsDialog::layOut()
{
    ColourSafeDiscs = new QCheckBox(tr("Colour-&safe discs"), this);
    ColourSafeDiscs->setObjectName(u"ColourSafeDiscs"_s);
    ColourSafeNote = makeNote(this, u"ColourSafeNote"_s,
                              tr("Colours that stay apart for colour-blind players, and a shape on each group of "
                                 "discs. The scoring does not change."));
    //: The game window is the main window with the play field
    AutoPause = new QCheckBox(tr("&Pause when the game window loses the keyboard"), this);
    AutoPause->setObjectName(u"AutoPause"_s);
    AutoPauseNote = makeNote(this, u"AutoPauseNote"_s,
                             tr("A running round also pauses when the game window is minimised. Press P to go on."));
    //: Puts every setting back to how the game plays without any change
    ResetSettings = new QPushButton(tr("&Reset to the Game's Own Settings"), this);
    ResetSettings->setObjectName(u"ResetSettings"_s);
    ResetSettings->setAutoDefault(false);
    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    Buttons->setObjectName(u"Buttons"_s);
    Buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    Buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));

    auto *layout = new QVBoxLayout(this);
    const int indent = style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, ColourSafeDiscs)
        + style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, ColourSafeDiscs);
    for (QLabel *note : {ColourSafeNote, AutoPauseNote})
        note->setContentsMargins(indent, 0, 0, 0);
    layout->addWidget(ColourSafeDiscs);
    layout->addWidget(ColourSafeNote);
    layout->addSpacing(8);
    layout->addWidget(AutoPause);
    layout->addWidget(AutoPauseNote);
    layout->addSpacing(8);
    layout->addWidget(ResetSettings, 0, Qt::AlignLeft);
    layout->addStretch();
    layout->addWidget(Buttons);
    // Wide enough that the notes wrap to a line or two, not a column.
    setMinimumWidth(420);
}

void SettingsDialog::describeControls()
{
    ui::describe(this, tr("Tarvolen Settings"), tr("Settings that make the game easier to see and to play"));
    ui::describe(ColourSafeDiscs, tr("Colour-safe discs"), ColourSafeNote->text());
    ui::describe(AutoPause, tr("Pause when the game window loses the keyboard"), AutoPauseNote->text());
    ui::describe(ResetSettings, tr("Reset to the Game's Own Settings"),
                 tr("Sets every setting as the game has it; nothing changes before OK"));
    ui::describe(Buttons->button(QDialogButtonBox::Ok), tr("OK"), tr("Keeps the settings and uses them"));
    ui::describe(Buttons->button(QDialogButtonBox::Cancel), tr("Cancel"), tr("Leaves the settings as they were"));
}

comfort::ComfortSettings SettingsDialog::chosen() const
{
    comfort::ComfortSettings settings;
    settings.colourSafe = ColourSafeDiscs->isChecked();
    settings.autoPause = AutoPause->isChecked();
    return settings;
}

void SettingsDialog::showSettings(const comfort::ComfortSettings &settings)
{
    ColourSafeDiscs->setChecked(settings.colourSafe);
    AutoPause->setChecked(settings.autoPause);
}

void SettingsDialog::accept()
{
    const comfort::ComfortSettings settings = chosen();
    if (!comfort::writeComfortSettings(settings)) {
        QMessageBox box(QMessageBox::Warning, windowTitle(),
                        tr("The settings could not be saved in %1.").arg(comfort::comfortSettingsPath()),
                        QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return;
    }
    QDialog::accept();
    Q_EMIT settingsSaved(settings);
}
