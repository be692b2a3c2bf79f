// The catalogues translations/tarvolen_<lang>.ts: current with the sources
// (no text missing, none left over), every entry translated, and every
// translation keeping its source's placeholders, mnemonic and line breaks.
#include "tests/i18n/catalogue.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QStringList placeholders(const QString &text)
{
    static const QRegularExpression marker(u"%L?\\d"_s);
    QStringList found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found << it.next().captured().remove(u'L');
    found.sort();
    return found;
}

int mnemonics(QString text)
{
    return int(text.remove(u"&&"_s).count(u'&'));
}

} // namespace

class TestCatalogues : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void catalogue_data();
    void currentWithTheSources();
    void currentWithTheSources_data() { catalogue_data(); }
    void everyEntryTranslated();
    void everyEntryTranslated_data() { catalogue_data(); }
};

void TestCatalogues::catalogue_data()
{
    QTest::addColumn<QString>("file");
    const QStringList files = support::catalogueFiles();
    QCOMPARE(files.size(), 7);
    for (const QString &file : files)
        QTest::newRow(qPrintable(file)) << file;
}

// lupdate run on the sources changes nothing: every text of the sources
// has its entry, and no entry stays whose text left them.
void TestCatalogues::currentWithTheSources()
{
    QFETCH(QString, file);
    const QString original = QDir(QStringLiteral(CATALOGUE_DIR)).filePath(file);
    QTemporaryDir dir;
    const QString copy = dir.filePath(file);
    QVERIFY(QFile::copy(original, copy));

    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    const QStringList options = QStringLiteral(LUPDATE_OPTIONS).split(u' ');
    lupdate.start(
        QStringLiteral(LUPDATE),
        options
            + QStringList{u"-I"_s, QStringLiteral(SOURCE_ROOT), u"@"_s + QStringLiteral(SOURCES_LIST), u"-ts"_s, copy});
    QVERIFY(lupdate.waitForFinished(60000));
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());

    QFile before(original), after(copy);
    QVERIFY(before.open(QIODevice::ReadOnly) && after.open(QIODevice::ReadOnly));
    QVERIFY2(before.readAll() == after.readAll(),
             qPrintable(file + u" is stale: run `cmake --build build --target lupdate` and translate what it adds"_s));
}

void TestCatalogues::everyEntryTranslated()
{
    QFETCH(QString, file);
    const QString language = support::catalogueLanguage(file);
    const QList<support::CatalogueEntry> entries = support::readCatalogue(language);
    QVERIFY(!entries.isEmpty());
    QStringList faults;
    for (const support::CatalogueEntry &e : entries) {
        const QString where = e.context + u": \""_s + e.source + u"\" "_s;
        if (!e.type.isEmpty())
            faults << where + e.type;
        else if (e.translation.trimmed().isEmpty())
            faults << where + u"has no translation"_s;
        else if (placeholders(e.translation) != placeholders(e.source))
            faults << where + u"changes its placeholders"_s;
        else if ((mnemonics(e.source) > 0) != (mnemonics(e.translation) == 1))
            faults << where + u"needs exactly one mnemonic where it has one"_s;
        else if (e.translation.count(u'\n') != e.source.count(u'\n'))
            faults << where + u"changes its line breaks"_s;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

QTEST_GUILESS_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
