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
// user alone (0700). `base` is the place `folder` lies in (such as
// $XDG_DATA_HOME or ~/.local/share): inside `home`, folders are made only
// when the home exists (it is never made, and nothing is then changed); a
// place named elsewhere is made when missing, as the XDG base directory
// rules ask. Something other than a folder in `folder`'s own place is left
// for the file written there to report. The folders inside `base` must then
// pass CheckOwnFolders.
//
// Errors: "Your home folder "<home>" does not exist.", "Cannot create
// folder "<folder>". <reason>" and those of CheckOwnFolders.
FileError MakeUserFolder(const std::string& folder, const std::string& base, const std::string& home);

// Checks the folders inside `base` on the way to `folder`, `folder` too,
// as far as they exist: each must be this user's own, where nobody else may
// add, remove or replace entries (os::IsOwnFolder), or another user could
// plant or read what is kept there.
//
// Error: "Cannot use folder "<folder>". It belongs to another user or others
// may write in it."
FileError CheckOwnFolders(const std::string& folder, const std::string& base);

// The reason given for a folder on the way that is not the user's own.
constexpr std::string_view kNotOwnFolder = "It belongs to another user or others may write in it.";

// "Your home folder "<home>" does not exist."
std::string MissingHomeFolder(const std::string& home);

} // namespace tamsel
