// What Windows puts in a writer's or reader's way: read-only files, folders
// at a file's name, reparse points, files another program holds open, paths
// past the old 260-character limit and user folders with non-ASCII names.
// The files keep what they held, nothing is written through a link, and
// the message names the file and the reason.
#include "core/atomic_file.h"
#include "core/category_files.h"
#include "core/favourites_file.h"
#include "core/file_system.h"
#include "core/private_folder.h"
#include "core/system_support_windows.h"
#include "core/text_file.h"
#include "core/utf8_path.h"

#include <gtest/gtest.h>

#include <aclapi.h>
#include <sddl.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tamsel {
namespace {

namespace fs = std::filesystem;

// Removes a folder and all in it, read-only files and paths past the old
// limit too, which std::filesystem does not reach here.
void RemoveTree(const std::wstring& folder)
{
    WIN32_FIND_DATAW entry{};
    const HANDLE search = ::FindFirstFileW((folder + L"\\*").c_str(), &entry);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = entry.cFileName;
            if (name == L"." || name == L"..")
                continue;
            const std::wstring path = folder + L"\\" + name;
            ::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            const bool isFolder = (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
                                  !(entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT);
            if (isFolder)
                RemoveTree(path);
            else if (!::DeleteFileW(path.c_str()))
                ::RemoveDirectoryW(path.c_str()); // a link to a folder
        } while (::FindNextFileW(search, &entry));
        ::FindClose(search);
    }
    ::RemoveDirectoryW(folder.c_str());
}

bool RunsUnderWine()
{
    return ::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

class WindowsFiles : public testing::Test {
protected:
    void SetUp() override
    {
        folder_ = fs::temp_directory_path() / ("tamsel-windows-" + std::to_string(::GetCurrentProcessId()) + "-" +
                                               testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override
    {
        std::wstring root = fs::absolute(folder_).native();
        std::ranges::replace(root, L'/', L'\\');
        RemoveTree(L"\\\\?\\" + root);
    }

    std::string PathOf(const fs::path& name) const { return Utf8FromPath(folder_ / name); }

    static void Write(const std::string& path, std::string_view bytes)
    {
        std::ofstream(PathFromUtf8(path), std::ios::binary) << bytes;
    }

    static std::string Read(const std::string& path)
    {
        std::ostringstream bytes;
        bytes << std::ifstream(PathFromUtf8(path), std::ios::binary).rdbuf();
        return bytes.str();
    }

    // Only the target itself: no temporary file may be left beside it.
    std::vector<std::string> FolderEntries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_))
            names.push_back(Utf8FromPath(entry.path().filename()));
        std::ranges::sort(names);
        return names;
    }

    fs::path folder_;
};

TEST_F(WindowsFiles, ReadOnlyFileKeepsWhatItHeld)
{
    const std::string path = PathOf("Favourites.txt");
    Write(path, "old");
    ASSERT_TRUE(::SetFileAttributesW(PathFromUtf8(path).c_str(), FILE_ATTRIBUTE_READONLY));

    const FileError error = WriteFileAtomically(path, "new");

    ASSERT_TRUE(error);
    EXPECT_NE(error->find("\"" + path + "\""), std::string::npos) << *error;
    EXPECT_EQ(Read(path), "old");
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"Favourites.txt"});
}

TEST_F(WindowsFiles, FolderAtTheNameIsNeitherReadNorReplaced)
{
    const std::string path = PathOf("Generated Names.txt");
    fs::create_directory(PathFromUtf8(path));

    const FileError written = WriteFileAtomically(path, "new");
    const FileContent read = ReadWholeFile(path, 1000);

    EXPECT_EQ(written, CannotCreateFile(path, kNotAnOrdinaryFile));
    EXPECT_EQ(read.Error, "Cannot open file \"" + path + "\". " + std::string(kNotAnOrdinaryFile));
    EXPECT_TRUE(fs::is_directory(PathFromUtf8(path)));
}

// Makes a folder whose access list lets `sddl` say who may change it.
void MakeFolderWithAccess(const std::string& path, const wchar_t* sddl)
{
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    ASSERT_TRUE(::ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl, SDDL_REVISION_1, &descriptor, nullptr));
    SECURITY_ATTRIBUTES attributes{sizeof attributes, descriptor, FALSE};
    const BOOL made = ::CreateDirectoryW(PathFromUtf8(path).c_str(), &attributes);
    ::LocalFree(descriptor);
    ASSERT_TRUE(made);
}

bool IsReparsePoint(const std::string& path)
{
    const DWORD attributes = ::GetFileAttributesW(PathFromUtf8(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

// Whether a link now stands at `path`. Wine's CreateSymbolicLinkW reports
// success and makes nothing: the entry itself is looked at.
bool MakeLink(const std::string& path, const std::string& target)
{
    return ::CreateSymbolicLinkW(PathFromUtf8(path).c_str(), PathFromUtf8(target).c_str(),
                                 SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) &&
           IsReparsePoint(path);
}

// A symbolic link is the reparse point an ordinary user can make. In a
// folder everyone may change, the writer replaces the link itself and the
// file it named stays as it was.
TEST_F(WindowsFiles, ReparsePointInSharedFolderIsReplacedNeverWrittenThrough)
{
    const std::string elsewhere = PathOf("elsewhere.txt");
    const std::string shared = PathOf("shared");
    MakeFolderWithAccess(shared, L"D:P(A;OICI;FA;;;WD)"); // everyone: full access
    const std::string path = shared + "\\Favourites.txt";
    Write(elsewhere, "someone else's");
    if (!MakeLink(path, elsewhere))
        GTEST_SKIP() << "this system made no link: " << os::SystemMessage(::GetLastError());

    ASSERT_EQ(WriteFileAtomically(path, "new"), std::nullopt);

    EXPECT_EQ(Read(elsewhere), "someone else's");
    EXPECT_EQ(Read(path), "new");
    EXPECT_FALSE(IsReparsePoint(path));
}

// In a folder only this user may change, a link is the user's own (into a
// synced folder, say): the file it leads to is replaced and the link stays.
TEST_F(WindowsFiles, ReparsePointInOwnFolderIsFollowed)
{
    const std::string elsewhere = PathOf("elsewhere.txt");
    const std::string own = PathOf("own");
    ASSERT_EQ(os::MakeOwnFolder(own).Error, std::nullopt);
    const std::string path = own + "\\Favourites.txt";
    Write(elsewhere, "old");
    if (!MakeLink(path, elsewhere))
        GTEST_SKIP() << "this system made no link: " << os::SystemMessage(::GetLastError());
    ASSERT_TRUE(os::IsOwnFolder(own));

    ASSERT_EQ(WriteFileAtomically(path, "new"), std::nullopt);

    EXPECT_EQ(Read(elsewhere), "new");
    EXPECT_TRUE(IsReparsePoint(path));
}

TEST_F(WindowsFiles, ReparsePointAtThePrivateFolderIsRefused)
{
    const std::string elsewhere = PathOf("elsewhere");
    const std::string path = PathOf("tamsel-scratch");
    fs::create_directory(PathFromUtf8(elsewhere));
    if (!::CreateSymbolicLinkW(PathFromUtf8(path).c_str(), PathFromUtf8(elsewhere).c_str(),
                               SYMBOLIC_LINK_FLAG_DIRECTORY | SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) ||
        !IsReparsePoint(path))
        GTEST_SKIP() << "this system made no link: " << os::SystemMessage(::GetLastError());

    EXPECT_EQ(MakePrivateFolder(path), "Cannot create folder \"" + path + "\". " + std::string(kNotAPrivateFolder));
}

// Another program holds the file open without letting it be deleted or
// renamed, as an editor or a virus scanner may: the replacement fails and
// says so, and the file is left whole.
class HeldOpenByAnotherProgram {
public:
    explicit HeldOpenByAnotherProgram(const std::string& path)
    {
        SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
        const HANDLE file = ::CreateFileW(PathFromUtf8(path).c_str(), GENERIC_READ, FILE_SHARE_READ, &inherited,
                                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        HANDLE input = nullptr;
        if (file == INVALID_HANDLE_VALUE || !::CreatePipe(&input, &input_, &inherited, 0))
            return;
        ::SetHandleInformation(input_, HANDLE_FLAG_INHERIT, 0);
        // cmd waits on its input until the pipe is closed, holding the
        // inherited file handle all the while.
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = input;
        startup.hStdOutput = startup.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
        std::wstring command = L"cmd.exe /q /k";
        started_ = ::CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr, nullptr,
                                    &startup, &process_);
        ::CloseHandle(input);
        ::CloseHandle(file); // only the other program holds it now
    }
    ~HeldOpenByAnotherProgram()
    {
        ::CloseHandle(input_);
        if (!started_)
            return;
        if (::WaitForSingleObject(process_.hProcess, 10000) != WAIT_OBJECT_0)
            ::TerminateProcess(process_.hProcess, 1);
        ::CloseHandle(process_.hProcess);
        ::CloseHandle(process_.hThread);
    }
    bool Started() const { return started_; }

private:
    HANDLE input_ = nullptr;
    PROCESS_INFORMATION process_{};
    bool started_ = false;
};

TEST_F(WindowsFiles, FileHeldOpenByAnotherProgramIsLeftWhole)
{
    const std::string path = PathOf("Favourites.txt");
    Write(path, "old");
    const HeldOpenByAnotherProgram holder(path);
    ASSERT_TRUE(holder.Started());

    const FileError error = WriteFileAtomically(path, "new");

    ASSERT_TRUE(error);
    // Refused before or at the replacement, the message names the file.
    EXPECT_NE(error->find(" file \"" + path + "\". "), std::string::npos) << *error;
    EXPECT_EQ(Read(path), "old");
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"Favourites.txt"});
    // Reading shares what the holder allows: the file is still readable.
    EXPECT_EQ(ReadWholeFile(path, 1000).Bytes, "old");
}

// Every step of writing and reading takes the long form of a path.
TEST_F(WindowsFiles, PathPastTheOldLimitIsWrittenAndRead)
{
    fs::path deep = folder_;
    while (deep.native().size() < 300)
        deep /= std::wstring(40, L'd');
    const std::string folder = Utf8FromPath(deep);
    ASSERT_GT(folder.size(), 260u);
    ASSERT_EQ(MakePrivateFolder(Utf8FromPath(folder_ / std::wstring(40, L'd'))), std::nullopt);
    fs::create_directories(deep);
    const std::string path = folder + "\\Favourites.txt";

    ASSERT_EQ(WriteFileAtomically(path, "Anna\r\n"), std::nullopt);
    EXPECT_EQ(ReadWholeFile(path, 1000).Bytes, "Anna\r\n");
    ASSERT_EQ(WriteFileAtomically(path, "Bert\r\n"), std::nullopt);
    EXPECT_EQ(ReadWholeFile(path, 1000).Bytes, "Bert\r\n");
    ASSERT_EQ(MakePrivateFolder(folder + "\\scratch"), std::nullopt);
}

// A user named "Zoë Ångström" keeps the program's files under that name.
TEST_F(WindowsFiles, NonAsciiUserFolderHoldsTheUsersFiles)
{
    const std::string user = PathOf(PathFromUtf8("Zoë Ångström 日本"));
    // The data folder is there, as a real one always is; the program's own
    // folders below it are made.
    fs::create_directories(PathFromUtf8(user));
    const FavouritesPlace place = FavouritesPlaceIn(user, "");
    const std::string& favourites = place.Path;
    FavouriteNames names;
    names.Add("Anna");

    ASSERT_EQ(SaveFavourites(place, names), std::nullopt);
    FavouriteNames loaded;
    ASSERT_EQ(LoadFavourites(favourites, loaded), std::nullopt);
    EXPECT_EQ(loaded.ToBytes(), names.ToBytes());

    const std::string lists = user + "\\Name";
    fs::create_directories(PathFromUtf8(lists));
    Write(lists + "\\Élodie.txt", "Ann\r\n");
    const std::vector<CategoryFile> files = ListFiles(lists, "*.txt");
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files.front().Name, "Élodie");
    EXPECT_EQ(ReadWholeFile(NameList{lists, files.front()}.Path(), 100).Bytes, "Ann\r\n");
    ASSERT_EQ(MakePrivateFolder(user + "\\tamsel-scratch"), std::nullopt);
}

// The scratch folder's access list names this user alone, and nothing is
// inherited from the folder above.
TEST_F(WindowsFiles, PrivateFolderIsClosedToEveryoneElse)
{
    if (RunsUnderWine())
        GTEST_SKIP() << "Wine keeps no access lists of files: it answers from the POSIX permissions";
    const std::string path = PathOf("tamsel-scratch");
    ASSERT_EQ(MakePrivateFolder(path), std::nullopt);

    PACL list = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    ASSERT_EQ(::GetNamedSecurityInfoW(PathFromUtf8(path).c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                                      nullptr, &list, nullptr, &descriptor),
              ERROR_SUCCESS);
    ASSERT_NE(list, nullptr);
    std::vector<std::wstring> granted;
    for (DWORD i = 0; i < list->AceCount; ++i) {
        void* entry = nullptr;
        ASSERT_TRUE(::GetAce(list, i, &entry));
        const auto* allowed = static_cast<ACCESS_ALLOWED_ACE*>(entry);
        ASSERT_EQ(allowed->Header.AceType, ACCESS_ALLOWED_ACE_TYPE);
        wchar_t* sid = nullptr;
        ASSERT_TRUE(::ConvertSidToStringSidW(const_cast<DWORD*>(&allowed->SidStart), &sid));
        granted.emplace_back(sid);
        ::LocalFree(sid);
    }
    ::LocalFree(descriptor);
    EXPECT_EQ(granted, std::vector<std::wstring>{os::CurrentUserSid()});
}

} // namespace
} // namespace tamsel
