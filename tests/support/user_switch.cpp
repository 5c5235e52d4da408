/*
 * Looks an account up once and can turn a root process into it.
 */
#include "user_switch.h"

#include <stdexcept>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace tamsel::test {

UserIds OrdinaryUser()
{
    static const UserIds nobody = [] {
        const passwd* entry = ::getpwnam("nobody");
        if (entry == nullptr)
            throw std::runtime_error("no user \"nobody\" in the user database");
        return UserIds{entry->pw_uid, entry->pw_gid};
    }();
    return nobody;
}

bool SwitchToUser(const UserIds& ids) noexcept
{
    // The user goes last: once root is given up, the group calls would be refused.
    return ::setgroups(0, nullptr) == 0 && ::setgid(ids.group) == 0 && ::setuid(ids.user) == 0;
}

} // namespace tamsel::test
