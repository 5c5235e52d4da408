#pragma once

#include <string>

namespace tamsel {

// What stands where a file is to be replaced, and so where and how the new
// file is written.
struct WriteTarget {
    // The file to replace: the path itself, or, when the path is a link in a
    // folder of this user's own, the file the link leads to (links in such
    // folders are the user's, made on purpose, such as into a synced
    // folder). A link anywhere else is replaced, never written through.
    std::string Path;
    bool Replaceable = true;     // false: a folder, a named pipe, a device
    std::string RefusedBecause;  // the system's reason when the file exists but this user may not write it
    unsigned Mode = 0666;        // the file's permissions, or the usual ones for a new file
    bool IsOrdinaryFile = false; // an ordinary file is there, whose permissions the new one keeps
};

// Looks without opening anything, so a named pipe cannot block.
WriteTarget InspectWriteTarget(const std::string& path);

} // namespace tamsel
