/*
 * Gives each test a folder named after it, emptied before the test and removed afterwards, and
 * reads and writes whole files as raw bytes. SetUp fills folder_, from which WriteFileIn builds
 * its paths.
 */
#include "temporary_folder_test.h"

#include <fstream>
#include <sstream>

#include <unistd.h>

namespace tamsel::test {

namespace fs = std::filesystem;

namespace {

std::string TestFolderName()
{
    // Null unless a test is running, so this may be called from SetUp on but not before.
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "tamsel-test-" + std::to_string(::getpid()) + "-" + test->test_suite_name() + "-" + test->name();
    for (char& c : name) {
        // Parameterized tests carry a slash in their names, as in "Reads/0", which would nest
        // folders.
        if (c == '/')
            c = '_';
    }
    return name;
}

// A test may leave folders it took rights from: give them back so that the
// folder can be removed.
void RestoreOwnerRights(const fs::path& folder)
{
    std::error_code ignored;
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ignored);
    for (auto it = fs::recursive_directory_iterator(folder, ignored); it != fs::recursive_directory_iterator();
         it.increment(ignored)) {
        // A folder is visited before the iterator enters it, so it has its rights back in time.
        // Links are passed over, since the change would reach their targets.
        if (it->is_directory(ignored) && !it->is_symlink(ignored))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
}

} // namespace

void TemporaryFolderTest::SetUp()
{
    folder_ = fs::temp_directory_path() / TestFolderName();
    fs::remove_all(folder_);
    fs::create_directories(folder_);
}

void TemporaryFolderTest::TearDown()
{
    RestoreOwnerRights(folder_);
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

void TemporaryFolderTest::WriteFileIn(const fs::path& relative, std::string_view bytes) const
{
    fs::create_directories((folder_ / relative).parent_path());
    WriteFile(folder_ / relative, bytes);
}

void TemporaryFolderTest::WriteFile(const fs::path& path, std::string_view bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string TemporaryFolderTest::ReadFile(const fs::path& path)
{
    std::ostringstream bytes;
    // A missing file and an empty one both give an empty string.
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

} // namespace tamsel::test
