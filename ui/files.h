// The game's files: the preferences folder, the resources folder, text files
// read line by line and rewritten whole.
#pragma once

#include <QFile>
#include <QString>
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
// the last line needs no terminator.
class TextInputStream final {
public:
    // Returns nullptr when the file is missing or cannot be opened.
    static std::unique_ptr<TextInputStream> open(const QString &path);
    // Reads `bytes` exactly as open() reads a file holding them.
    static std::unique_ptr<TextInputStream> fromBytes(const QByteArray &bytes);

    bool atEnd() const { return m_stream.atEnd(); }
    // The next line without its terminator; an empty text past the end.
    QString readLine() { return m_stream.readLine(); }

private:
    explicit TextInputStream(std::unique_ptr<QIODevice> device)
        : m_device(std::move(device))
    {
    }
    static std::unique_ptr<TextInputStream> openDevice(std::unique_ptr<QIODevice> device);

    std::unique_ptr<QIODevice> m_device;
    QTextStream m_stream;
};

// Replaces the file with `lines`, each ended by "\n", in UTF-8. The old file
// stays whole until the new one is complete; false when it could not be
// written, and then the old file is untouched.
bool writeTextLines(const QString &path, const QStringList &lines);

} // namespace ui
