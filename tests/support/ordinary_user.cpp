/*
 * Starts the running test program again under another user's ids and reports whether it passed,
 * with its output. The parent first prepares a home folder that user owns, an environment that
 * points into it and a copy of the program; the child then changes its ids between fork and exec.
 * The home folder is a local object, so it lasts until the run is over.
 */
#include "ordinary_user.h"
#include "user_switch.h"

#include "reachable_copy.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <grp.h>
#include <unistd.h>

namespace tamsel::test {
namespace {

constexpr int kLongestRunMs = 120000;

// A folder nobody owns and may write: the child's home and temporary folder.
bool HandToNobody(const QTemporaryDir& folder, const UserIds& nobody)
{
    return folder.isValid() && ::chown(QFile::encodeName(folder.path()).constData(), nobody.user, nobody.group) == 0;
}

QProcessEnvironment ChildEnvironment(const QString& home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home);
    environment.insert("TMPDIR", home);
    environment.insert("XDG_CONFIG_HOME", home + "/.config");
    environment.insert("XDG_CACHE_HOME", home + "/.cache");
    environment.insert("XDG_RUNTIME_DIR", home);
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    return environment;
}

} // namespace

bool RunsAsRoot()
{
    return ::geteuid() == 0;
}

ChildRun RunAsOrdinaryUser(const QString& testFunction, const QString& dataTag)
{
    const QTemporaryDir home;
    const UserIds nobody = OrdinaryUser();
    if (!HandToNobody(home, nobody))
        return {false, "cannot make a home folder for the user nobody"};
    QProcess child;
    child.setProcessEnvironment(ChildEnvironment(home.path()));
    child.setWorkingDirectory(home.path());
    child.setProcessChannelMode(QProcess::MergedChannels);
    // Runs between fork and exec: only calls that are safe there.
    child.setChildProcessModifier([nobody] {
        // Leaving here keeps the test from running with the parent's ids, and the non-zero code
        // makes the run count as not passed.
        if (!SwitchToUser(nobody))
            ::_exit(127);
    });
    // Qt Test selects a single data row by "function:tag"; the bare function name runs all its
    // rows.
    const QString selected = dataTag.isEmpty() ? testFunction : testFunction + ':' + dataTag;
    const std::string program =
        ReachableCopyOf(QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString());
    child.start(QFile::decodeName(program.c_str()), {selected});
    const bool finished = child.waitForFinished(kLongestRunMs);
    const QString output = QString::fromLocal8Bit(child.readAll());
    if (!finished) {
        // The second wait lets the killed child end before its home folder is removed on return.
        child.kill();
        child.waitForFinished();
        return {false, output + "\n(the child did not finish)"};
    }
    return {child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output};
}

} // namespace tamsel::test
