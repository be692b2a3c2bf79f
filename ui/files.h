// The game's files: the preferences folder, the resources folder, text files
// read line by line and rewritten whole.
#pragma once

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

// Reads a UTF-8 text file a line at a time. Lines end with "\n" or "\r\n";
// the last line needs no terminator, and a "\r" anywhere else is dropped too.
// A byte-order mark at the start is skipped; a UTF-16 or UTF-32 one makes the
// file read in that encoding.
class TextInputStream final {
public:
    // Returns nullptr when the file is missing or cannot be opened.
    static std::unique_ptr<TextInputStream> open(const QString &path);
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
// written, and then the old file is untouched.
bool writeTextLines(const QString &path, const QStringList &lines);

} // namespace ui
