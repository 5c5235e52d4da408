#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace tamsel::test {

// A fixture with a fresh, empty folder of its own for each test, under the
// temporary folder and named after the process and the test, so that tests
// running side by side never meet. It is removed after the test whatever
// permissions the test left on it.
class TemporaryFolderTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    const std::filesystem::path& Folder() const { return folder_; }
    std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }

    // Writes `bytes` to the file `relative` to the folder, making the folders
    // above it: name lists, settings files, whatever the test reads.
    void WriteFileIn(const std::filesystem::path& relative, std::string_view bytes) const;

    static void WriteFile(const std::filesystem::path& path, std::string_view bytes);
    static std::string ReadFile(const std::filesystem::path& path);

private:
    std::filesystem::path folder_;
};

} // namespace tamsel::test
