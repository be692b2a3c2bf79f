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

QString helpText()
{
    // Lines end with a carriage return; two of them separate paragraphs.
    return u"Introduction:\r\r"
           u"Tarvolen was developed to help Users have some fun while practicing their mouse skills.  "
           u"Each play gives the User sixty seconds to eliminate twenty moving targets by clicking on them.\r\r"
           u"Speed Options:\r\r"
           u"There are three speed options:  Slow, Medium and Fast.  The faster the speed and the smaller "
           u"the target, the more difficult it is to eliminate a target and the higher the awarded points.\r\r"
           u"Points:\r\r"
           u"Besides getting points for eliminating a target, you are awarded bonus points if you eliminate "
           u"all targets before your time runs out.  Each mouse click costs 10 points (ammo charge).\r\r"
           u"High Scores:\r\r"
           u"The Game Scores Window saves the top 10 (positive) scores, sorted by points.  "
           u"The player's name, score, bonus points, and speed are saved.\r\r"
           u"Sound:\r\r"
           u"Sound can be turned on/off from the menu bar.\r\r"
           u"Saved Data:\r\r"
           u"Window location, speed setting and high scores are saved automatically between sessions.\r\r"
           u"Icon Credit:\r\r"
           u"The game and its application icon were made by the Tarvolen team."_s;
}

Help::Help()
    : ui::Window(340, 315)
{
    setObjectName(QStringLiteral("Help"));
    setWindowTitle(QStringLiteral("Tarvolen Help"));
    setMenuBar(MenuBar2::instance());
    layOut();
}

Help::~Help() = default;

void Help::layOut()
{
    TextArea1 = new ui::TextArea(content());
    TextArea1->setObjectName(QStringLiteral("TextArea1"));
    TextArea1->setGeometry(20, 20, 300, 275);
    TextArea1->setFont(ui::designFont(QStringLiteral("System")));
    TextArea1->setAcceptRichText(true);
    TextArea1->setTabChangesFocus(true);
    TextArea1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TextArea1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TextArea1->setLineWrapMode(QTextEdit::WidgetWidth);
    QPalette palette = TextArea1->palette();
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    TextArea1->setPalette(palette);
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

void Help::TextArea1_Open()
{
    QTextCharFormat heading;
    heading.setFontWeight(QFont::Bold);
    heading.setForeground(QColor(0, 0, 255));
    QTextCursor cursor(TextArea1->document());
    for (const Heading &h : Headings) {
        cursor.setPosition(h.offset);
        cursor.setPosition(h.offset + h.length, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(heading);
    }
    // The highlight belongs to the text the window opens with: Undo starts
    // from the player's first edit.
    TextArea1->document()->clearUndoRedoStacks();
    cursor.setPosition(0);
    TextArea1->setTextCursor(cursor);
}

void Help::PushButton1_Action()
{
    const QTextCursor cursor = TextArea1->textCursor();
    const int start = cursor.selectionStart();
    const int length = cursor.selectionEnd() - start;
    ui::MsgBox(u"Start: "_s + ui::Str(start) + u" Length: "_s + ui::Str(length), this);
}
