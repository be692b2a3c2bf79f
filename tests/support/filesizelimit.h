// A full disk for one process: a limit on the size of the files it writes.
// Past the limit a write fails with EFBIG instead of killing the process, so
// a save runs into the failure as it would on a disk that is full.
#pragma once

#include <csignal>
#include <sys/resource.h>

class FileSizeLimit final {
public:
    // False from ok() when the limit could not be set; the old one holds.
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        m_ok = getrlimit(RLIMIT_FSIZE, &m_old) == 0;
        if (m_ok) {
            const rlimit limited{bytes, m_old.rlim_max};
            m_ok = setrlimit(RLIMIT_FSIZE, &limited) == 0;
        }
    }
    ~FileSizeLimit()
    {
        if (m_ok) setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    bool ok() const { return m_ok; }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = SIG_DFL;
    bool m_ok = false;
};
