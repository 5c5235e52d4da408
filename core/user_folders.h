#pragma once

#include "core/atomic_file.h"

#include <string>
#include <string_view>

namespace tamsel {

// The program's own folder inside a per-user data folder, the one place that
// spells it: "<userDataFolder>/Korvel/Tamsel". The user's name lists and the
// favourites file live there.
std::string ProgramDataFolder(std::string_view userDataFolder);

// The per-user data folder by the XDG base directory rules: $XDG_DATA_HOME
// when it is an absolute path, else $HOME/.local/share; empty when neither
// tells. Either argument may be null, as getenv gives it.
std::string UserDataFolder(const char* xdgDataHome, const char* home);

// Makes `folder` and every missing folder on the way to it, each for this
// user alone (0700), but only below a folder that exists already: `home`
// when `folder` lies inside it, else `folder`'s own root as the user named
// it (`base`, such as $XDG_DATA_HOME). A home that does not exist is never
// made, and nothing is then changed. Something other than a folder on the
// way is left for the file written there to report.
//
// Errors: "Your home folder "<home>" does not exist." and "Cannot create
// folder "<folder>". <reason>".
FileError MakeUserFolder(const std::string& folder, const std::string& base, const std::string& home);

// "Your home folder "<home>" does not exist."
std::string MissingHomeFolder(const std::string& home);

} // namespace tamsel
