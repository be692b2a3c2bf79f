// The entries of a catalogue translations/tarvolen_<lang>.ts, read as the
// tests see them.
#pragma once

#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QXmlStreamReader>

namespace support {

struct CatalogueEntry {
    QString context;
    QString source;
    QString translation;
    QString type; // "unfinished", "obsolete", "vanished"; empty when done
};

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
