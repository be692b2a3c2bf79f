// The history's database with the process storing into it killed again and
// again in the middle of a round: it opens undamaged after every kill, each
// round in it has all its presses, and no round reported stored is lost.
#include "history/database.h"

#include <QHash>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A round the child printed once it was committed.
struct Reported {
    qint64 id = 0;
    int score = 0;
};

// Takes the child's whole lines of "id score"; a line cut short by the kill
// is left unread.
void readReports(QProcess &child, QList<Reported> &reported)
{
    while (child.canReadLine()) {
        const QList<QByteArray> fields = child.readLine().trimmed().split(' ');
        if (fields.size() == 2) reported.append({fields[0].toLongLong(), fields[1].toInt()});
    }
}

// Waits for the child to report `more` rounds than it has; false when it
// ends or falls silent first.
bool waitForReports(QProcess &child, qsizetype more, QList<Reported> &reported)
{
    const qsizetype wanted = reported.size() + more;
    while (reported.size() < wanted) {
        if (!child.canReadLine() && !child.waitForReadyRead(30 * 1000)) return false;
        readReports(child, reported);
    }
    return true;
}

// What the query of `statement` returns, a row to a string.
QStringList rows(const QSqlDatabase &db, const QString &statement)
{
    QSqlQuery query(db);
    if (!query.exec(statement)) return {u"failed: "_s + query.lastError().text()};
    QStringList found;
    while (query.next()) {
        QStringList values;
        for (int column = 0; column < query.record().count(); ++column)
            values << query.value(column).toString();
        found << values.join(u' ');
    }
    return found;
}

// What is wrong with the rounds in the database, for the message; empty when
// nothing is.
QStringList faults(const QSqlDatabase &db, const QList<Reported> &reported)
{
    QStringList found;
    // The child's misses count the presses it stored with the round.
    for (const QString &row :
         rows(db,
              u"SELECT rounds.id, misses, count(clicks.id) FROM rounds LEFT JOIN clicks ON clicks.round = rounds.id "
              u"GROUP BY rounds.id HAVING count(clicks.id) != misses"_s))
        found << u"round, presses stored, presses found: "_s + row;
    for (const QString &row : rows(db, u"SELECT id, round FROM clicks WHERE round NOT IN (SELECT id FROM rounds)"_s))
        found << u"press without its round: "_s + row;
    QHash<qint64, int> scores;
    for (const QString &row : rows(db, u"SELECT id, score FROM rounds"_s))
        scores.insert(row.section(u' ', 0, 0).toLongLong(), row.section(u' ', 1, 1).toInt());
    for (const Reported &round : reported)
        if (scores.value(round.id, -1) != round.score)
            found << u"reported round %1 of score %2 is missing"_s.arg(round.id).arg(round.score);
    return found;
}

} // namespace

class TestHistoryCrash : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Guards against a round whose row and presses are committed apart, and
    // against a commit reported before it is in the database.
    void survivesKillsWhileStoring()
    {
        constexpr int Kills = 24;
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(u"history.sqlite"_s);
        QList<Reported> reported;
        for (int kill = 0; kill < Kills; ++kill) {
            QProcess child;
            child.start(QStringLiteral(CRASH_CHILD), {path, QString::number(kill * 1000)});
            // The kill lands 1 to 5 rounds after the last one seen, in
            // whatever the child is doing by the time it arrives.
            QVERIFY2(waitForReports(child, 1 + kill % 5, reported),
                     qPrintable(u"the child stopped reporting (%1): "_s.arg(child.errorString())
                                + QString::fromLocal8Bit(child.readAllStandardError())));
            child.kill();
            QVERIFY(child.waitForFinished(30 * 1000));
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);
            readReports(child, reported);

            const history::Opened opened = history::openDatabase(path);
            QVERIFY2(opened.outcome.ok(), qPrintable(opened.outcome.detail));
            QVERIFY2(opened.movedAside.isEmpty(), "the database failed its check after a kill");
            const QStringList found = faults(opened.connection->database(), reported);
            QVERIFY2(found.isEmpty(), qPrintable(u"after kill %1: "_s.arg(kill + 1) + found.join(u"; "_s)));
        }
    }
};

QTEST_GUILESS_MAIN(TestHistoryCrash)
#include "tst_historycrash.moc"
