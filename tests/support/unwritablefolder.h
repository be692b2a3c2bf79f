// A folder of the game's that nothing can be written in, for the tests of
// what the game does then. Permissions stop nothing when the tests run as
// root, so the folder is put below a plain file instead.
#pragma once

#include "tests/support/files.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

namespace support {

class UnwritableFolder {
    Q_DISABLE_COPY_MOVE(UnwritableFolder)

public:
    // Points the environment variable that names the folder (XDG_DATA_HOME,
    // XDG_CONFIG_HOME) below a plain file until restore() or the end of the
    // scope.
    explicit UnwritableFolder(const char *variable)
        : m_variable(variable)
        , m_saved(qgetenv(variable))
    {
        m_made = m_dir.isValid() && writeFile(blocker(), blockerBytes());
        qputenv(m_variable, QFile::encodeName(m_dir.filePath(QStringLiteral("file/folder"))));
    }
    ~UnwritableFolder() { restore(); }

    // Whether the plain file could be made; the test checks it first.
    bool isValid() const { return m_made; }

    // The plain file in the way, and what it holds: it must stay as it is.
    QString blocker() const { return m_dir.filePath(QStringLiteral("file")); }
    static QByteArray blockerBytes() { return QByteArrayLiteral("not a folder\n"); }

    // The variable as it was.
    void restore()
    {
        if (m_restored) return;
        m_restored = true;
        qputenv(m_variable, m_saved);
    }

private:
    const char *m_variable;
    QByteArray m_saved;
    QTemporaryDir m_dir;
    bool m_made = false;
    bool m_restored = false;
};

} // namespace support
