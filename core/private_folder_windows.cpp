#include "core/private_folder.h"

#include "core/system_support_windows.h"

#include <aclapi.h>
#include <sddl.h>

namespace tamsel {
namespace {

std::string CannotCreateFolder(const std::string& path, std::string_view reason)
{
    return "Cannot create folder \"" + path + "\". " + std::string(reason);
}

class FolderHandle {
public:
    explicit FolderHandle(HANDLE handle) : handle_(handle) {}
    ~FolderHandle()
    {
        if (IsOpen())
            ::CloseHandle(handle_);
    }
    FolderHandle(const FolderHandle&) = delete;
    FolderHandle& operator=(const FolderHandle&) = delete;
    bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return handle_; }

private:
    HANDLE handle_;
};

// The entry itself is opened, a reparse point (a link or a junction) too,
// never what it points to; the access asked for lets its owner and its
// access list be read and the list be replaced.
FolderHandle OpenEntry(const std::wstring& path)
{
    return FolderHandle(::CreateFileW(path.c_str(), READ_CONTROL | WRITE_DAC | FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
}

bool IsPlainFolder(HANDLE folder)
{
    BY_HANDLE_FILE_INFORMATION info{};
    return ::GetFileInformationByHandle(folder, &info) && (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
           !(info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

bool IsOwnedByThisUser(HANDLE folder)
{
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (::GetSecurityInfo(folder, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr, nullptr, nullptr,
                          &descriptor) != ERROR_SUCCESS)
        return false;
    wchar_t* text = nullptr;
    bool ours = false;
    if (::ConvertSidToStringSidW(owner, &text)) {
        ours = os::CurrentUserSid() == text;
        ::LocalFree(text);
    }
    ::LocalFree(descriptor);
    return ours;
}

// Whatever others could reach before, only this user can now.
DWORD RestrictToOwner(HANDLE folder, os::OwnerOnlySecurity& security)
{
    BOOL present = FALSE;
    BOOL defaulted = FALSE;
    PACL list = nullptr;
    if (!::GetSecurityDescriptorDacl(security.Descriptor(), &present, &list, &defaulted))
        return ::GetLastError();
    return ::SetSecurityInfo(folder, SE_FILE_OBJECT, DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION,
                             nullptr, nullptr, list, nullptr);
}

} // namespace

FileError MakePrivateFolder(const std::string& path)
{
    const std::wstring wide = os::WidePath(path);
    os::OwnerOnlySecurity security;
    if (!security.IsValid())
        return CannotCreateFolder(path, os::SystemMessage(::GetLastError()));
    if (!::CreateDirectoryW(wide.c_str(), security.Attributes()) && ::GetLastError() != ERROR_ALREADY_EXISTS)
        return CannotCreateFolder(path, os::SystemMessage(::GetLastError()));
    // A reparse point is refused by its name first, as not every system
    // opens the point itself; then, whether made just now or found, the
    // folder is judged by what is open, so nothing can be swapped in between
    // the check and the change.
    const DWORD attributes = ::GetFileAttributesW(wide.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return CannotCreateFolder(path, kNotAPrivateFolder);
    const FolderHandle folder = OpenEntry(wide);
    if (!folder.IsOpen())
        return CannotCreateFolder(path, os::SystemMessage(::GetLastError()));
    if (!IsPlainFolder(folder.Get()) || !IsOwnedByThisUser(folder.Get()))
        return CannotCreateFolder(path, kNotAPrivateFolder);
    if (const DWORD error = RestrictToOwner(folder.Get(), security))
        return CannotCreateFolder(path, os::SystemMessage(error));
    return std::nullopt;
}

} // namespace tamsel
