#pragma once

#include <string>

// Where the running program and the user's own files lie. One
// implementation per system, chosen by the build; paths are UTF-8.
namespace tamsel::os {

// The folder of the running program file itself, links resolved, so that an
// installed program finds its own files wherever it was called from; empty
// when the system does not tell.
std::string RunningProgramFolder();

// The folder of this user's own data, as the desktop program finds it too:
// $XDG_DATA_HOME or ~/.local/share on POSIX, the local application data
// folder on Windows; empty when there is none.
std::string UserDataFolder();

} // namespace tamsel::os
