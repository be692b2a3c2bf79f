// Help: the help window, the game's rules in a styled text area whose
// section headings stand out in bold blue.
#pragma once

#include "ui/implicitinstance.h"
#include "ui/window.h"

#include <array>

class QPushButton;
class QTextEdit;

// The help text as the window starts with it, in the game's language:
// thirteen paragraphs of rules and headings, then a credit line, then the
// section on pausing and the settings.
QString helpText();

class Help final : public ui::Window, public ui::Implicit<Help> {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Help)

public:
    Help();
    ~Help() override;

    struct Heading {
        int offset;
        int length;
    };
    // Where the headings stand in the help text, each without its colon.
    // They are fixed places in the text the window starts with, not searched
    // for, so the player's edits never move the highlight.
    static constexpr std::size_t SectionCount = 9;
    static std::array<Heading, SectionCount> headings();

    QTextEdit *TextArea1 = nullptr;
    // A probe for the selection: it lies outside the window and is never seen.
    QPushButton *PushButton1 = nullptr;

    void TextArea1_Open();
    void PushButton1_Action();

protected:
    void Event_Open() override;

private:
    void layOut();
    // What a screen reader announces for the window and its controls.
    void describeControls();
};
