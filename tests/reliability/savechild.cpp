// A child process for the file-fault tests: saves one of the game's files as
// the game does, once, so that the test can cut it off with a file-size
// limit, or serves savers that the test kills in the middle of a save.
//
//   tarvolen_savechild prefs|scores once VERSION [FILE-SIZE-LIMIT]
//       saves VERSION (0 or 1) and prints "saved" or "failed"
//   tarvolen_savechild prefs|scores serve
//       for each line read ("fork"), forks a saver that saves version 0,
//       prints "ready PID", then saves 1, 0, 1, ... until killed; once it has
//       ended, prints how: "signal N" or "exit N". Ends when its input does.
//
// Serving saves an exec per kill: the savers are forks of one process.
#include "tests/support/filesizelimit.h"
#include "tests/reliability/savedfiles.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Leaves at once, without the exit-time work (and leak reports) of a normal
// end: what counts is the line printed.
[[noreturn]] void finish(const char *line)
{
    std::puts(line);
    std::fflush(stdout);
    _exit(0);
}

// One line on the output, written out at once and whole.
void say(const std::string &line)
{
    const std::string out = line + '\n';
    if (write(STDOUT_FILENO, out.data(), out.size()) != ssize_t(out.size())) _exit(2);
}

[[noreturn]] void saveUntilKilled(savedfiles::Kind kind)
{
    if (!savedfiles::save(kind, 0)) {
        say("failed");
        _exit(1);
    }
    say("ready " + std::to_string(getpid()));
    for (int version = 1;; version = 1 - version)
        savedfiles::save(kind, version);
}

[[noreturn]] void serve(savedfiles::Kind kind)
{
    std::fflush(stdout);
    char command[64];
    while (std::fgets(command, sizeof command, stdin)) {
        const pid_t saver = fork();
        if (saver < 0) {
            say("fork failed");
            continue;
        }
        if (saver == 0) saveUntilKilled(kind);
        int status = 0;
        while (waitpid(saver, &status, 0) < 0) { }
        say(WIFSIGNALED(status) ? "signal " + std::to_string(WTERMSIG(status))
                                : "exit " + std::to_string(WEXITSTATUS(status)));
    }
    _exit(0);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3) finish("usage");
    const auto kind = std::strcmp(argv[1], "prefs") == 0 ? savedfiles::Kind::Prefs : savedfiles::Kind::Scores;
    if (std::strcmp(argv[2], "serve") == 0) serve(kind);
    if (argc < 4) finish("usage");
    if (argc > 4) {
        static const FileSizeLimit limit(std::strtoull(argv[4], nullptr, 10));
        if (!limit.ok()) finish("setrlimit failed");
    }
    finish(savedfiles::save(kind, std::atoi(argv[3])) ? "saved" : "failed");
}
