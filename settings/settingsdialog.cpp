// SettingsDialog: the player's comfort settings.
#include "settings/settingsdialog.h"

#include "settings/stepspinbox.h"
#include "ui/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <array>

using namespace Qt::StringLiterals;

namespace {

// A line or two under a check box that says what it changes, indented to
// the box's text.
QLabel *makeNote(QWidget *parent, const QString &name, const QString &text)
{
    auto *note = new QLabel(text, parent);
    note->setObjectName(name);
    // The note wraps within the width the dialog's layout gives it, which setMinimumWidth in
    // layOut keeps from getting too narrow.
    note->setWordWrap(true);
    // Plain text shows a translation that contains angle brackets or an ampersand as typed,
    // instead of letting QLabel read it as rich text.
    note->setTextFormat(Qt::PlainText);
    return note;
}

// A setting in percent, from `least` to `most` in steps of `step`.
StepSpinBox *makePercentBox(QWidget *parent, const QString &name, int least, int most, int step)
{
    auto *box = new StepSpinBox(parent);
    box->setObjectName(name);
    box->setRange(least, most);
    box->setSingleStep(step);
    //: After a number in percent, as in "250 %": the space the language puts before the sign, if any
    box->setSuffix(SettingsDialog::tr(" %"));
    return box;
}

// The label before a field, whose mnemonic takes the keyboard to it.
QLabel *makeFieldLabel(QWidget *parent, const QString &name, const QString &text, QWidget *field)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    // The ampersand in the label's text sets the mnemonic, and the buddy is the widget that takes
    // the keyboard when the mnemonic is pressed. The label is placed beside its field by the
    // caller's form layout.
    label->setBuddy(field);
    return label;
}

// The text is the untranslated source string. It is marked with the "SettingsDialog" context,
// which must match the class whose tr() translates it when the combo box is filled.
struct RoundLengthChoice {
    int seconds;
    const char *text;
};

// The round lengths as the player chooses them, in the order of
// comfort::RoundLengths.
constexpr std::array RoundLengthChoices{
    RoundLengthChoice{30, QT_TRANSLATE_NOOP("SettingsDialog", "30 seconds")},
    RoundLengthChoice{60, QT_TRANSLATE_NOOP("SettingsDialog", "1 minute (the game's own)")},
    RoundLengthChoice{120, QT_TRANSLATE_NOOP("SettingsDialog", "2 minutes")},
    RoundLengthChoice{300, QT_TRANSLATE_NOOP("SettingsDialog", "5 minutes")},
    RoundLengthChoice{600, QT_TRANSLATE_NOOP("SettingsDialog", "10 minutes")},
    RoundLengthChoice{comfort::Untimed, QT_TRANSLATE_NOOP("SettingsDialog", "Untimed (ends when the field is clear)")},
};

// This is evaluated at compile time by the static_assert below. It compares the counts first and
// then the seconds in order, so a length added to comfort::RoundLengths without a matching choice,
// or one listed out of order, stops the build.
constexpr bool choicesAreTheRoundLengths()
{
    if (RoundLengthChoices.size() != comfort::RoundLengths.size()) return false;
    for (std::size_t i = 0; i < RoundLengthChoices.size(); ++i)
        if (RoundLengthChoices[i].seconds != comfort::RoundLengths[i]) return false;
    return true;
}
static_assert(choicesAreTheRoundLengths(), "every round length the settings keep is offered, in their order");

} // namespace

SettingsDialog::SettingsDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"Settings"_s);
    setWindowTitle(tr("Tarvolen Settings"));
    // Every widget must exist before describeControls and showSettings touch it, so layOut runs
    // first.
    layOut();
    describeControls();
    // The dialog opens on the settings as stored. Nothing is written until OK.
    showSettings(comfort::readComfortSettings());
    // Reset only shows the default-constructed settings in the controls. Cancel after it leaves
    // the stored settings unchanged, and OK saves the defaults.
    connect(ResetSettings, &QPushButton::clicked, this, [this] { showSettings(comfort::ComfortSettings{}); });
    // Accepting goes through the overridden accept, which keeps the dialog open when saving fails.
    connect(Buttons, &QDialogButtonBox::accepted, this, &SettingsDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &SettingsDialog::reject);
}

SettingsDialog::~SettingsDialog() = default;

void SettingsDialog::layOut()
{
    layOutColourAndPausing();
    layOutEasierPlay();
    //: Puts every setting back to how the game plays without any change
    ResetSettings = new QPushButton(tr("&Reset to the Game's Own Settings"), this);
    ResetSettings->setObjectName(u"ResetSettings"_s);
    // Without auto-default, pressing Return while this button has focus goes to the dialog's
    // default button instead of resetting every setting.
    ResetSettings->setAutoDefault(false);
    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    Buttons->setObjectName(u"Buttons"_s);
    // The standard buttons get their texts from this program's translations through tr.
    Buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    Buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ColourAndPausing);
    layout->addWidget(EasierPlay);
    layout->addWidget(ResetSettings, 0, Qt::AlignLeft);
    // The stretch takes any extra height, so OK and Cancel stay at the bottom when the dialog is
    // made taller.
    layout->addStretch();
    layout->addWidget(Buttons);
    // Wide enough that the notes wrap to a line or two, not a column.
    setMinimumWidth(420);
}

void SettingsDialog::layOutColourAndPausing()
{
    //: The group of the settings that change neither the play nor the scoring
    ColourAndPausing = new QGroupBox(tr("Colour and pausing"), this);
    ColourAndPausing->setObjectName(u"ColourAndPausing"_s);
    ColourSafeDiscs = new QCheckBox(tr("Colour-&safe discs"), ColourAndPausing);
    ColourSafeDiscs->setObjectName(u"ColourSafeDiscs"_s);
    ColourSafeNote = makeNote(ColourAndPausing, u"ColourSafeNote"_s,
                              tr("Colours that stay apart for colour-blind players, and a shape on each group of "
                                 "discs. The scoring does not change."));
    //: The game window is the main window with the play field
    AutoPause = new QCheckBox(tr("&Pause when the game window loses the keyboard"), ColourAndPausing);
    AutoPause->setObjectName(u"AutoPause"_s);
    AutoPauseNote = makeNote(ColourAndPausing, u"AutoPauseNote"_s,
                             tr("A running round also pauses when the game window is minimised. Press P to go on."));

    // The indicator width plus its spacing is where a check box's text begins. Both notes take
    // that left margin so they line up under the text of the box above them.
    const int indent = style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, ColourSafeDiscs)
        + style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, ColourSafeDiscs);
    for (QLabel *note : {ColourSafeNote, AutoPauseNote})
        note->setContentsMargins(indent, 0, 0, 0);
    auto *layout = new QVBoxLayout(ColourAndPausing);
    layout->addWidget(ColourSafeDiscs);
    layout->addWidget(ColourSafeNote);
    layout->addSpacing(8);
    layout->addWidget(AutoPause);
    layout->addWidget(AutoPauseNote);
}

void SettingsDialog::layOutEasierPlay()
{
    //: The group of the settings that make a round assisted
    EasierPlay = new QGroupBox(tr("Easier play"), this);
    EasierPlay->setObjectName(u"EasierPlay"_s);
    // The default-constructed settings are the game's own values. Disc size can only grow from its
    // own value up to LargestDiscSize, and disc speed can only fall from its own value down to 0.
    const comfort::ComfortSettings own;
    DiscSize = makePercentBox(EasierPlay, u"DiscSize"_s, own.discSizePercent, comfort::LargestDiscSize,
                              comfort::DiscSizeStep);
    DiscSizeLabel = makeFieldLabel(EasierPlay, u"DiscSizeLabel"_s, tr("&Disc size:"), DiscSize);
    DiscSpeed = makePercentBox(EasierPlay, u"DiscSpeed"_s, 0, own.discSpeedPercent, comfort::DiscSpeedStep);
    //: The disc speed at its least: the discs do not move
    DiscSpeed->setSpecialValueText(tr("0 % (still)"));
    DiscSpeedLabel = makeFieldLabel(EasierPlay, u"DiscSpeedLabel"_s, tr("Disc sp&eed:"), DiscSpeed);
    // The two percent boxes line up, however wide the still discs' text.
    DiscSize->setMinimumWidth(DiscSpeed->sizeHint().width());
    RoundLength = new QComboBox(EasierPlay);
    RoundLength->setObjectName(u"RoundLength"_s);
    for (const RoundLengthChoice &choice : RoundLengthChoices)
        RoundLength->addItem(tr(choice.text), choice.seconds);
    RoundLengthLabel = makeFieldLabel(EasierPlay, u"RoundLengthLabel"_s, tr("Round &length:"), RoundLength);
    MissesFree = new QCheckBox(tr("&Misses cost nothing"), EasierPlay);
    MissesFree->setObjectName(u"MissesFree"_s);
    AssistedNote = makeNote(EasierPlay, u"AssistedNote"_s,
                            tr("Rounds played with any of these changed are assisted: kept in the history, "
                               "never in the high scores."));

    auto *fields = new QFormLayout;
    // The boxes keep their hinted width instead of stretching across the group.
    fields->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    fields->addRow(DiscSizeLabel, DiscSize);
    fields->addRow(DiscSpeedLabel, DiscSpeed);
    fields->addRow(RoundLengthLabel, RoundLength);
    auto *layout = new QVBoxLayout(EasierPlay);
    layout->addLayout(fields);
    layout->addWidget(MissesFree);
    layout->addSpacing(8);
    layout->addWidget(AssistedNote);
}

void SettingsDialog::describeControls()
{
    ui::describe(this, tr("Tarvolen Settings"), tr("Settings that make the game easier to see and to play"));
    // The note under each check box is reused as its description, so a screen reader says what a
    // sighted player reads. The notes must already exist, which layOut ensures.
    ui::describe(ColourSafeDiscs, tr("Colour-safe discs"), ColourSafeNote->text());
    ui::describe(AutoPause, tr("Pause when the game window loses the keyboard"), AutoPauseNote->text());
    ui::describe(DiscSize, tr("Disc size"), tr("How large the discs are against the game's own size, 100 %"));
    ui::describe(DiscSpeed, tr("Disc speed"),
                 tr("How fast the discs move against the game's own speed, 100 %; at 0 % they stand still"));
    ui::describe(RoundLength, tr("Round length"),
                 tr("How long a round lasts; an untimed round ends when the field is clear"));
    ui::describe(MissesFree, tr("Misses cost nothing"), tr("Clicks that miss every disc cost no points"));
    ui::describe(ResetSettings, tr("Reset to the Game's Own Settings"),
                 tr("Sets every setting as the game has it; nothing changes before OK"));
    ui::describe(Buttons->button(QDialogButtonBox::Ok), tr("OK"), tr("Keeps the settings and uses them"));
    ui::describe(Buttons->button(QDialogButtonBox::Cancel), tr("Cancel"), tr("Leaves the settings as they were"));
}

comfort::ComfortSettings SettingsDialog::chosen() const
{
    // Starting from the default-constructed settings means that any member this dialog does not
    // set keeps its default value.
    comfort::ComfortSettings settings;
    settings.colourSafe = ColourSafeDiscs->isChecked();
    settings.autoPause = AutoPause->isChecked();
    settings.discSizePercent = DiscSize->value();
    settings.discSpeedPercent = DiscSpeed->value();
    settings.roundSeconds = RoundLength->currentData().toInt();
    settings.missesFree = MissesFree->isChecked();
    return settings;
}

void SettingsDialog::showSettings(const comfort::ComfortSettings &settings)
{
    ColourSafeDiscs->setChecked(settings.colourSafe);
    AutoPause->setChecked(settings.autoPause);
    DiscSize->setValue(settings.discSizePercent);
    DiscSpeed->setValue(settings.discSpeedPercent);
    // A length the list lacks shows the game's own, never an empty choice.
    const int length = RoundLength->findData(settings.roundSeconds);
    // A stored 45 seconds, for example, is not in the list and gives -1, so the item whose data is
    // the default roundSeconds is selected instead.
    RoundLength->setCurrentIndex(length >= 0 ? length : RoundLength->findData(comfort::ComfortSettings{}.roundSeconds));
    MissesFree->setChecked(settings.missesFree);
}

void SettingsDialog::accept()
{
    const comfort::ComfortSettings settings = chosen();
    // Saving comes before closing. On failure the message is shown, the dialog stays open with the
    // player's choices, and OK can be tried again or the dialog cancelled.
    if (!comfort::writeComfortSettings(settings)) {
        QMessageBox box(QMessageBox::Warning, windowTitle(),
                        tr("The settings could not be saved in %1.").arg(comfort::comfortSettingsPath()),
                        QMessageBox::Ok, this);
        // Plain text shows the path in the message exactly as it is, whatever characters it holds.
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return;
    }
    QDialog::accept();
    // The signal is sent only after a successful write and after the dialog has closed, and it
    // carries the same values that were written.
    Q_EMIT settingsSaved(settings);
}
