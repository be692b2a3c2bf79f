// Help: the help window.
#include "info/help.h"

#include "shell/menubars.h"
#include "ui/controls.h"
#include "ui/msgbox.h"
#include "ui/text.h"
#include "ui/textarea.h"

#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace {

// Both strings are the untranslated English keys in the "Help" context; QT_TRANSLATE_NOOP only
// marks them for extraction, and Help::tr translates them when the text is built.
struct Section {
    const char *heading;
    const char *body;
};

// The help's sections, each a heading and one paragraph: the game's seven,
// ending with the credit line, then what the game gained since.
constexpr std::array<Section, Help::SectionCount> Sections{{
    {QT_TRANSLATE_NOOP("Help", "Introduction"),
     QT_TRANSLATE_NOOP("Help",
                       "Tarvolen was developed to help Users have some fun while practicing their mouse "
                       "skills.  Each play gives the User sixty seconds to eliminate twenty moving targets "
                       "by clicking on them.")},
    {QT_TRANSLATE_NOOP("Help", "Speed Options"),
     QT_TRANSLATE_NOOP("Help",
                       "There are three speed options:  Slow, Medium and Fast.  The faster the speed and the "
                       "smaller the target, the more difficult it is to eliminate a target and the higher "
                       "the awarded points.")},
    {QT_TRANSLATE_NOOP("Help", "Points"),
     QT_TRANSLATE_NOOP("Help",
                       "Besides getting points for eliminating a target, you are awarded bonus points if you "
                       "eliminate all targets before your time runs out.  Each mouse click costs 10 points "
                       "(ammo charge).")},
    {QT_TRANSLATE_NOOP("Help", "High Scores"),
     QT_TRANSLATE_NOOP("Help",
                       "The Game Scores Window saves the top 10 (positive) scores, sorted by points.  The "
                       "player's name, score, bonus points, and speed are saved.")},
    {QT_TRANSLATE_NOOP("Help", "Sound"), QT_TRANSLATE_NOOP("Help", "Sound can be turned on/off from the menu bar.")},
    {QT_TRANSLATE_NOOP("Help", "Saved Data"),
     QT_TRANSLATE_NOOP("Help",
                       "Window location, speed setting and high scores are saved automatically between "
                       "sessions.")},
    {QT_TRANSLATE_NOOP("Help", "Icon Credit"),
     QT_TRANSLATE_NOOP("Help", "The game and its application icon were made by the Tarvolen team.")},
    {QT_TRANSLATE_NOOP("Help", "Pause and Settings"),
     QT_TRANSLATE_NOOP("Help",
                       "P, the Pause key or Pause in the File menu holds a round where it stands; the same again "
                       "goes on.  Settings in the Edit menu offers colour-safe discs, in colours that stay apart "
                       "for colour-blind players and with a shape on each group, and auto-pause, which pauses a "
                       "running round when the game window loses the keyboard; neither changes the scoring.  For "
                       "easier play the discs can be made up to four times as large, and slower until they stand "
                       "still; a round can last from 30 seconds to 10 minutes, or be untimed and end when the field "
                       "is clear; and misses can cost nothing.  These four hold from the next round on, and a round "
                       "played with any of them changed is assisted: it is kept in the history but never enters the "
                       "high scores.  Practice the Weak Spot in the File menu, or the Statistics window's Practice "
                       "button, starts a practice round at that speed, made from your last 100 rounds: eight discs "
                       "of the size you hit least often, starting where you miss most, and three of each other size.  "
                       "A practice round is assisted too, and the history marks it as practice.")},
    {QT_TRANSLATE_NOOP("Help", "Throughput"),
     QT_TRANSLATE_NOOP("Help",
                       "Throughput, in the Statistics window, measures your aim in bits per second: how far each hit "
                       "took the pointer, against how widely your clicks spread about the discs' centres, divided by "
                       "the time it took.  Moving faster and landing closer to the centre both raise it, so it shows "
                       "progress that the score alone can hide; a round needs three hits for a figure.")},
}};

// The text and the heading places are built in one pass, so each offset matches the exact string
// it was measured in.
struct HelpContent {
    QString text;
    std::array<Help::Heading, Sections.size()> headings{};
};

// The help text in the game's language. Lines end with a carriage return;
// two of them separate paragraphs.
HelpContent helpContent()
{
    //: A heading of the help text (%1) with its colon, as the language writes it
    const QString headingLine = Help::tr("%1:");
    // Where the heading sits inside its translated line: 0 for "%1:", and 2 for a language whose
    // line reads "« %1 »:". Adding it to each offset skips any such prefix.
    const auto headingAt = int(headingLine.indexOf(u"%1"));
    HelpContent help;
    for (std::size_t i = 0; i < Sections.size(); ++i) {
        // The separator goes before every section but the first, so the text neither starts nor
        // ends with a blank line.
        if (i > 0) help.text += u"\r\r"_s;
        const QString heading = Help::tr(Sections[i].heading);
        // The offset is taken before the line is appended. The first heading starts at 0 with
        // length 12 for "Introduction". The first section then adds 13 + 2 + N characters, where N
        // is its body's length, and the separator adds 2 more, so the second heading starts at 17
        // + N.
        help.headings[i] = {int(help.text.size()) + headingAt, int(heading.size())};
        help.text += headingLine.arg(heading) + u"\r\r"_s + Help::tr(Sections[i].body);
    }
    return help;
}

} // namespace

// Every call rebuilds the whole text with the translators installed at that moment.
QString helpText()
{
    return helpContent().text;
}

// The offsets come from a fresh build, so they fit helpText() only while the same translators are
// installed.
std::array<Help::Heading, Help::SectionCount> Help::headings()
{
    return helpContent().headings;
}

Help::Help()
    : ui::Window(340, 315)
{
    setObjectName(QStringLiteral("Help"));
    setWindowTitle(tr("Tarvolen Help"));
    setMenuBar(MenuBar2::instance());
    layOut();
}

Help::~Help() = default;

void Help::layOut()
{
    TextArea1 = new ui::TextArea(content());
    TextArea1->setObjectName(QStringLiteral("TextArea1"));
    // This leaves a 20-pixel margin on every side of the 340 by 315 window: 20 + 300 + 20 across
    // and 20 + 275 + 20 down.
    TextArea1->setGeometry(20, 20, 300, 275);
    TextArea1->setFont(ui::designFont(QStringLiteral("System")));
    // Text the player pastes or drops in keeps its formatting.
    TextArea1->setAcceptRichText(true);
    // Tab moves the focus out of the area instead of typing a tab character, so keyboard users can
    // leave it.
    TextArea1->setTabChangesFocus(true);
    // With the scroll bar always shown, the wrapping width stays the same however long the text
    // grows.
    TextArea1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TextArea1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TextArea1->setLineWrapMode(QTextEdit::WidgetWidth);
    QPalette palette = TextArea1->palette();
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    TextArea1->setPalette(palette);
    // The heading offsets are measured against exactly this string.
    TextArea1->setPlainText(helpText());

    // Designed 16 wide and -9 high beyond the content area's corner: it
    // exists for its action alone, so it stays hidden and out of the tab chain.
    PushButton1 = ui::makeButton(content(), "PushButton1", QString(), {361, 316, 16, 0});
    PushButton1->setFocusPolicy(Qt::NoFocus);
    PushButton1->hide();
    connect(PushButton1, &QPushButton::clicked, this, &Help::PushButton1_Action);
    describeControls();
}

void Help::describeControls()
{
    ui::describe(this, tr("Tarvolen Help"), tr("The rules of the game"));
    ui::describe(TextArea1, tr("Help text"),
                 tr("How to play Tarvolen, section by section; the text can be edited and printed"));
    ui::describe(PushButton1, tr("Selection probe"),
                 tr("Shows where the selection in the help text starts and how long it is"));
}

void Help::Event_Open()
{
    TextArea1_Open();
}

// The headings are found by their fixed offsets, never by searching the text.
void Help::TextArea1_Open()
{
    QTextCharFormat heading;
    heading.setFontWeight(QFont::Bold);
    heading.setForeground(QColor(0, 0, 255));
    QTextCursor cursor(TextArea1->document());
    for (const Heading &h : headings()) {
        // The anchor is set at the heading's start and the position moved to its end, which
        // selects just the heading.
        cursor.setPosition(h.offset);
        cursor.setPosition(h.offset + h.length, QTextCursor::KeepAnchor);
        // Merging adds only the weight and colour, so the area's font family and size stay as they
        // are.
        cursor.mergeCharFormat(heading);
    }
    // The highlight belongs to the text the window opens with: Undo starts
    // from the player's first edit.
    TextArea1->document()->clearUndoRedoStacks();
    // Moving the position without KeepAnchor drops the last heading's selection, so the window
    // opens at the top with nothing selected.
    cursor.setPosition(0);
    TextArea1->setTextCursor(cursor);
}

void Help::PushButton1_Action()
{
    const QTextCursor cursor = TextArea1->textCursor();
    // With no selection, start and end are both the cursor position, so the length is 0.
    const int start = cursor.selectionStart();
    const int length = cursor.selectionEnd() - start;
    //: Where the selection in the help text starts (%1, counted in characters from 0) and how long it is (%2)
    ui::MsgBox(tr("Start: %1 Length: %2").arg(ui::Str(start), ui::Str(length)), this);
}
