/*
 * Runs the update check dialog against a local server whose answers, or a temporary folder whose
 * state, should trip it. The row's answer is served, an INI file in the program folder points the
 * dialog at the server, and a click starts the check. Once the dialog says it is no longer
 * checking, the test compares the message boxes, the result and version labels and the state of
 * the buttons.
 */
#include "file_traps.h"
#include "loopback_server.h"
#include "matrix_helpers.h"
#include "matrix_test.h"
#include "platform/scratch_folder.h"
#include "ui/dialogs/update_check_dialog.h"
#include "ui/dialogs/update_check_dialog_names.h"
#include "ui/settings/program_settings.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <chrono>

namespace update_check_dialog_names = tamsel::ui::update_check_dialog_names;

using namespace tamsel::matrix;
using tamsel::platform::ScratchFolderName;
using tamsel::test::Answer;
using tamsel::test::LoopbackServer;

namespace {

const QByteArray kNewer = "[27]\r\nVersion=2016.01\r\nDLink=https://example.com/get\r\n";

QByteArray Garbage()
{
    QByteArray bytes;
    // 37 is odd, so 256 steps pass through all 256 byte values, starting 0, 37, 74. The 1024 bytes
    // repeat that round four times, the same in each run.
    for (int i = 0; i < 1024; ++i)
        bytes += static_cast<char>((i * 37) % 256);
    return bytes;
}

// What the server answers for the update file; a valid newer file unless the
// row is about the server.
Answer AnswerOf(Case id)
{
    switch (id) {
    case Case::UpdateGarbage:
        return {.Body = Garbage()};
    case Case::UpdateOversized:
        // Begins with the valid file and adds 65,536 semicolons, so the size is what is wrong and
        // not the start of the content.
        return {.Body = kNewer + QByteArray(64 * 1024, ';')};
    case Case::UpdateSilent:
        return {.Silent = true};
    case Case::UpdateRedirectToFtp:
        return {.Status = 302, .Location = "ftp://127.0.0.1/update.ini"};
    case Case::UpdateRedirectLoop:
        // Redirects to the very path that gave this answer, so following it leads back here
        // without end.
        return {.Status = 302, .Location = "/update.php"};
    case Case::UpdateNotFound:
        // The body is a valid newer file, so a check that overlooked the status would report an
        // update.
        return {.Status = 404, .Body = kNewer};
    case Case::UpdateTrickle:
        return {.Body = kNewer, .Trickles = true};
    case Case::UpdateWithByteOrderMark:
        return {.Body = "\xEF\xBB\xBF" + kNewer};
    case Case::UpdateVersionPastMachineWords:
        // This number is 2 to the power of 64, one more than a 64-bit unsigned integer holds.
        // LatestVersionOf expects all its digits back, so it must not wrap to 0 or be capped.
        return {.Body = "[27]\r\nVersion=18446744073709551616\r\nDLink=https://example.com/get\r\n"};
    default:
        return {.Body = kNewer};
    }
}

QString TemporaryFolderOf(Case id, const QTemporaryDir& temporary)
{
    if (id == Case::UpdateTemporaryMissing)
        return temporary.filePath("missing");
    if (id == Case::UpdateTemporaryThroughFile)
        return FolderInsideFile(temporary.path());
    if (id == Case::UpdateScratchFolderIsALink) {
        const QString elsewhere = temporary.filePath("elsewhere");
        // This function returns a path and has no way to report a failed row, so a link that
        // cannot be made ends the whole run.
        if (!QDir().mkdir(elsewhere) || !MakeLink(elsewhere, temporary.filePath(ScratchFolderName())))
            qFatal("cannot plant a link at the scratch folder");
    }
    return temporary.path();
}

// The program folder's "tamsel.ini" sends the first check to the server.
void PointUpdatesAt(const LoopbackServer& server, const QString& programFolder)
{
    QSettings ini(QDir(programFolder).filePath(tamsel::ui::ProgramSettings::overrideFileName()), QSettings::IniFormat);
    ini.setValue("Update/DefaultURL", server.Base() + "/update.php");
    // Writes the file to disk at once, before the test makes the settings and the dialog.
    ini.sync();
}

// The latest version the dialog shows after the row's check.
QString LatestVersionOf(Case id)
{
    switch (id) {
    case Case::UpdateWithByteOrderMark:
        return "2016.01";
    case Case::UpdateVersionPastMachineWords:
        return "18446744073709551616";
    default:
        return "-";
    }
}

QStringList DisabledButtons(const QWidget& dialog)
{
    QStringList disabled;
    // The names come back in this order, and an empty list means that all four can be clicked.
    for (const char* name : {update_check_dialog_names::kCheckButton, update_check_dialog_names::kServer1,
                             update_check_dialog_names::kServer2, update_check_dialog_names::kServer3}) {
        if (!Child<QWidget>(&dialog, name)->isEnabled())
            disabled << name;
    }
    return disabled;
}

} // namespace

void BadInputMatrixTest::updateCheck_data()
{
    AddRowsOf(Group::UpdateCheck);
}

void BadInputMatrixTest::updateCheck()
{
    QFETCH(Case, id);
    LoopbackServer server;
    server.Serve("/update.php", AnswerOf(id));
    QTemporaryDir program;
    QTemporaryDir temporary;
    PointUpdatesAt(server, program.path());
    tamsel::test::FakeDesktop fakes;
    fakes.folders.programFolder = program.path() + '/';
    fakes.folders.temporaryFolder = TemporaryFolderOf(id, temporary) + '/';
    const tamsel::ui::ProgramSettings settings(program.path());
    tamsel::ui::UpdateCheckDialog dialog(fakes.desktop, settings, 27);
    dialog.setCurrentVersion("2015.12");
    // Shorter limits let the silent and the trickling row end soon. They are set before the click
    // that starts the check.
    if (id == Case::UpdateSilent)
        dialog.setStallLimit(std::chrono::milliseconds(500));
    if (id == Case::UpdateTrickle)
        dialog.setTotalLimit(std::chrono::seconds(2));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Only a guard: should the check never end, closing the dialog ends it
    // without the box the row expects.
    QTimer::singleShot(std::chrono::minutes(1), &dialog, &tamsel::ui::UpdateCheckDialog::reject);

    QTest::mouseClick(Child<QPushButton>(&dialog, update_check_dialog_names::kCheckButton), Qt::LeftButton);
    // The wait of 90 seconds is longer than the one-minute guard, so a check that hangs is ended
    // by the guard first, and the box comparison below then shows the failure.
    QVERIFY(QTest::qWaitFor([&dialog] { return !dialog.isChecking(); }, 90000));

    QCOMPARE(BoxesShown(fakes.messageBoxes), BoxesExpected(RowOf(id), {}));
    // A row without a box is one where the check succeeds, so the row's own data picks the result
    // text.
    const bool found = RowOf(id).shown == Shown::Nothing;
    QCOMPARE(Child<QLabel>(&dialog, update_check_dialog_names::kResult)->text(),
             found ? "NEW Updates Available, Click here to Download!" : "Update Check failed!");
    QCOMPARE(Child<QLabel>(&dialog, update_check_dialog_names::kLatestVersion)->text(), LatestVersionOf(id));
    // Holds after failed checks too: the user must be able to try again or choose another server.
    QCOMPARE(DisabledButtons(dialog), QStringList());
    // The link led to this folder, so a file in it, hidden or not, would mean the update file was
    // written through the link.
    if (id == Case::UpdateScratchFolderIsALink)
        QVERIFY(QDir(temporary.filePath("elsewhere")).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}
