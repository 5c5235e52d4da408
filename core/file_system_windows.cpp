#include "core/file_system.h"

#include "core/system_support_windows.h"

#include <algorithm>
#include <utility>

#include <windows.h>

namespace tamsel::os {
namespace {

HANDLE Handle(std::intptr_t handle)
{
    return reinterpret_cast<HANDLE>(handle);
}

Failure Reason(DWORD error)
{
    return SystemMessage(error);
}

Failure LastReason()
{
    return Reason(::GetLastError());
}

OpenedFile Failed(DWORD error)
{
    OpenedFile opened;
    opened.Error = Reason(error);
    return opened;
}

// Every file is opened sharing everything, as a POSIX program would see it:
// another program holding it open neither stops nor is stopped by us.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

} // namespace

EntryStatus InspectEntry(const std::string& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!::GetFileAttributesExW(WidePath(path).c_str(), GetFileExInfoStandard, &data))
        return {};
    const DWORD attributes = data.dwFileAttributes;
    const unsigned permissions = (attributes & FILE_ATTRIBUTE_READONLY) ? 0444 : 0666;
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT)
        return {EntryKind::Link, permissions};
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return {EntryKind::Folder, permissions};
    if (attributes & FILE_ATTRIBUTE_DEVICE)
        return {EntryKind::Other, permissions};
    return {EntryKind::OrdinaryFile, permissions};
}

bool IsMissing(const std::string& path)
{
    if (::GetFileAttributesW(WidePath(path).c_str()) != INVALID_FILE_ATTRIBUTES)
        return false;
    const DWORD error = ::GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

SystemFile::~SystemFile()
{
    if (IsOpen())
        ::CloseHandle(Handle(handle_));
}

Failure SystemFile::WriteAll(std::string_view bytes)
{
    while (!bytes.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        if (!::WriteFile(Handle(handle_), bytes.data(), chunk, &written, nullptr))
            return LastReason();
        bytes.remove_prefix(written);
    }
    return std::nullopt;
}

Failure SystemFile::ReadToEnd(std::size_t limit, std::string& bytes, bool& tooLarge)
{
    char chunk[65536];
    for (;;) {
        DWORD got = 0;
        if (!::ReadFile(Handle(handle_), chunk, sizeof chunk, &got, nullptr))
            return LastReason();
        if (got == 0)
            return std::nullopt;
        tooLarge = bytes.size() + got > limit;
        if (tooLarge)
            return std::nullopt;
        bytes.append(chunk, got);
    }
}

Failure SystemFile::FlushToDisk()
{
    return ::FlushFileBuffers(Handle(handle_)) ? Failure() : LastReason();
}

Failure SystemFile::SetPermissions(unsigned permissions)
{
    FILE_BASIC_INFO info{};
    if (!::GetFileInformationByHandleEx(Handle(handle_), FileBasicInfo, &info, sizeof info))
        return LastReason();
    if (permissions & 0200)
        info.FileAttributes &= ~DWORD{FILE_ATTRIBUTE_READONLY};
    else
        info.FileAttributes |= FILE_ATTRIBUTE_READONLY;
    if (info.FileAttributes == 0)
        info.FileAttributes = FILE_ATTRIBUTE_NORMAL;
    return ::SetFileInformationByHandle(Handle(handle_), FileBasicInfo, &info, sizeof info) ? Failure() : LastReason();
}

Failure SystemFile::Close()
{
    return ::CloseHandle(Handle(std::exchange(handle_, kClosed))) ? Failure() : LastReason();
}

OpenedFile CreateNewFile(const std::string& path, unsigned permissions)
{
    // CREATE_NEW fails on any name that is taken, a link or a junction too;
    // the file is made writable and gets the read-only flag, if asked for,
    // only once it is filled (SetPermissions).
    (void)permissions;
    const HANDLE file = ::CreateFileW(WidePath(path).c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, kShareAll, nullptr,
                                      CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        OpenedFile opened = Failed(error);
        opened.AlreadyExists = error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS;
        return opened;
    }
    OpenedFile opened;
    opened.File = SystemFile(reinterpret_cast<std::intptr_t>(file));
    return opened;
}

OpenedFile OpenForReading(const std::string& path)
{
    // Opening a named pipe or a device does not wait on Windows; what was
    // opened is then judged by its type.
    const HANDLE file = ::CreateFileW(WidePath(path).c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        // A folder cannot be opened as a file; say what it is, not "access denied".
        if (error == ERROR_ACCESS_DENIED && InspectEntry(path).Kind == EntryKind::Folder) {
            OpenedFile opened;
            opened.NotOrdinary = true;
            return opened;
        }
        return Failed(error);
    }
    OpenedFile opened;
    opened.File = SystemFile(reinterpret_cast<std::intptr_t>(file));
    BY_HANDLE_FILE_INFORMATION info{};
    if (::GetFileType(file) != FILE_TYPE_DISK || !::GetFileInformationByHandle(file, &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        opened.NotOrdinary = true;
        return opened;
    }
    opened.Size = (std::uint64_t(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    return opened;
}

Failure ReplaceEntry(const std::string& from, const std::string& to)
{
    // MoveFileExW replaces a link or junction at `to` rather than its target,
    // and with MOVEFILE_WRITE_THROUGH returns once the move is on the disk.
    // Windows refuses to replace a read-only file; said here, so that every
    // Windows, and Wine, answers alike.
    if (InspectEntry(to).Permissions == 0444)
        return Reason(ERROR_ACCESS_DENIED);
    const DWORD flags = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;
    return ::MoveFileExW(WidePath(from).c_str(), WidePath(to).c_str(), flags) ? Failure() : LastReason();
}

void RemoveFile(const std::string& path)
{
    // Windows does not delete a read-only file.
    const std::wstring wide = WidePath(path);
    ::SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_NORMAL);
    ::DeleteFileW(wide.c_str());
}

MadeFolder MakeOwnFolder(const std::string& path)
{
    const std::wstring folder = WidePath(path);
    OwnerOnlySecurity security;
    if (!security.IsValid())
        return {LastReason(), false};
    if (::CreateDirectoryW(folder.c_str(), security.Attributes()))
        return {};
    const DWORD error = ::GetLastError();
    // A drive ("C:") or a share root reports access denied rather than that
    // it exists.
    if (error == ERROR_ALREADY_EXISTS || ::GetFileAttributesW(folder.c_str()) != INVALID_FILE_ATTRIBUTES)
        return {std::nullopt, true};
    return {Reason(error), false};
}

bool MayCreateFilesIn(const std::string& folder)
{
    // Windows answers "may I" only through access lists that a try settles
    // best: a file is made and removed again.
    const std::string base = folder.empty() ? std::string(".") : folder;
    if (InspectEntry(base).Kind != EntryKind::Folder)
        return false;
    const std::string separator = IsSeparator(base.back()) ? "" : "\\";
    const std::string probe = base + separator + ".tamsel-probe-" + std::to_string(ProcessNumber()) + ".part";
    const HANDLE file = ::CreateFileW(WidePath(probe).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return ::GetLastError() == ERROR_FILE_EXISTS;
    ::CloseHandle(file);
    return true;
}

bool MayWriteFile(const std::string& path)
{
    const EntryStatus entry = InspectEntry(path);
    if (entry.Kind == EntryKind::Missing)
        return false;
    if (!(entry.Permissions & 0200))
        return false;
    const HANDLE file = ::CreateFileW(WidePath(path).c_str(), GENERIC_WRITE, kShareAll, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    ::CloseHandle(file);
    return true;
}

unsigned long ProcessNumber()
{
    return ::GetCurrentProcessId();
}

bool IsSeparator(char c)
{
    return c == '\\' || c == '/';
}

} // namespace tamsel::os
