// What the desktop learns of the game: the desktop entry and the AppStream
// metainfo speak every language the game speaks, show screenshots that are
// in docs/ at the sizes they claim, and name the version the build makes,
// as the Debian changelog does.
#include "buildinfo.h"
#include "tests/i18n/catalogue.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QTest>
#include <QUrl>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

QString packagingFile(const QString &name)
{
    return QDir(QStringLiteral(PACKAGING_DIR)).filePath(name);
}

// The desktop entry's keys, "Comment[de]" and all; empty when unreadable.
QHash<QString, QString> desktopEntry()
{
    QFile file(packagingFile(u"org.example.tarvolen.desktop"_s));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QHash<QString, QString> keys;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        const qsizetype equals = line.indexOf(u'=');
        if (equals > 0 && !line.startsWith(u'#')) keys.insert(line.left(equals), line.mid(equals + 1));
    }
    return keys;
}

// One text element of the metainfo: where it stands, its language ("" for
// English) and its text.
struct Text {
    QString path; // "summary", "description/p", "description/ul/li", "screenshots/screenshot/caption"
    QString language;
    QString text;
};

struct Metainfo {
    QList<Text> texts;
    QStringList elements; // every element's name, in order
    QList<QXmlStreamAttributes> images; // the screenshots' images ...
    QStringList imageUrls; // ... and their addresses
    QList<QXmlStreamAttributes> releases; // newest first, as written
    QXmlStreamAttributes developer;
    QString developerName;
    QString error;
};

Metainfo readMetainfo()
{
    Metainfo info;
    QFile file(packagingFile(u"org.example.tarvolen.metainfo.xml"_s));
    if (!file.open(QIODevice::ReadOnly)) {
        info.error = file.errorString();
        return info;
    }
    QXmlStreamReader xml(&file);
    QStringList path;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            path.removeLast();
            continue;
        }
        if (token != QXmlStreamReader::StartElement) continue;
        const QString name = xml.name().toString();
        const QXmlStreamAttributes attributes = xml.attributes();
        info.elements << name;
        const QString at = (path.mid(1) << name).join(u'/');
        if (at == u"developer") info.developer = attributes;
        if (at == u"releases/release") info.releases << attributes;
        const bool text = at == u"summary" || at == u"description/p" || at == u"description/ul/li"
            || at == u"screenshots/screenshot/caption" || at == u"developer/name"
            || at == u"screenshots/screenshot/image";
        if (!text) {
            path << name;
            continue;
        }
        const QString content = xml.readElementText(); // consumes the end element
        if (at == u"developer/name") {
            info.developerName = content;
        } else if (at == u"screenshots/screenshot/image") {
            info.images << attributes;
            info.imageUrls << content;
        } else {
            info.texts << Text{at, attributes.value(u"xml:lang"_s).toString(), content};
        }
    }
    if (xml.hasError()) info.error = xml.errorString();
    return info;
}

} // namespace

class TestPackaging : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void language_data();
    void desktopEntryTranslated();
    void desktopEntryTranslated_data() { language_data(); }
    void metainfoTranslated();
    void metainfoTranslated_data() { language_data(); }
    void desktopEntryCategories();
    void metainfoDeveloper();
    void screenshotsInTheRepository();
    void releasesNameTheVersion();
};

void TestPackaging::language_data()
{
    QTest::addColumn<QString>("language");
    const QStringList files = support::catalogueFiles();
    QVERIFY(!files.isEmpty());
    for (const QString &file : files) {
        const QString language = support::catalogueLanguage(file);
        QTest::newRow(qPrintable(language)) << language;
    }
}

void TestPackaging::desktopEntryTranslated()
{
    QFETCH(QString, language);
    const QHash<QString, QString> entry = desktopEntry();
    for (const QString &key : {u"Name"_s, u"GenericName"_s, u"Comment"_s, u"Keywords"_s}) {
        const QString translated = entry.value(u"%1[%2]"_s.arg(key, language));
        QVERIFY2(!translated.isEmpty(), qPrintable(u"no %1[%2]"_s.arg(key, language)));
        // The name is the game's in every language; the rest is translated.
        if (key == u"Name")
            QCOMPARE(translated, entry.value(key));
        else
            QVERIFY2(translated != entry.value(key), qPrintable(u"%1[%2] is the English"_s.arg(key, language)));
    }
    QVERIFY(entry.value(u"Keywords[%1]"_s.arg(language)).endsWith(u';'));
}

// Every English text of the metainfo has its translation, in the same place.
void TestPackaging::metainfoTranslated()
{
    QFETCH(QString, language);
    const Metainfo info = readMetainfo();
    QVERIFY2(info.error.isEmpty(), qPrintable(info.error));
    QStringList english;
    QStringList translated;
    for (const Text &text : info.texts) {
        if (text.language.isEmpty()) english << text.path;
        if (text.language == language) {
            translated << text.path;
            QVERIFY2(!text.text.trimmed().isEmpty(), qPrintable(text.path));
        }
    }
    QVERIFY(english.contains(u"summary"_s));
    QVERIFY(english.contains(u"screenshots/screenshot/caption"_s));
    QCOMPARE(translated, english);
}

void TestPackaging::desktopEntryCategories()
{
    const QHash<QString, QString> entry = desktopEntry();
    QCOMPARE(entry.value(u"Categories"_s), u"Game;ActionGame;Qt;"_s);
    QCOMPARE(entry.value(u"Exec"_s), u"tarvolen"_s);
}

void TestPackaging::metainfoDeveloper()
{
    const Metainfo info = readMetainfo();
    QVERIFY2(info.error.isEmpty(), qPrintable(info.error));
    QVERIFY(!info.elements.contains(u"developer_name"_s));
    QVERIFY(!info.developer.value(u"id"_s).isEmpty());
    QCOMPARE(info.developerName, u"The Tarvolen team"_s);
}

// Each screenshot is a file of docs/, at the size the metainfo gives.
void TestPackaging::screenshotsInTheRepository()
{
    const Metainfo info = readMetainfo();
    QVERIFY2(info.error.isEmpty(), qPrintable(info.error));
    QCOMPARE(info.images.size(), 2);
    for (qsizetype i = 0; i < info.images.size(); ++i) {
        const QUrl url(info.imageUrls[i]);
        QCOMPARE(url.scheme(), u"https"_s);
        QImageReader image(QDir(QStringLiteral(DOCS_DIR)).filePath(url.fileName()));
        QVERIFY2(image.canRead(), qPrintable(url.fileName() + u": "_s + image.errorString()));
        QCOMPARE(image.size(),
                 QSize(info.images[i].value(u"width"_s).toInt(), info.images[i].value(u"height"_s).toInt()));
    }
}

// The newest release is the version the build makes, the releases come
// newest first, and the Debian changelog starts with the same version.
void TestPackaging::releasesNameTheVersion()
{
    const Metainfo info = readMetainfo();
    QVERIFY2(info.error.isEmpty(), qPrintable(info.error));
    QVERIFY(!info.releases.isEmpty());
    QCOMPARE(info.releases.first().value(u"version"_s).toString(), QLatin1String(ShortVersion));
    for (qsizetype i = 1; i < info.releases.size(); ++i)
        QVERIFY(info.releases[i - 1].value(u"date"_s) > info.releases[i].value(u"date"_s));

    QFile changelog(packagingFile(u"changelog.in"_s));
    QVERIFY(changelog.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString first = QString::fromUtf8(changelog.readLine());
    QCOMPARE(first.section(u'(', 1).section(u')', 0, 0), QLatin1String(ShortVersion));
}

QTEST_GUILESS_MAIN(TestPackaging)
#include "tst_packaging.moc"
