#pragma once

#include <string>

namespace tamsel::test {

// A copy of the program file `program` in a folder every user may enter,
// made once per test process and removed when it ends. A test that runs a
// program as an ordinary user runs this copy: the build tree may lie in a
// folder only root can enter (a clone in root's home, or in a folder that
// mktemp -d made).
std::string ReachableCopyOf(const std::string& program);

} // namespace tamsel::test
