// Reading rounds.csv.
#include "progress/historyreader.h"

#include "progress/messages.h"
#include "progress/recordparser.h"

#include <QDir>
#include <QFile>

#include <optional>

namespace progress {

namespace {

// Sorts the complete lines of a file into the header, records and bad lines.
class HistoryLines final {
public:
    HistoryLines(History &history, qsizetype keep)
        : m_history(history)
        , m_keep(keep)
    {
    }

    // A line with its line end. The first names the columns, or else is
    // the first record in the columns as written.
    void take(QByteArrayView line)
    {
        const bool atStart = !m_layout;
        const auto fields = lineFields(line, atStart);
        if (atStart) {
            m_layout = fields ? layoutFromHeader(*fields) : std::nullopt;
            if (m_layout) return;
            m_layout = writtenLayout();
        }
        if (fields && fields->size() == 1 && fields->first().isEmpty()) return; // an empty line
        const auto record = fields ? parseRecord(*fields, *m_layout) : std::nullopt;
        if (record)
            keep(*record);
        else
            ++m_history.badLines;
    }

    // A line too long to read, or the last one cut off. First, it is no header.
    void takeUnread()
    {
        if (!m_layout) m_layout = writtenLayout();
        ++m_history.badLines;
    }

private:
    void keep(const RoundRecord &record)
    {
        if (m_keep <= 0) return;
        if (m_history.records.size() >= m_keep) m_history.records.removeFirst();
        m_history.records.append(record);
    }

    History &m_history;
    qsizetype m_keep;
    std::optional<ColumnLayout> m_layout;
};

// Reads on to the end of a line too long to keep, into `buffer`.
void skipRestOfLine(QFile &file, QByteArray &buffer)
{
    for (;;) {
        const qint64 size = file.readLine(buffer.data(), buffer.size());
        if (size <= 0 || buffer[size - 1] == '\n') return;
    }
}

QString cannotRead(const QString &path, const QFile &file)
{
    return Messages::tr("%1 cannot be read: %2").arg(QDir::toNativeSeparators(path), file.errorString());
}

} // namespace

History readHistory(const QString &path, qsizetype keep)
{
    History history;
    QFile file(path);
    if (!file.exists()) return history;
    if (!file.open(QIODevice::ReadOnly)) {
        history.error = cannotRead(path, file);
        return history;
    }
    HistoryLines lines(history, keep);
    // readLine() stops one byte short of the buffer's size for its '\0'.
    QByteArray buffer(MaxLineBytes + 1, Qt::Uninitialized);
    for (;;) {
        const qint64 size = file.readLine(buffer.data(), buffer.size());
        if (size <= 0) break;
        if (buffer[size - 1] == '\n') {
            lines.take(QByteArrayView(buffer.constData(), size));
        } else {
            lines.takeUnread();
            skipRestOfLine(file, buffer);
        }
    }
    if (file.error() != QFileDevice::NoError) history.error = cannotRead(path, file);
    return history;
}

} // namespace progress
