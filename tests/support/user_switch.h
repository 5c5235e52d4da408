#pragma once

#include <sys/types.h>

namespace tamsel::test {

// The ids of a user account.
struct UserIds {
    uid_t user = 0;
    gid_t group = 0;
};

// The ordinary user the tests drop to when they run as root, who passes every
// permission check: "nobody", looked up in the user database by name. Call it
// before fork(): the lookup is not safe in a forked child.
UserIds OrdinaryUser();

// Makes this process `ids` alone: no supplementary groups, then the group,
// then the user. For a forked child before exec, so only calls that are safe
// there; false when any step failed.
bool SwitchToUser(const UserIds& ids) noexcept;

} // namespace tamsel::test
