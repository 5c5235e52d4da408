#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tamsel {

// Outcome of a file operation: empty on success, otherwise the message to
// show, naming the file and the system's reason.
using FileError = std::optional<std::string>;

// Who may read a file made new: anyone the umask lets, or this user alone.
enum class NewFileAccess { Usual, OwnerOnly };

// Replaces the file at `path` with `bytes`, so that readers and a crash see
// either the old content or the new, never a part.
//
// The bytes go into a new file beside the file replaced, which is flushed to
// the disk and then renamed over it. On any failure the file keeps what it
// held and the new file is removed. A link in a folder of this user's own is
// followed and stays (core/write_target.h); a link anywhere else is itself
// replaced, never written through. Anything else that is not an ordinary
// file (a folder, a named pipe, a device) is refused without being opened,
// and so is a file this user may not write, which is left as it is. The new
// file gets the permissions of the file it replaces, or those of `access`.
//
// Errors: "Cannot create file "<path>". <reason>" when the file cannot be
// made or may not be written, "Cannot write file "<path>". <reason>" when it
// cannot be filled or put in place.
FileError WriteFileAtomically(const std::string& path, std::string_view bytes,
                              NewFileAccess access = NewFileAccess::Usual);

// "Cannot create file "<path>". <reason>": the one wording for a file that
// could not be made.
std::string CannotCreateFile(const std::string& path, std::string_view reason);

// The reason given for anything that is not an ordinary file.
constexpr std::string_view kNotAnOrdinaryFile = "It is not an ordinary file.";

} // namespace tamsel
