// The high scores window and the name entry for a screen reader and the
// keyboard: every control announced, and Tab in the designed order.
#include "shell/module1.h"
#include "scores/congratulations.h"
#include "scores/gamescores.h"
#include "tests/support/accessibility.h"
#include "tests/support/freshgame.h"
#include "tests/support/messagebox.h"
#include "tests/support/windows.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QTableWidget>

using namespace Qt::StringLiterals;
using namespace accessibility;

// Each case checks announcement faults and Tab order for one window; init and cleanup give every
// case a fresh game and no leftover window.
class TestScoresAccessibility : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void windows_data();
    void windows();
    void nameEditorAndClearBox();
};

void TestScoresAccessibility::init()
{
    // Resets the game state only; no case here depends on the score file's content.
    freshgame::clear();
}

void TestScoresAccessibility::cleanup()
{
    // Closes the entry window, then the high scores window, each only if open, before checking
    // none is left.
    if (Congratulations *c = Congratulations::existing()) c->Close();
    if (GameScores *g = GameScores::existing()) g->Close();
    VERIFY_NO_WINDOW_LEFT();
}

void TestScoresAccessibility::windows_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name"); // typed into the name entry
    QTest::addColumn<int>("controls");
    QTest::addColumn<QStringList>("tabChain");

    QTest::newRow("high scores") << "GameScores"
                                 << "" << 1 + 2 << QStringList{"HighScores", "ClearScores"};
    // With an empty name Enter is disabled, so it is counted among the controls but left out of
    // the Tab chain.
    QTest::newRow("name entry, no name: Enter is disabled") << "Congratulations"
                                                            << "" << 1 + 4 << QStringList{"NameField"};
    QTest::newRow("name entry with a name") << "Congratulations"
                                            << "Ada" << 1 + 4 << QStringList{"NameField", "Enter"};
}

void TestScoresAccessibility::windows()
{
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(int, controls);
    QFETCH(QStringList, tabChain);

    ui::Window *w
        = window == u"GameScores" ? static_cast<ui::Window *>(GameScores::instance()) : Congratulations::instance();
    // qobject_cast returns null for the high scores window, so only the entry window gets the
    // name.
    if (auto *c = qobject_cast<Congratulations *>(w)) c->NameField->setText(name);
    const QList<QWidget *> all = designedControls(w);
    QCOMPARE(all.size(), controls);
    QCOMPARE(announcementFaults(all), QStringList());

    // The chain is walked from the first expected widget, found by object name.
    QWidget *first = w->findChild<QWidget *>(tabChain.constFirst());
    QCOMPARE(objectNames(accessibility::tabChain(first)), tabChain);
}

void TestScoresAccessibility::nameEditorAndClearBox()
{
    GameScores *w = GameScores::instance();
    w->HighScores->editItem(w->HighScores->item(0, 0));
    auto *editor = w->HighScores->findChild<QLineEdit *>();
    QVERIFY(editor);
    QCOMPARE(announcementFault(editor), QString());

    // Starts as a non-empty list so the comparison fails if no message box is ever shown.
    QStringList faults{u"no box"_s};
    const NextMessageBox answer([&faults](QMessageBox *box) {
        faults = announcementFaults({box, box->button(QMessageBox::Ok), box->button(QMessageBox::Cancel)});
        // Cancel closes the box without clearing the scores.
        box->button(QMessageBox::Cancel)->click();
    });
    // Calls the button's handler directly instead of clicking it.
    w->ClearScores_Action();
    QCOMPARE(faults, QStringList());
}

QTEST_MAIN(TestScoresAccessibility)
#include "tst_scoresaccessibility.moc"
