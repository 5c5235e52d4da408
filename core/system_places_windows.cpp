/*
 * Asks Windows for both folders in UTF-16 and hands them back as UTF-8, empty on failure.
 */
#include "core/system_places.h"

#include "core/system_support_windows.h"

#include <shlobj.h>

namespace tamsel::os {

std::string RunningProgramFolder()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return {};
        // A path that does not fit returns the buffer's full size, so only a smaller length is
        // whole; otherwise 260 characters grow to 520 and the call repeats.
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    const std::size_t separator = path.find_last_of(L"\\/");
    return separator == std::wstring::npos ? std::string() : Utf8FromWide(path.substr(0, separator));
}

std::string UserDataFolder()
{
    wchar_t* folder = nullptr;
    std::string result;
    // The flag yields the path even when the folder does not exist.
    if (SUCCEEDED(::SHGetKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_DONT_VERIFY, nullptr, &folder)))
        result = Utf8FromWide(folder);
    ::CoTaskMemFree(folder);
    return result;
}

} // namespace tamsel::os
