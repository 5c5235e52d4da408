#include "cli/system.h"

#include <io.h>

namespace tamsel::cli {

// Windows has no file-size limit signal: a write past any limit fails.
void LetWritesPastTheSizeLimitFail() {}

bool IsTerminal(int fd)
{
    return ::_isatty(fd) != 0;
}

} // namespace tamsel::cli
