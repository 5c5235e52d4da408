#pragma once

#include <QString>

namespace tamsel::test {

// Whether this process runs as root, which passes every permission check.
bool RunsAsRoot();

struct ChildRun {
    bool Passed = false;
    QString Output; // what the child printed, to show when it failed
};

// Runs one test function of this test program, for one data row, again in a
// child process as the ordinary user nobody, with a home and a temporary
// folder of its own. Tests of what a user without a permission sees use it
// when they run as root, which never sees it.
ChildRun RunAsOrdinaryUser(const QString& testFunction, const QString& dataTag = {});

} // namespace tamsel::test
