#include "core/file_system.h"

#include "core/system_support_windows.h"

#include <windows.h>

#include <aclapi.h>
#include <sddl.h>

namespace tamsel::os {
namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// What lets a holder add, remove or replace entries in a folder, or give
// itself that right.
constexpr DWORD kChangesFolder = FILE_ADD_FILE | FILE_ADD_SUBDIRECTORY | FILE_DELETE_CHILD | DELETE | WRITE_DAC |
                                 WRITE_OWNER | GENERIC_WRITE | GENERIC_ALL;

std::wstring SidText(PSID sid)
{
    wchar_t* text = nullptr;
    if (!::ConvertSidToStringSidW(sid, &text))
        return {};
    std::wstring result = text;
    ::LocalFree(text);
    return result;
}

// This user, the system itself and the administrators may change any
// folder of the user's anyway.
bool IsTrusted(const std::wstring& sid, const std::wstring& user)
{
    return sid == user || sid == L"S-1-5-18" || sid == L"S-1-5-32-544" || sid == L"S-1-3-4"; // owner rights
}

bool OnlyTrustedMayChange(const ACL* access, const std::wstring& user)
{
    if (access == nullptr)
        return false; // no list at all: everyone may do everything
    for (DWORD index = 0; index < access->AceCount; ++index) {
        void* entry = nullptr;
        if (!::GetAce(const_cast<ACL*>(access), index, &entry))
            return false;
        const auto* header = static_cast<const ACE_HEADER*>(entry);
        if (header->AceType != ACCESS_ALLOWED_ACE_TYPE || (header->AceFlags & INHERIT_ONLY_ACE) != 0)
            continue;
        auto* allowed = static_cast<ACCESS_ALLOWED_ACE*>(entry);
        if ((allowed->Mask & kChangesFolder) != 0 && !IsTrusted(SidText(&allowed->SidStart), user))
            return false;
    }
    return true;
}

std::string WithoutLongPrefix(std::string path)
{
    // "\\?\UNC\server\share" is "\\server\share": drop six characters
    // and turn the "C" into the second backslash.
    if (path.rfind("\\\\?\\UNC\\", 0) == 0) {
        path.erase(0, 6);
        path[0] = '\\';
        return path;
    }
    if (path.rfind("\\\\?\\", 0) == 0)
        return path.substr(4);
    return path;
}

} // namespace

Failure WhyNotWritable(const std::string& path)
{
    if (MayWriteFile(path))
        return std::nullopt;
    return SystemMessage(ERROR_ACCESS_DENIED);
}

void FlushFolderOf(const std::string&)
{
    // NTFS records a replace in its journal before MoveFileEx returns.
}

std::string LinkTarget(const std::string& path)
{
    if (InspectEntry(path).Kind != EntryKind::Link)
        return {};
    // Opened without FILE_FLAG_OPEN_REPARSE_POINT: the system follows the
    // link, and names the file it reached.
    const HANDLE file = ::CreateFileW(WidePath(path).c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return {};
    std::wstring target(MAX_PATH, L'\0');
    DWORD length = ::GetFinalPathNameByHandleW(file, target.data(), static_cast<DWORD>(target.size()), 0);
    if (length >= target.size()) {
        target.resize(length);
        length = ::GetFinalPathNameByHandleW(file, target.data(), static_cast<DWORD>(target.size()), 0);
    }
    ::CloseHandle(file);
    if (length == 0 || length >= target.size())
        return {};
    target.resize(length);
    return WithoutLongPrefix(Utf8FromWide(target));
}

bool IsOwnFolder(const std::string& folder)
{
    if (InspectEntry(folder).Kind != EntryKind::Folder)
        return false;
    const std::wstring user = CurrentUserSid();
    PSID owner = nullptr;
    PACL access = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (user.empty() || ::GetNamedSecurityInfoW(WidePath(folder).c_str(), SE_FILE_OBJECT,
                                                OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION, &owner, nullptr,
                                                &access, nullptr, &descriptor) != ERROR_SUCCESS)
        return false;
    const bool own = SidText(owner) == user && OnlyTrustedMayChange(access, user);
    ::LocalFree(descriptor);
    return own;
}

} // namespace tamsel::os
