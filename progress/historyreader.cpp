// Reading rounds.csv.
#include "progress/historyreader.h"

#include "progress/messages.h"
#include "progress/recordparser.h"

#include "ui/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace progress {

namespace {

// Sorts the complete lines of a file into the header, records and bad lines.
class HistoryLines final {
public:
    HistoryLines(History &history, const RecordSink &take)
        : m_history(history)
        , m_take(take)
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
            m_take(*record);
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
    History &m_history;
    const RecordSink &m_take;
    std::optional<ColumnLayout> m_layout;
};

// Reads on to the end of a line too long to keep, into `buffer`.
void skipRestOfLine(QIODevice &device, QByteArray &buffer)
{
    for (;;) {
        const qint64 size = device.readLine(buffer.data(), buffer.size());
        if (size <= 0 || buffer[size - 1] == '\n') return;
    }
}

// Whether reading stopped at a fault rather than at the end; only files
// tell the two apart.
bool failed(const QIODevice &device)
{
    const auto *file = qobject_cast<const QFileDevice *>(&device);
    return file && file->error() != QFileDevice::NoError;
}

// A sink that keeps the last `keep` records in `kept`.
RecordSink keeper(QList<RoundRecord> &kept, qsizetype keep)
{
    return [&kept, keep](const RoundRecord &record) {
        if (keep <= 0) return;
        if (kept.size() >= keep) kept.removeFirst();
        kept.append(record);
    };
}

} // namespace

QString cannotReadHistory(const QString &path, const QString &reason)
{
    return Messages::tr("%1 cannot be read: %2").arg(QDir::toNativeSeparators(path), reason);
}

History scanHistory(const QString &path, const RecordSink &take)
{
    if (!QFileInfo::exists(path)) return {};
    QString reason;
    const auto file = ui::openRegularFile(path, QIODevice::ReadOnly, &reason);
    if (!file) return History{{}, 0, cannotReadHistory(path, reason)};
    History history = scanHistory(*file, take);
    if (!history.error.isEmpty()) history.error = cannotReadHistory(path, history.error);
    return history;
}

History scanHistory(QIODevice &device, const RecordSink &take)
{
    History history;
    HistoryLines lines(history, take);
    // readLine() stops one byte short of the buffer's size for its '\0'.
    QByteArray buffer(MaxLineBytes + 1, Qt::Uninitialized);
    for (;;) {
        const qint64 size = device.readLine(buffer.data(), buffer.size());
        if (size <= 0) break;
        if (buffer[size - 1] == '\n') {
            lines.take(QByteArrayView(buffer.constData(), size));
        } else {
            lines.takeUnread();
            skipRestOfLine(device, buffer);
        }
    }
    if (failed(device)) history.error = device.errorString();
    return history;
}

History readHistory(const QString &path, qsizetype keep)
{
    QList<RoundRecord> kept;
    History history = scanHistory(path, keeper(kept, keep));
    history.records = std::move(kept);
    return history;
}

History readHistory(QIODevice &device, qsizetype keep)
{
    QList<RoundRecord> kept;
    History history = scanHistory(device, keeper(kept, keep));
    history.records = std::move(kept);
    return history;
}

} // namespace progress
