// Files keep no language: a round played in German writes the English speed
// words to the preferences and the score file, and the high scores written
// in one language read back in another, shown in that one.
#include "game/window1.h"
#include "i18n/language.h"
#include "prefs/prefmodule.h"
#include "scores/congratulations.h"
#include "scores/gamescores.h"
#include "scores/scoretable.h"
#include "shell/module1.h"
#include "tests/support/files.h"
#include "tests/support/freshgame.h"
#include "tests/support/windows.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;

class TestFilesLanguage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void roundInGermanWritesEnglishWords();
    void scoresWrittenInOneLanguageReadInAnother();
};

void TestFilesLanguage::init()
{
    freshgame::reset();
    QFile::remove(scores::scoreFilePath());
}

void TestFilesLanguage::cleanup()
{
    support::closeAllWindows();
    VERIFY_NO_WINDOW_LEFT();
}

void TestFilesLanguage::roundInGermanWritesEnglishWords()
{
    const i18n::Translation german({u"de"_s});
    Window1 *w = Window1::instance();
    QCOMPARE(w->RadioButton2->text(), u"Mittel"_s);
    w->RadioButton2->setChecked(true);
    w->MyStart_Action();
    Module1::MyScore = 500;
    while (Module1::Seconds > 0)
        w->Timer2_Action();

    Congratulations *entry = Congratulations::existing();
    QVERIFY(entry);
    entry->NameField->setText(u"Jörg"_s);
    entry->Enter->click();
    QCOMPARE(support::readFile(scores::scoreFilePath()).split('\n').first(), QByteArray("J\xc3\xb6rg\t500\t0\tMedium"));
    QCOMPARE(GameScores::instance()->HighScores->item(0, scores::SpeedColumn)->text(), u"Mittel"_s);

    w->Close();
    QVERIFY(support::readFile(prefModule::prefsPath()).contains("Medium"));
    QVERIFY(!support::readFile(prefModule::prefsPath()).contains("Mittel"));
}

void TestFilesLanguage::scoresWrittenInOneLanguageReadInAnother()
{
    QVERIFY(support::writeFile(scores::scoreFilePath(), "Ann\t900\t0\tFast\nBo\t800\t0\tSlow\nCy\t700\t0\tfast\n"));
    const i18n::Translation french({u"fr"_s});
    GameScores *scores = GameScores::instance();
    const QTableWidget *table = scores->HighScores;
    QCOMPARE(table->item(0, scores::SpeedColumn)->text(), u"Rapide"_s);
    QCOMPARE(table->item(1, scores::SpeedColumn)->text(), u"Lente"_s);
    // A word the game does not write is shown as it is.
    QCOMPARE(table->item(2, scores::SpeedColumn)->text(), u"fast"_s);

    // An edit saves the table again, with the words as they were read.
    scores->addRow(u"Di"_s);
    scores->setCell(10, scores::ScoreColumn, u"1000"_s);
    scores->setCell(10, scores::SpeedColumn, u"Medium"_s);
    Congratulations::instance()->sortScores();
    scores->saveScores();
    QCOMPARE(support::readFile(scores::scoreFilePath()).split('\n').mid(0, 4),
             QByteArrayList({"Di\t1000\t\tMedium", "Ann\t900\t0\tFast", "Bo\t800\t0\tSlow", "Cy\t700\t0\tfast"}));
    QCOMPARE(table->item(0, scores::SpeedColumn)->text(), u"Normale"_s);
}

QTEST_MAIN(TestFilesLanguage)
#include "tst_fileslanguage.moc"
