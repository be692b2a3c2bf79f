// The catalogues translations/tarvolen_<lang>.ts: current with the sources
// (no text missing, none left over), every entry translated, every
// translation keeping its source's placeholders, mnemonic and line breaks,
// and the speeds named alike in the game, the glossary and the metainfo.
#include "tests/i18n/catalogue.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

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

// The English texts that keep the three full stops the game always wrote;
// every other text, and every translation, writes the ellipsis "…".
const QStringList ThreeFullStops{u"About..."_s, u"Checking for update..."_s};

bool containsWord(const QString &text, const QString &word)
{
    const QRegularExpression pattern(u"\\b"_s + QRegularExpression::escape(word) + u"\\b"_s,
                                     QRegularExpression::CaseInsensitiveOption
                                         | QRegularExpression::UseUnicodePropertiesOption);
    return pattern.match(text).hasMatch();
}

QString translationOf(const QList<support::CatalogueEntry> &entries, QStringView context, QStringView source)
{
    for (const support::CatalogueEntry &entry : entries)
        if (entry.context == context && entry.source == source) return entry.translation;
    return {};
}

// The glossary of translations/README.md: each row's terms by language,
// the rows by their English term.
QHash<QString, QHash<QString, QString>> glossary()
{
    QFile file(QDir(QStringLiteral(CATALOGUE_DIR)).filePath(u"README.md"_s));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QHash<QString, QHash<QString, QString>> rows;
    QStringList languages;
    bool inGlossary = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(u"## "_s)) inGlossary = line == u"## Glossary";
        if (!inGlossary || !line.startsWith(u'|') || line.startsWith(u"|---"_s)) continue;
        QStringList cells = line.mid(1).chopped(1).split(u'|');
        for (QString &cell : cells)
            cell = cell.trimmed();
        if (languages.isEmpty()) {
            languages = cells;
            continue;
        }
        QHash<QString, QString> &row = rows[cells.value(0)];
        for (qsizetype i = 1; i < cells.size(); ++i)
            row.insert(languages.value(i), cells[i]);
    }
    return rows;
}

// The metainfo's texts in `language`.
QStringList metainfoTexts(const QString &language)
{
    QFile file(QStringLiteral(SOURCE_ROOT "/packaging/org.example.tarvolen.metainfo.xml"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList texts;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.attributes().value(u"xml:lang"_s) == language)
            texts << xml.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    return xml.hasError() ? QStringList() : texts;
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
    void speedsHaveOneName();
    void speedsHaveOneName_data() { catalogue_data(); }
    void middleSpeedIsNotTheAverage();
    void middleSpeedIsNotTheAverage_data() { catalogue_data(); }
    void ellipsisWritten();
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
        else if (e.translation.contains(u"..."_s))
            faults << where + u"writes \"...\" for \"…\""_s;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

// A speed has one name in the game (its radio button, the tables, the help
// text), in the glossary and in the metainfo the software centres show.
void TestCatalogues::speedsHaveOneName()
{
    QFETCH(QString, file);
    const QString language = support::catalogueLanguage(file);
    const QList<support::CatalogueEntry> entries = support::readCatalogue(language);
    QStringList speeds;
    for (const char16_t *speed : {u"Slow", u"Medium", u"Fast"})
        speeds << translationOf(entries, u"Speed", speed);
    QVERIFY(!speeds.contains(QString()));

    QCOMPARE(glossary().value(u"Slow, Medium, Fast"_s).value(language), speeds.join(u", "_s));
    const auto namesAll = [&](const QString &text) {
        return std::all_of(speeds.cbegin(), speeds.cend(),
                           [&](const QString &speed) { return containsWord(text, speed); });
    };
    QString help;
    for (const support::CatalogueEntry &entry : entries)
        if (entry.context == u"Help" && entry.source.startsWith(u"There are three speed options"_s))
            help = entry.translation;
    QVERIFY2(namesAll(help), qPrintable(help));
    const QStringList metainfo = metainfoTexts(language);
    QVERIFY2(std::any_of(metainfo.cbegin(), metainfo.cend(), namesAll),
             qPrintable(u"no text of the metainfo names the speeds "_s + speeds.join(u", "_s)));
}

// The middle speed and an average are two words: both stand in the
// Statistics window's table, one as a row and one as a column. The
// glossary keeps the average's word.
void TestCatalogues::middleSpeedIsNotTheAverage()
{
    QFETCH(QString, file);
    const QString language = support::catalogueLanguage(file);
    const QList<support::CatalogueEntry> entries = support::readCatalogue(language);
    const QString medium = translationOf(entries, u"Speed", u"Medium");
    QVERIFY(!medium.isEmpty());
    for (const support::CatalogueEntry &entry : entries) {
        if (entry.source.contains(u"average"_s, Qt::CaseInsensitive))
            QVERIFY2(!containsWord(entry.translation, medium), qPrintable(entry.translation));
    }
    QCOMPARE(glossary().value(u"average"_s).value(language).toLower(),
             translationOf(entries, u"Statistics", u"Average").toLower());
}

void TestCatalogues::ellipsisWritten()
{
    const QList<support::CatalogueEntry> entries = support::readCatalogue(u"de"_s);
    QVERIFY(!entries.isEmpty());
    for (const support::CatalogueEntry &entry : entries) {
        if (entry.source.contains(u"..."_s))
            QVERIFY2(ThreeFullStops.contains(entry.source), qPrintable(entry.source + u": write \"…\""_s));
    }
}

QTEST_GUILESS_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
