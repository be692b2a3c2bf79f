// Writing rounds.csv.
#include "progress/historywriter.h"

#include "progress/columnlayout.h"
#include "progress/historyreader.h"
#include "progress/messages.h"
#include "ui/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace progress {

namespace {

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

WriteResult makeFolderFor(const QString &path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (QDir().mkpath(folder)) return {};
    return {Messages::tr("The folder %1 cannot be created.").arg(shown(folder))};
}

WriteResult cannotOpen(const QString &path, const QString &reason)
{
    return {Messages::tr("%1 cannot be opened for writing: %2").arg(shown(path), reason)};
}

WriteResult cannotWrite(const QString &path, const QFileDevice &file)
{
    // A write cut short reports no error of its own, only its count.
    if (file.error() == QFileDevice::NoError)
        return {Messages::tr("%1 could not be written whole: there was no room left for it.").arg(shown(path))};
    return {Messages::tr("%1 could not be written: %2").arg(shown(path), file.errorString())};
}

// The columns as readHistory() finds them in the file, open for reading:
// as its first line names them, or else as written.
ColumnLayout fileLayout(QFile &file, qint64 size)
{
    // The first line as readHistory() will read it once the record is added,
    // at most MaxLineBytes long with its line end: a file of one line without
    // its end gets one before the record.
    const QByteArray start = file.seek(0) ? file.read(std::min(size, MaxLineBytes)) : QByteArray();
    const qsizetype end = start.indexOf('\n');
    std::optional<ColumnLayout> layout;
    if (end >= 0)
        layout = headerLayout(QByteArrayView(start).first(end + 1));
    else if (size < MaxLineBytes)
        layout = headerLayout(start);
    return layout.value_or(writtenLayout());
}

// Whether the file, open for reading, ends with a line end.
bool endsWithLineEnd(QFile &file, qint64 size)
{
    char last = 0;
    return file.seek(size - 1) && file.getChar(&last) && last == '\n';
}

// Writes the next part of a new file: nothing while more is to come, then
// {} once the file is complete, or the error that stops it.
using Part = std::function<std::optional<WriteResult>(QSaveFile &)>;

// The whole file from what `write` writes, part after part, in place of the
// old one only once complete; an error leaves the old file as it was.
WriteResult replaceFile(const QString &path, const Part &write)
{
    if (WriteResult folder = makeFolderFor(path); !folder.ok()) return folder;
    // QSaveFile would put its file in place of a FIFO or a device.
    if (!ui::replaceableByFile(path)) return cannotOpen(path, ui::notARegularFile());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return cannotOpen(path, file.errorString());
    std::optional<WriteResult> done;
    while (!done)
        done = write(file);
    if (!done->ok()) return *done;
    // A full disk shows up as a failed flush, which commit() (Qt 6.4) would
    // not notice; the destructor then discards the new file unwritten.
    if (!file.flush() || !file.commit()) return cannotWrite(path, file);
    return {};
}

WriteResult replaceFile(const QString &path, const QByteArray &bytes)
{
    return replaceFile(path, [&](QSaveFile &file) -> std::optional<WriteResult> {
        if (file.write(bytes) != bytes.size()) return cannotWrite(path, file);
        return WriteResult{};
    });
}

} // namespace

QString historyFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/tarvolen/rounds.csv"_s;
}

WriteResult appendRound(const QString &path, const RoundRecord &record)
{
    if (WriteResult folder = makeFolderFor(path); !folder.ok()) return folder;
    // Unbuffered, the line goes to the file in one write() of its own.
    QString reason;
    const auto opened
        = ui::openRegularFile(path, QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered, &reason);
    if (!opened) return cannotOpen(path, reason);
    QFile &file = *opened;
    const qint64 size = file.size();
    QByteArray bytes;
    if (size == 0)
        bytes = headerLine() + recordLine(record);
    else
        bytes = (endsWithLineEnd(file, size) ? "" : "\n") + recordLine(record, fileLayout(file, size));
    if (file.write(bytes) == bytes.size() && file.flush()) return {};
    const WriteResult failed = cannotWrite(path, file);
    file.resize(size); // what part of the line got through
    return failed;
}

WriteResult exportHistory(const QString &historyPath, const QString &path)
{
    QString reason;
    const auto history = ui::openRegularFile(historyPath, QIODevice::ReadOnly, &reason);
    if (!history) return {cannotReadHistory(historyPath, reason)};
    // In parts, so that a history of any size costs one part of memory.
    constexpr qint64 PartBytes = 1 << 20;
    return replaceFile(path, [&](QSaveFile &file) -> std::optional<WriteResult> {
        const QByteArray part = history->read(PartBytes);
        if (part.isEmpty()) {
            if (history->error() != QFileDevice::NoError)
                return WriteResult{cannotReadHistory(historyPath, history->errorString())};
            return WriteResult{};
        }
        if (file.write(part) != part.size()) return cannotWrite(path, file);
        return std::nullopt;
    });
}

WriteResult writeHistory(const QList<RoundRecord> &records, const QString &path)
{
    QByteArray bytes = headerLine();
    for (const RoundRecord &record : records)
        bytes += recordLine(record);
    return replaceFile(path, bytes);
}

WriteResult clearHistory(const QString &path)
{
    return replaceFile(path, headerLine());
}

} // namespace progress
