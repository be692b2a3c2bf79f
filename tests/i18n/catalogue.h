// The catalogues translations/tarvolen_<lang>.ts as the tests see them: which
// there are, and their entries.
#pragma once

#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

namespace support {

struct CatalogueEntry {
    QString context;
    QString source;
    QString translation;
    QString type; // "unfinished", "obsolete", "vanished"; empty when done
};

// The catalogues' file names, tarvolen_<language>.ts, in order.
inline QStringList catalogueFiles()
{
    return QDir(QStringLiteral(CATALOGUE_DIR)).entryList({QStringLiteral("tarvolen_*.ts")}, QDir::Files, QDir::Name);
}

// The language of a catalogue's file name: "pt_BR" for tarvolen_pt_BR.ts.
inline QString catalogueLanguage(const QString &fileName)
{
    return fileName.sliced(9).chopped(3);
}

// The entries of the catalogue of `language` ("de", "pt_BR"); none when it
// cannot be read whole.
inline QList<CatalogueEntry> readCatalogue(const QString &language)
{
    QFile file(QDir(QStringLiteral(CATALOGUE_DIR)).filePath(QStringLiteral("tarvolen_%1.ts").arg(language)));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QList<CatalogueEntry> entries;
    QXmlStreamReader xml(&file);
    QString context;
    CatalogueEntry entry;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"source") {
            entry = CatalogueEntry{context, xml.readElementText(), {}, {}};
        } else if (xml.name() == u"translation") {
            entry.type = xml.attributes().value(QStringLiteral("type")).toString();
            entry.translation = xml.readElementText();
            entries << entry;
        }
    }
    return xml.hasError() ? QList<CatalogueEntry>() : entries;
}

} // namespace support
