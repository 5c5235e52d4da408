/*
 * Copies a program into a temporary folder that everyone may enter and remembers the copy's path,
 * so that a later call for the same program returns it without copying again. The folder and the
 * map of known copies are statics made on the first call and kept until the process exits.
 */
#include "reachable_copy.h"

#include <filesystem>
#include <map>
#include <stdexcept>

#include <stdlib.h>

namespace tamsel::test {
namespace {

namespace fs = std::filesystem;

constexpr fs::perms kEveryoneMayRun = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                      fs::perms::others_read | fs::perms::others_exec;

// The folder of the copies, removed with everything in it at exit.
class CopyFolder {
public:
    CopyFolder()
    {
        std::string name = (fs::temp_directory_path() / "tamsel-test-programs-XXXXXX").string();
        if (::mkdtemp(name.data()) == nullptr)
            throw std::runtime_error("cannot make a folder for program copies");
        path_ = name;
        // mkdtemp gives access to the owner alone, so other users could not reach the copies
        // without this.
        fs::permissions(path_, kEveryoneMayRun);
    }
    ~CopyFolder()
    {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    CopyFolder(const CopyFolder&) = delete;
    CopyFolder& operator=(const CopyFolder&) = delete;

    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

} // namespace

std::string ReachableCopyOf(const std::string& program)
{
    static const CopyFolder folder;
    static std::map<std::string, std::string> copies;
    if (const auto known = copies.find(program); known != copies.end())
        return known->second;
    // The count in front keeps programs of the same file name apart: "0-app", then "1-app".
    const fs::path copy = folder.Path() / (std::to_string(copies.size()) + "-" + fs::path(program).filename().string());
    fs::copy_file(program, copy, fs::copy_options::overwrite_existing);
    fs::permissions(copy, kEveryoneMayRun);
    return copies[program] = copy.string();
}

} // namespace tamsel::test
