// The game's files: the preferences folder, the resources folder, regular
// files opened without blocking, text files read line by line and rewritten
// whole.
#pragma once

#include <QFile>
#include <QIODevice>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <QTextStream>

#include <memory>
#include <utility>

namespace ui {

// The user's preferences folder ($XDG_CONFIG_HOME, by default ~/.config).
QString preferencesFolder();
// A file of that folder by name, whether or not it exists.
QString preferencesFile(const QString &name);

// The folder of resource files that ships with the program: "resources"
// beside the binary in the build tree, share/tarvolen when installed.
QString resourcesFolder();
QString resourceFile(const QString &name);
// Points the program at another resources folder; empty restores the
// search above (tests).
void setResourcesFolder(const QString &folder);

// Opens the file at `path` only when it is a regular file. A FIFO, a device
// or a socket in its place (or a symbolic link to one) would block the open
// or never end, so the file is opened without waiting and checked before it
// is handed over. ReadOnly never creates the file; a mode that writes
// creates it when missing. nullptr when it cannot be opened or is no regular
// file; `error` then says why, in a sentence's end for the player.
std::unique_ptr<QFile> openRegularFile(const QString &path, QIODevice::OpenMode mode, QString *error = nullptr);

// The reason given for a path that holds something other than a regular
// file: "it is not a regular file", in the game's language.
QString notARegularFile();

// Whether a save may put a new file at `path`: nothing is there, or a
// regular file (through symbolic links). A save never replaces a folder,
// FIFO or device.
bool replaceableByFile(const QString &path);

// Removes what saves of the files at `paths` left behind when they were cut
// off: a temporary file "<name>.XXXXXX" beside each, six letters or digits,
// last written over a minute ago (a save of another copy of the game may be
// writing a newer one). Only regular files of exactly those names go.
void removeStaleTemporaryFiles(const QStringList &paths);

// Reads a UTF-8 text file a line at a time. Lines end with "\n" or "\r\n";
// the last line needs no terminator, and a "\r" anywhere else is dropped too.
// A byte-order mark at the start is skipped; a UTF-16 or UTF-32 one makes the
// file read in that encoding.
class TextInputStream final {
public:
    // Reads the regular file at `path` up to its end or its first
    // `maxBytes` bytes, whichever comes first: the stream ends there.
    // Returns nullptr when the file is missing, cannot be opened or is no
    // regular file.
    static std::unique_ptr<TextInputStream> open(const QString &path, qint64 maxBytes);
    // Reads `bytes` exactly as open() reads a file holding them.
    static std::unique_ptr<TextInputStream> fromBytes(const QByteArray &bytes);

    bool atEnd() const { return m_wideStream ? m_wideStream->atEnd() : m_device->atEnd(); }
    // The next line without its terminator; an empty text past the end.
    QString readLine();

private:
    explicit TextInputStream(std::unique_ptr<QIODevice> device)
        : m_device(std::move(device))
    {
    }
    static std::unique_ptr<TextInputStream> openDevice(std::unique_ptr<QIODevice> device);

    std::unique_ptr<QIODevice> m_device;
    // UTF-8 lines are cut from the device's bytes, which takes time in
    // proportion to the line however long it is, and decoded one by one.
    QStringDecoder m_utf8{QStringConverter::Utf8};
    // A file marked as UTF-16 or UTF-32, whose line ends are not single
    // bytes, goes through a text stream instead.
    std::unique_ptr<QTextStream> m_wideStream;
};

// Replaces the file with `lines`, each ended by "\n", in UTF-8. The old file
// stays whole until the new one is complete; false when it could not be
// written, and then the old file is untouched. A path that holds anything
// but a regular file is left as it is and gives false.
bool writeTextLines(const QString &path, const QStringList &lines);

} // namespace ui
