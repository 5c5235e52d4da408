/*
 * Runs the lookup program once per row as a child process and compares its exit code, its standard
 * output and its exact error text with the table. CallOf turns a row into a LookupCall and creates
 * the files it needs in the scratch folder. Prepare carries that call over to the QProcess, which
 * must happen before the start. Whatever a row locks is unlocked again before the scratch folder
 * is removed.
 */
#include "matrix_helpers.h"
#include "matrix_test.h"
#include "reachable_copy.h"
#include "user_switch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <grp.h>
#include <unistd.h>

using namespace tamsel::matrix;

namespace {

enum class Output { Captured, FullDisk, Closed };

// How a row's command runs: the arguments as the shell would pass them, and
// what the shell text around them does.
struct LookupCall {
    QStringList arguments;
    Output output = Output::Captured;
    bool asNobody = false; // root reads every folder: the row needs an ordinary user
    QString folder;        // what <folder> stands for
    QString home = {};     // HOME for the run, without XDG_DATA_HOME; empty: as the test's
};

// A folder nobody may pass through, in a scratch folder everybody may.
QString LockedFolder(const QString& scratch)
{
    const QString folder = scratch + "/locked";
    QDir().mkdir(folder);
    // The list goes in while the folder is still open; without permissions even an ordinary owner
    // could not add it.
    WriteBytes(folder + "/Solo.txt", "Ingrid\r\n");
    QFile::setPermissions(folder, {});
    return folder;
}

QStringList FolderArguments(const QString& folder)
{
    return {"generate", "--folder", folder, "--category", "Solo"};
}

LookupCall CallOf(const BadInput& row, const QString& scratch)
{
    switch (row.id) {
    case Case::LookupControlBytes:
        return {{"search", "--x\x1b]0;X\a"}, Output::Captured, false, {}};
    case Case::LookupC1ControlBytes:
        // The literal is split because a hex escape takes in every hex digit after it: unsplit,
        // the 3 and 1 would join \x9b. The bytes C2 9B are U+009B in UTF-8.
        return {{"search", QString::fromUtf8("--x\xc2\x9b"
                                             "31m")},
                Output::Captured,
                false,
                {}};
    case Case::LookupHomeMissing: {
        // Neither folder of this path is created, so the test can tell afterwards whether the
        // program made one.
        const QString home = scratch + "/nonexistent/x";
        return {{"favourites", "add", "Q"}, Output::Captured, false, home, home};
    }
    case Case::PopularityControlBytes:
        return {{"popularity", "Zz\x1b]0;X\a"}, Output::Captured, false, {}};
    case Case::LookupOutputToFullDisk:
        return {{"search", "a"}, Output::FullDisk, false, {}};
    case Case::LookupOutputClosed:
        return {{"search", "a"}, Output::Closed, false, {}};
    case Case::LookupFolderWithoutReadPermission: {
        const QString folder = LockedFolder(scratch);
        return {FolderArguments(folder), Output::Captured, true, folder};
    }
    case Case::LookupFolderIsAFile:
        WriteBytes(scratch + "/plain", "not a folder");
        return {FolderArguments(scratch + "/plain"), Output::Captured, false, scratch + "/plain"};
    case Case::LookupFolderLinkLoop:
        // The link points to itself, so resolving it never arrives at a file or folder.
        QFile::link(scratch + "/loop", scratch + "/loop");
        return {FolderArguments(scratch + "/loop"), Output::Captured, false, scratch + "/loop"};
    default:
        // The first word of the input is the program's name and is dropped; the rest become the
        // arguments.
        return {QProcess::splitCommand(row.input).mid(1), Output::Captured, false, {}};
    }
}

void Prepare(QProcess& lookup, const LookupCall& call)
{
    if (!call.home.isEmpty()) {
        // An environment set on a QProcess replaces the inherited one as a whole, so it starts
        // from a copy of the test's own. XDG_DATA_HOME goes because it would take precedence over
        // HOME.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", call.home);
        environment.remove("XDG_DATA_HOME");
        lookup.setProcessEnvironment(environment);
    }
    // Writes to /dev/full fail as on a disk without space.
    if (call.output == Output::FullDisk)
        lookup.setStandardOutputFile("/dev/full");
    const bool closeOutput = call.output == Output::Closed;
    const bool dropRoot = call.asNobody && geteuid() == 0;
    // The ids are fetched here and copied into the modifier, which runs in the child between fork
    // and exec, where only async-signal-safe calls are allowed.
    const tamsel::test::UserIds nobody = tamsel::test::OrdinaryUser();
    lookup.setChildProcessModifier([closeOutput, dropRoot, nobody] {
        if (closeOutput)
            ::close(STDOUT_FILENO);
        // Should the switch fail, the child ends with 127. The row expects 1 or 2 and so fails,
        // instead of running as root.
        if (dropRoot && !tamsel::test::SwitchToUser(nobody))
            _exit(127);
    });
}

} // namespace

void BadInputMatrixTest::lookupArguments_data()
{
    AddRowsOf(Group::LookupArguments);
}

// The row's input is the command line as a user would type it.
void BadInputMatrixTest::lookupArguments()
{
    QFETCH(Case, id);
    const BadInput& row = RowOf(id);
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    // QTemporaryDir makes a folder that only its owner may enter. Nobody must be able to pass
    // through it, or the run would fail here and not at the locked folder.
    QFile::setPermissions(scratch.path(), QFile::permissions(scratch.path()) | QFile::ExeOther | QFile::ExeGroup);
    const LookupCall call = CallOf(row, scratch.path());
    // Declared after the scratch folder, the guard runs before that folder is deleted, also when a
    // check fails and returns early.
    const auto unlock = qScopeGuard([&call] {
        if (!call.folder.isEmpty())
            QFile::setPermissions(call.folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    QProcess lookup;
    Prepare(lookup, call);
    // Run as nobody, the program is a copy that user can reach.
    const std::string program =
        call.asNobody && geteuid() == 0 ? tamsel::test::ReachableCopyOf(TAMSEL_LOOKUP) : TAMSEL_LOOKUP;
    lookup.start(QFile::decodeName(program.c_str()), call.arguments);

    QVERIFY2(lookup.waitForFinished(60'000), "tamsel-lookup did not end"); // a guard only

    // A crash is told apart first, since the exit code means nothing after one.
    QCOMPARE(lookup.exitStatus(), QProcess::NormalExit);
    QCOMPARE(lookup.exitCode(), row.shown == Shown::Failure ? 1 : 2);
    QCOMPARE(lookup.readAllStandardOutput(), QByteArray());
    QString expected = row.message;
    expected.replace("<folder>", call.folder);
    QCOMPARE(QString::fromUtf8(lookup.readAllStandardError()), expected + '\n');
    if (!call.home.isEmpty())
        QVERIFY2(!QFileInfo::exists(scratch.filePath("nonexistent")), "a folder was made");
}
