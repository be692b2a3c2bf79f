// SettingsDialog: the player's comfort settings, shown from their file and
// written back to it when the player accepts them.
#pragma once

#include "comfort/comfortsettings.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QPushButton;
class StepSpinBox;

class SettingsDialog final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SettingsDialog)

public:
    // Shows the settings the file holds now.
    explicit SettingsDialog(QWidget *parent = nullptr);
    ~SettingsDialog() override;

    // What changes neither the play nor the scoring.
    QGroupBox *ColourAndPausing = nullptr;
    QCheckBox *ColourSafeDiscs = nullptr;
    QLabel *ColourSafeNote = nullptr;
    QCheckBox *AutoPause = nullptr;
    QLabel *AutoPauseNote = nullptr;
    // What makes a round assisted.
    QGroupBox *EasierPlay = nullptr;
    QLabel *DiscSizeLabel = nullptr;
    StepSpinBox *DiscSize = nullptr;
    QLabel *DiscSpeedLabel = nullptr;
    StepSpinBox *DiscSpeed = nullptr;
    QLabel *RoundLengthLabel = nullptr;
    QComboBox *RoundLength = nullptr;
    QCheckBox *MissesFree = nullptr;
    QLabel *AssistedNote = nullptr;
    QPushButton *ResetSettings = nullptr;
    QDialogButtonBox *Buttons = nullptr;

    // The settings as the controls show them.
    comfort::ComfortSettings chosen() const;
    void showSettings(const comfort::ComfortSettings &settings);

    // Writes the chosen settings and closes; the caller applies them on
    // settingsSaved(). Where the file cannot be written the player is told,
    // and the dialog stays open.
    void accept() override;

Q_SIGNALS:
    void settingsSaved(const comfort::ComfortSettings &settings);

private:
    void layOut();
    void layOutColourAndPausing();
    void layOutEasierPlay();
    void describeControls();
};
