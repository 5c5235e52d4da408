#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tamsel {

// Outcome of a file operation: empty on success, otherwise the message to
// show, naming the file and the system's reason.
using FileError = std::optional<std::string>;

// Replaces the file at `path` with `bytes`, so that readers and a crash see
// either the old content or the new, never a part.
//
// The bytes go into a new file in the same folder, which is flushed to the
// disk and then renamed over `path`. On any failure `path` keeps what it
// held and the new file is removed. A link at `path` is itself replaced,
// never written through; anything else that is not an ordinary file (a
// folder, a named pipe, a device) is refused without being opened. The new
// file gets the permissions of the file it replaces, or the usual ones for a
// new file.
//
// Errors: "Cannot create file "<path>". <reason>" when the file cannot be
// made, "Cannot write file "<path>". <reason>" when it cannot be filled or
// put in place.
FileError WriteFileAtomically(const std::string& path, std::string_view bytes);

// "Cannot create file "<path>". <reason>": the one wording for a file that
// could not be made.
std::string CannotCreateFile(const std::string& path, std::string_view reason);

// The reason given for anything that is not an ordinary file.
constexpr std::string_view kNotAnOrdinaryFile = "It is not an ordinary file.";

} // namespace tamsel
