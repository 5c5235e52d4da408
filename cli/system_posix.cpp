#include "cli/system.h"

#include <csignal>

#include <unistd.h>

namespace tamsel::cli {

void LetWritesPastTheSizeLimitFail()
{
    // Ignored, the signal leaves write() to fail with EFBIG.
    std::signal(SIGXFSZ, SIG_IGN);
}

bool IsTerminal(int fd)
{
    return ::isatty(fd) == 1;
}

} // namespace tamsel::cli
