#pragma once

#include <string>
#include <string_view>

namespace tamsel {

// Where a file the user asked to save goes.
struct SavePath {
    std::string Path;
    bool InFallback = false; // the preferred folder could not be written
};

// `fileName` in `preferredFolder` (empty: the current folder) when the
// program may write there; otherwise in `fallbackFolder`, which is created
// when missing. An installed program's own folder is the usual preferred
// folder that fails. Without a fallback folder the preferred one stays, so
// that the write itself tells why it failed.
SavePath ChooseSavePath(const std::string& preferredFolder, const std::string& fallbackFolder,
                        std::string_view fileName);

// True when `folder` (empty: the current folder) is a folder this process
// may create files in.
bool IsWritableFolder(const std::string& folder);

} // namespace tamsel
