#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <windows.h>

// What the Windows implementations of the core's system services share.
namespace tamsel::os {

// A UTF-8 path as Windows takes it: UTF-16, backslashes, and in the long
// form ("\\?\") when it would pass the old 260-character limit.
std::wstring WidePath(std::string_view path);

std::string Utf8FromWide(std::wstring_view text);

// The system's own words for an error code, without the line end.
std::string SystemMessage(DWORD error);

// Security attributes that give this user, and nobody else, full access,
// inherited by what is made inside.
class OwnerOnlySecurity {
public:
    OwnerOnlySecurity();
    ~OwnerOnlySecurity();
    OwnerOnlySecurity(const OwnerOnlySecurity&) = delete;
    OwnerOnlySecurity& operator=(const OwnerOnlySecurity&) = delete;

    bool IsValid() const { return descriptor_ != nullptr; }
    SECURITY_ATTRIBUTES* Attributes() { return &attributes_; }
    PSECURITY_DESCRIPTOR Descriptor() const { return descriptor_; }

private:
    PSECURITY_DESCRIPTOR descriptor_ = nullptr;
    SECURITY_ATTRIBUTES attributes_{};
};

// This process's user as a SID text ("S-1-5-21-..."); empty when unknown.
std::wstring CurrentUserSid();

} // namespace tamsel::os
