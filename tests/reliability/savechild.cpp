// A child process for the file-fault tests: saves one of the game's files as
// the game does, once or in an endless loop, so that the test can cut it off
// with a file-size limit or kill it in the middle of a save.
//
//   tarvolen_savechild prefs|scores once VERSION [FILE-SIZE-LIMIT]
//       saves VERSION (0 or 1) and prints "saved" or "failed"
//   tarvolen_savechild prefs|scores loop
//       saves version 0, prints "ready", then saves 1, 0, 1, ... until killed
#include "tests/reliability/savedfiles.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/resource.h>
#include <unistd.h>

namespace {

void limitFileSize(const char *bytes)
{
    // Past the limit a write fails with EFBIG instead of killing the process.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlim_t limit = std::strtoull(bytes, nullptr, 10);
    const rlimit rl{limit, limit};
    if (setrlimit(RLIMIT_FSIZE, &rl) != 0) {
        std::perror("setrlimit");
        _exit(2);
    }
}

// Leaves at once, without the exit-time work (and leak reports) of a normal
// end: what counts is the line printed.
[[noreturn]] void finish(const char *line)
{
    std::puts(line);
    std::fflush(stdout);
    _exit(0);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3) finish("usage");
    const auto kind = std::strcmp(argv[1], "prefs") == 0 ? savedfiles::Kind::Prefs : savedfiles::Kind::Scores;
    if (std::strcmp(argv[2], "loop") == 0) {
        if (!savedfiles::save(kind, 0)) finish("failed");
        std::puts("ready");
        std::fflush(stdout);
        for (int version = 1;; version = 1 - version)
            savedfiles::save(kind, version);
    }
    if (argc < 4) finish("usage");
    if (argc > 4) limitFileSize(argv[4]);
    finish(savedfiles::save(kind, std::atoi(argv[3])) ? "saved" : "failed");
}
