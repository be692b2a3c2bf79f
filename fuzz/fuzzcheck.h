// What the harnesses share: a check that stops the run with a message, so
// libFuzzer keeps the input that broke it, and a folder for their files.
#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

[[noreturn]] inline void fuzzFailed(const char *condition, const char *file, int line)
{
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, condition);
    std::abort();
}

#define FUZZ_CHECK(condition)                                                                                          \
    do {                                                                                                               \
        if (!(condition)) fuzzFailed(#condition, __FILE__, __LINE__);                                                  \
    } while (false)

// A temporary preferences folder for the whole run, under $TMPDIR, removed
// when the harness ends.
inline QString fuzzPreferencesFolder()
{
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/tarvolen-fuzz-XXXXXX"));
    if (!folder.isValid()) fuzzFailed("a temporary folder", __FILE__, __LINE__);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.path()));
    return folder.path();
}
