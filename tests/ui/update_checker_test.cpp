/*
 * Drives the update check dialog from click to result against three local HTTP servers and a faked
 * desktop, so the outcome depends on the answers a test sets up. Servers prepares the folders, the
 * settings and the fakes; Checker builds on it with the real settings object and a dialog on
 * screen. A test typically registers answers, clicks the check button, then reads the labels, the
 * recorded message boxes, the opened targets and the paths the servers were asked for. Answers and
 * timers have to be in place before ClickCheck, because it returns only when the check has ended.
 */
#include "fake_desktop.h"
#include "find_child.h"
#include "loopback_server.h"
#include "platform/scratch_folder.h"

#include "ui/colours.h"
#include "ui/dialogs/update_check_dialog.h"
#include "ui/dialogs/update_check_dialog_names.h"
#include "ui/dialogs/update_checker.h"
#include "ui/settings/program_settings.h"
#include "ui/widgets/click_label.h"
#include "ui/widgets/header_band.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <array>
#include <memory>

namespace update_check_dialog_names = tamsel::ui::update_check_dialog_names;

using namespace tamsel;
using Kind = test::FakeMessageBoxes::Kind;
using test::Answer;
using test::LoopbackServer;

namespace {

// The tests compare these texts whole, so wording, capitals and the two carriage returns have to
// match what the dialog shows. This one appears in a message box, while kFailed is the line inside
// the dialog.
const QString kCheckFailed = "Update Check failed!\r\rPlease check your Internet Connection or Choose another Server!";
const QString kNotConnected = "You're not Connected to Internet!";
const QString kNoUpdates = "NO Updates Available";
const QString kNewUpdates = "NEW Updates Available, Click here to Download!";
const QString kFailed = "Update Check failed!";
// Blue goes with "no updates", green with "new updates" and red with a failed check.
const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 128, 0);
const QColor kRed(255, 0, 0);

// The fields are status, body, redirect location, whether the length is announced, and a last flag
// that the tests of a running check set to true to get a server that keeps the download waiting.
Answer Ok(const QByteArray& body)
{
    return {200, body, {}, true, false};
}

Answer Redirect(const QByteArray& location)
{
    return {302, {}, location, true, false};
}

// Three local servers, the program folder with a "tamsel.ini" that points
// the update settings at them, a temporary folder and the faked desktop.
struct Servers {
    // As the base class of Checker this runs first, so the ini file is complete on disk before
    // ProgramSettings is built from the same folder.
    Servers()
    {
        QSettings ini(QDir(programFolder.path()).filePath(ui::ProgramSettings::overrideFileName()),
                      QSettings::IniFormat);
        // The keys count from 1 and the array from 0, so servers[0] becomes "Update/Server1" and
        // servers[2] becomes "Update/Server3".
        for (std::size_t i = 0; i < servers.size(); ++i)
            ini.setValue(QString("Update/Server%1").arg(i + 1), servers[i].Base());
        // The default address is on the third server although button 1 starts pressed, so a test
        // can tell the default address from the one button 1 stands for.
        ini.setValue("Update/DefaultURL", servers[2].Base() + "/update.php");
        // QSettings may hold values back in memory; this writes them out before anything else
        // reads the ini file.
        ini.sync();
        // Both faked folders end in a slash, which QTemporaryDir::path() does not supply.
        fake.folders.programFolder = programFolder.path() + "/";
        fake.folders.temporaryFolder = temporaryFolder.path() + "/";
        // The folder has to exist up front because one test puts an old update file into it before
        // the first check.
        QDir().mkpath(ScratchFolder());
    }

    // The place where the dialog saves the download; tests look here to see whether a file was
    // kept, removed or never written.
    QString UpdateFile() const { return QDir(ScratchFolder()).filePath("update.ini"); }
    QString ScratchFolder() const { return temporaryFolder.filePath(platform::ScratchFolderName()); }

    // Members are destroyed in reverse order, so the servers and the fakes are gone before the two
    // folders are deleted from disk.
    QTemporaryDir programFolder;
    QTemporaryDir temporaryFolder;
    std::array<LoopbackServer, 3> servers;
    test::FakeDesktop fake;
};

// Longer than any time limit a test sets, shorter than the test's own.
constexpr int kLongestCheckMs = 90000;

// A dialog as the opener leaves it, shown, with its servers.
struct Checker : Servers {
    // The 27 is the section the dialog looks up in the update file, so it has to agree with the
    // "[27]" that UpdateFile writes.
    Checker() : settings(programFolder.path()), dialog(fake.desktop, settings, 27)
    {
        dialog.setCurrentVersion("2015.12");
        dialog.show();
        // A QVERIFY here would only leave the constructor and let the test carry on with a hidden
        // dialog; qFatal stops the whole run.
        if (!QTest::qWaitForWindowExposed(&dialog))
            qFatal("the dialog is not shown");
    }

    template <typename Widget> Widget* Child(const char* name) { return test::Child<Widget>(&dialog, name); }

    // Clicks "Check for Update" and waits until the check has ended.
    void ClickCheck()
    {
        // The click itself has to start the check. If isChecking() were still false afterwards,
        // the wait below would end at once and the test would read the state from before the
        // check.
        QTest::mouseClick(Child<QPushButton>(update_check_dialog_names::kCheckButton), Qt::LeftButton);
        // qWaitFor keeps the event loop turning, which lets the transfer, the dialog's time limit
        // and the tests' single-shot timers proceed while this function blocks.
        if (!QTest::qWaitFor([this] { return !dialog.isChecking(); }, kLongestCheckMs))
            qFatal("the check did not end");
    }
    void ClickResult() { QTest::mouseClick(Child<ui::ClickLabel>(update_check_dialog_names::kResult), Qt::LeftButton); }
    QLabel* Result() { return Child<QLabel>(update_check_dialog_names::kResult); }
    QString Latest() { return Child<QLabel>(update_check_dialog_names::kLatestVersion)->text(); }
    // WindowText is the palette role a QLabel draws its text with.
    QColor ResultColour() { return Result()->palette().color(QPalette::WindowText); }

    // Lists the targets in the order they were opened, with repeats kept, so that opening the same
    // link twice shows as two entries.
    QStringList OpenedTargets() const
    {
        QStringList targets;
        for (const auto& opened : fake.shell.opened)
            targets << opened.Target;
        return targets;
    }

    QStringList ErrorBoxes() const { return fake.messageBoxes.TextsOf(Kind::Error); }
    // Has to stay the server that "Update/DefaultURL" names, since most tests never press a server
    // button and so ask this one.
    LoopbackServer& DefaultServer() { return servers[2]; }

    // The dialog is handed the settings, so they are declared first: built before it and destroyed
    // after it.
    ui::ProgramSettings settings;
    ui::UpdateCheckDialog dialog;
};

// UpdateFile("2016.01") gives "[27]", "Version=2016.01" and no DLink line at all, which is how the
// row without a link is made. Lines end in CR LF.
QByteArray UpdateFile(const QByteArray& version, const QByteArray& link = {})
{
    QByteArray text = "[27]\r\nVersion=" + version + "\r\n";
    if (!link.isEmpty())
        text += "DLink=" + link + "\r\n";
    return text;
}

// The same bytes on every run, so a failure can be repeated. As 37 is odd, the steps 0, 37, 74 and
// so on reach all 256 values, each four times in 1024 bytes.
QByteArray GarbageBytes()
{
    QByteArray bytes;
    for (int i = 0; i < 1024; ++i)
        bytes += static_cast<char>((i * 37) % 256);
    return bytes;
}

// A valid update file announcing a newer version, padded past 64 KiB, so
// that only the size limit makes it fail.
QByteArray OversizedUpdateFile()
{
    // The valid part is 54 bytes long, so the whole comes to 65590 bytes against a limit of 65536.
    return UpdateFile("2016.01", "https://example.com/get") + QByteArray(64 * 1024, ';');
}

} // namespace

// QtTest runs each private slot as a test, and a slot ending in _data supplies the rows for the
// one it is named after. Each test, and each row, builds its own environment, so nothing carries
// over between them.
class UpdateCheckerTest : public QObject {
    Q_OBJECT

private slots:
    // A fresh dialog

    void freshDialogStartsAtTheDefaultAddressWithButton1Down()
    {
        Checker checker;
        QCOMPARE(checker.dialog.windowTitle(), QString("Update Checker"));
        QCOMPARE(checker.dialog.size(), QSize(475, 242));
        // The address comes from the default setting and not from the pressed button, so here it
        // names server 3 while button 1 is down.
        QCOMPARE(checker.dialog.updateUrl(), checker.DefaultServer().Base() + "/update.php");
        QVERIFY(checker.Child<QToolButton>(update_check_dialog_names::kServer1)->isChecked());
        QVERIFY(!checker.Child<QToolButton>(update_check_dialog_names::kServer2)->isChecked());
        QVERIFY(!checker.Child<QToolButton>(update_check_dialog_names::kServer3)->isChecked());
        QCOMPARE(checker.Child<QLabel>(update_check_dialog_names::kCurrentVersion)->text(), QString("2015.12"));
        QCOMPARE(checker.Latest(), QString("-"));
        // isHidden() asks whether the label itself was hidden, whatever the state of the window
        // around it.
        QVERIFY(checker.Result()->isHidden());
        QCOMPARE(checker.Child<QWidget>(update_check_dialog_names::kCurrentTitle)->palette().color(QPalette::Window),
                 QColor(125, 139, 196));
    }

    void serverButtonsShowTheirAddressesInTheirHints()
    {
        Checker checker;
        QCOMPARE(checker.Child<QToolButton>(update_check_dialog_names::kServer1)->toolTip(),
                 "Server 1 : " + checker.servers[0].Base());
        QCOMPARE(checker.Child<QToolButton>(update_check_dialog_names::kServer2)->toolTip(),
                 "Server 2 : " + checker.servers[1].Base());
        QCOMPARE(checker.Child<QToolButton>(update_check_dialog_names::kServer3)->toolTip(),
                 "Server 3 : " + checker.servers[2].Base());
        QCOMPARE(checker.Child<QToolButton>(update_check_dialog_names::kServer3)->text(), QString("3"));
    }

    void aNewDialogForgetsTheServerChosenInTheLastOne()
    {
        Checker first;
        QTest::mouseClick(first.Child<QToolButton>(update_check_dialog_names::kServer2), Qt::LeftButton);
        QCOMPARE(first.dialog.updateUrl(), first.servers[1].Base() + "/update.php");

        // The second dialog shares the settings and the desktop with the first, so a choice that
        // had been stored in either would show up here.
        ui::UpdateCheckDialog second(first.fake.desktop, first.settings, 27);
        QCOMPARE(second.updateUrl(), first.DefaultServer().Base() + "/update.php");
        QVERIFY(second.findChild<QToolButton*>(update_check_dialog_names::kServer1)->isChecked());
    }

    void openerColoursTheTitlesAndSetsTheCurrentVersion()
    {
        // Only Servers is needed, because RunUpdateChecker creates the dialog itself.
        Servers servers;
        const ui::ProgramSettings settings(servers.programFolder.path());
        QColor shape1;
        QColor shape2;
        QString current;
        // RunUpdateChecker does not return until its dialog is closed, so the inspection is queued
        // beforehand and runs inside the dialog's own event loop.
        QTimer::singleShot(0, this, [&] {
            // The test holds no pointer to the dialog, so it searches the application's top-level
            // windows for one of that type.
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<ui::UpdateCheckDialog*>(window)) {
                    // The values are copied out because the dialog no longer exists when they are
                    // compared. If it is never found, the colours stay invalid and the comparisons
                    // fail.
                    shape1 = dialog->findChild<QWidget*>(update_check_dialog_names::kCurrentTitle)
                                 ->palette()
                                 .color(QPalette::Window);
                    shape2 = dialog->findChild<QWidget*>(update_check_dialog_names::kLatestTitle)
                                 ->palette()
                                 .color(QPalette::Window);
                    current = dialog->findChild<QLabel*>(update_check_dialog_names::kCurrentVersion)->text();
                    // Ends the modal loop; without it RunUpdateChecker would go on waiting for a
                    // user.
                    dialog->reject();
                }
            }
        });
        QWidget owner;
        ui::RunUpdateChecker(&owner, servers.fake.desktop, settings, "2015.12", 27);
        QCOMPARE(shape1, ui::kBandBlue);
        QCOMPARE(shape2, ui::kBandBlue);
        QCOMPARE(current, QString("2015.12"));
        // A dialog that was closed but not deleted would still be found among the owner's
        // children.
        QVERIFY(owner.findChildren<ui::UpdateCheckDialog*>().isEmpty());
    }

    // What the update file says

    void checkShowsWhatTheUpdateFileSays_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("latest");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<Qt::CursorShape>("cursor");
        // Holds the targets expected after one click on the result line; an empty list means that
        // the click must open nothing.
        QTest::addColumn<QStringList>("opensOnClick");
        QTest::addColumn<QStringList>("errors");

        const QStringList none;
        QTest::newRow("same version") << UpdateFile("2015.12", "https://example.com/get") << "2015.12" << kNoUpdates
                                      << kBlue << Qt::ArrowCursor << none << none;
        QTest::newRow("newer, with link")
            << UpdateFile("2016.01", "https://example.com/get") << "2016.01" << kNewUpdates << kGreen
            << Qt::PointingHandCursor << QStringList{"https://example.com/get"} << none;
        // The second part decides: 11 is below 12, so the 20 after it does not count. Dropping the
        // dots would get this wrong, as 20151120 is larger than 201512.
        QTest::newRow("older third part") << UpdateFile("2015.11.20", "https://example.com/get") << "2015.11.20"
                                          << kNoUpdates << kBlue << Qt::ArrowCursor << none << none;
        QTest::newRow("newer third part")
            << UpdateFile("2015.12.1", "https://example.com/get") << "2015.12.1" << kNewUpdates << kGreen
            << Qt::PointingHandCursor << QStringList{"https://example.com/get"} << none;
        QTest::newRow("names in any case, blanks around")
            << QByteArray("[27]\r\n  version =  2016.01  \r\ndlink= https://example.com/get \r\n") << "2016.01"
            << kNewUpdates << kGreen << Qt::PointingHandCursor << QStringList{"https://example.com/get"} << none;
        // A Version key with nothing after it still counts as an answer: the label goes blank and
        // the result is "no updates". Without the key in section 27 the check fails and the label
        // keeps its "-".
        QTest::newRow("empty version") << UpdateFile("") << "" << kNoUpdates << kBlue << Qt::ArrowCursor << none
                                       << none;
        // Colour, text and hand pointer follow from the version alone. In this row and the two
        // after it the line looks like a link, yet a click opens nothing and it takes no focus.
        QTest::newRow("newer, no link") << UpdateFile("2016.01") << "2016.01" << kNewUpdates << kGreen
                                        << Qt::PointingHandCursor << none << none;
        QTest::newRow("file link") << UpdateFile("2016.01", "file:///etc/passwd") << "2016.01" << kNewUpdates << kGreen
                                   << Qt::PointingHandCursor << none << none;
        QTest::newRow("script link") << UpdateFile("2016.01", "javascript:alert(1)") << "2016.01" << kNewUpdates
                                     << kGreen << Qt::PointingHandCursor << none << none;
        QTest::newRow("markup shown as text")
            << UpdateFile("<b>2016</b>") << "<b>2016</b>" << kNoUpdates << kBlue << Qt::ArrowCursor << none << none;
        QTest::newRow("keys under another section")
            << QByteArray("[28]\r\nVersion=2016.01\r\nDLink=https://example.com/get\r\n") << "-" << kFailed << kRed
            << Qt::ArrowCursor << none << QStringList{kCheckFailed};
        QTest::newRow("garbage") << GarbageBytes() << "-" << kFailed << kRed << Qt::ArrowCursor << none
                                 << QStringList{kCheckFailed};
        QTest::newRow("empty file") << QByteArray() << "-" << kFailed << kRed << Qt::ArrowCursor << none
                                    << QStringList{kCheckFailed};
    }

    void checkShowsWhatTheUpdateFileSays()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, latest);
        QFETCH(QString, result);
        QFETCH(QColor, colour);
        QFETCH(Qt::CursorShape, cursor);
        QFETCH(QStringList, opensOnClick);
        QFETCH(QStringList, errors);

        Checker checker;
        checker.DefaultServer().Serve("/update.php", Ok(body));
        checker.ClickCheck();

        // Exactly one request is expected, so a repeated download would fail here too.
        QCOMPARE(checker.DefaultServer().requestedPaths, QList<QByteArray>{"/update.php"});
        QCOMPARE(checker.Latest(), latest);
        QCOMPARE(checker.Child<QLabel>(update_check_dialog_names::kLatestVersion)->textFormat(), Qt::PlainText);
        QCOMPARE(checker.Result()->text(), result);
        QCOMPARE(checker.ResultColour(), colour);
        QCOMPARE(checker.Result()->cursor().shape(), cursor);
        QVERIFY(checker.Result()->isVisible());
        QCOMPARE(checker.ErrorBoxes(), errors);
        // The Plain kind is expected only when an old update file cannot be removed, so it has to
        // stay unused here.
        QVERIFY(checker.fake.messageBoxes.TextsOf(Kind::Plain).isEmpty());
        QFile saved(checker.UpdateFile());
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // The download is kept byte for byte even in the rows where its content makes the check
        // fail, unlike a refused transfer, which leaves no file.
        QCOMPARE(saved.readAll(), body);

        checker.ClickResult();
        QCOMPARE(checker.OpenedTargets(), opensOnClick);

        // The line is a Tab stop only while it is a link; Enter then opens it.
        QCOMPARE(checker.Result()->focusPolicy() != Qt::NoFocus, !opensOnClick.isEmpty());
        if (!opensOnClick.isEmpty()) {
            checker.Result()->setFocus(Qt::TabFocusReason);
            QTest::keyClick(checker.Result(), Qt::Key_Return);
            // The earlier click opened the link once and Enter opens it again, so the list is
            // expected twice over.
            QCOMPARE(checker.OpenedTargets(), opensOnClick + opensOnClick);
        }
    }

    // Transfers that must not count

    void refusedTransfersFailTheCheck_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("location");
        QTest::addColumn<bool>("sendsLength");

        // Where this body is used it announces a newer version with a good link, so accepting it
        // by mistake would show as "new updates" and not pass for a failure.
        const QByteArray newer = UpdateFile("2016.01", "https://example.com/get");
        QTest::newRow("not found") << QByteArray("/update.php") << 404 << newer << QByteArray() << true;
        QTest::newRow("server error") << QByteArray("/update.php") << 500 << newer << QByteArray() << true;
        // The answer is registered under another path, so the request for /update.php finds
        // nothing.
        QTest::newRow("nothing served at all") << QByteArray("/elsewhere") << 200 << newer << QByteArray() << true;
        QTest::newRow("over 64 KiB, announced")
            << QByteArray("/update.php") << 200 << OversizedUpdateFile() << QByteArray() << true;
        // Without an announced length the size shows only as the bytes arrive, so a check of the
        // header alone would let this one through.
        QTest::newRow("over 64 KiB, unannounced")
            << QByteArray("/update.php") << 200 << OversizedUpdateFile() << QByteArray() << false;
        QTest::newRow("redirect to ftp") << QByteArray("/update.php") << 302 << QByteArray()
                                         << QByteArray("ftp://127.0.0.1/update.ini") << true;
        // The redirect points at a real file announcing a newer version.
        QTest::newRow("redirect to file")
            << QByteArray("/update.php") << 302 << QByteArray() << QByteArray("file://%NEWER%") << true;
    }

    void refusedTransfersFailTheCheck()
    {
        QFETCH(QByteArray, path);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, location);
        QFETCH(bool, sendsLength);

        Checker checker;
        const QString newerFile = QDir(checker.programFolder.path()).filePath("newer.ini");
        QFile newer(newerFile);
        QVERIFY(newer.open(QIODevice::WriteOnly));
        newer.write(UpdateFile("2016.01", "https://example.com/get"));
        newer.close();
        location.replace("%NEWER%", QFile::encodeName(newerFile));
        checker.DefaultServer().Serve(path, {status, body, location, sendsLength, false});
        checker.ClickCheck();

        QCOMPARE(checker.Latest(), QString("-"));
        QCOMPARE(checker.Result()->text(), kFailed);
        QCOMPARE(checker.ResultColour(), kRed);
        QCOMPARE(checker.ErrorBoxes(), QStringList{kCheckFailed});
        // A refused transfer must leave no file behind that could be taken for a good download.
        QVERIFY(!QFile::exists(checker.UpdateFile()));
        checker.ClickResult();
        QVERIFY(checker.fake.shell.opened.empty());
    }

    void redirectWithinTheServerIsFollowed()
    {
        Checker checker;
        checker.DefaultServer().Serve("/update.php", Redirect("/files/update.ini"));
        checker.DefaultServer().Serve("/files/update.ini", Ok(UpdateFile("2016.01", "https://example.com/get")));
        checker.ClickCheck();

        // The order shows both steps: first the original address, then the redirect's relative
        // location on the same server.
        QCOMPARE(checker.DefaultServer().requestedPaths, (QList<QByteArray>{"/update.php", "/files/update.ini"}));
        QCOMPARE(checker.Latest(), QString("2016.01"));
        QCOMPARE(checker.Result()->text(), kNewUpdates);
        QVERIFY(checker.ErrorBoxes().isEmpty());
    }

    // While the download runs

    void silentServerFailsAfterTheStallLimitWhileTheDialogStaysResponsive()
    {
        Checker checker;
        // The probe below fires at 200 ms, well inside this limit, so it sees the dialog while the
        // download is still waiting.
        checker.dialog.setStallLimit(std::chrono::milliseconds(1000));
        checker.DefaultServer().Serve("/update.php", {200, {}, {}, true, true});
        bool timerFired = false;
        // Collecting names instead of a flag makes a failure report which buttons were still
        // enabled.
        QStringList enabledDuringDownload;
        QTimer::singleShot(200, this, [&] {
            timerFired = true;
            for (const char* name : {update_check_dialog_names::kCheckButton, update_check_dialog_names::kServer1,
                                     update_check_dialog_names::kServer2, update_check_dialog_names::kServer3}) {
                if (checker.Child<QWidget>(name)->isEnabled())
                    enabledDuringDownload << name;
            }
        });
        checker.ClickCheck();

        // That the timer ran at all proves that the event loop was not blocked by the download.
        QVERIFY(timerFired);
        QCOMPARE(enabledDuringDownload, QStringList());
        QCOMPARE(checker.Result()->text(), kFailed);
        QCOMPARE(checker.ErrorBoxes(), QStringList{kCheckFailed});
        for (const char* name : {update_check_dialog_names::kCheckButton, update_check_dialog_names::kServer1,
                                 update_check_dialog_names::kServer2, update_check_dialog_names::kServer3})
            QVERIFY2(checker.Child<QWidget>(name)->isEnabled(), name);
    }

    // Disabled while the check runs, the button's caption is the style's
    // grey, not its green; green again afterwards.
    void checkButtonLooksDisabledWhileACheckRuns()
    {
        Checker checker;
        checker.dialog.setStallLimit(std::chrono::milliseconds(500));
        checker.DefaultServer().Serve("/update.php", {200, {}, {}, true, true});
        auto* button = checker.Child<QPushButton>(update_check_dialog_names::kCheckButton);
        // Read from the Active group, because a disabled button draws with the colours of the
        // Disabled group.
        const QColor green = button->palette().color(QPalette::Active, QPalette::ButtonText);
        // Draws the button into an image and counts pixels of exactly this green; blended pixels
        // at the edges of the letters do not count.
        const auto greenPixels = [button, green] {
            const QImage picture = button->grab().toImage();
            int count = 0;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    count += picture.pixelColor(x, y) == green;
            return count;
        };
        // Confirms that the caption normally yields green pixels, since otherwise the zero
        // expected during the check would prove nothing.
        QVERIFY(greenPixels() > 0);
        // Stays at -1 if the timer never fires, so a missed probe cannot pass for "no green
        // pixels".
        int greenWhileRunning = -1;
        QTimer::singleShot(100, this, [&] { greenWhileRunning = greenPixels(); });
        checker.ClickCheck();

        QCOMPARE(greenWhileRunning, 0);
        QVERIFY(button->isEnabled());
        QVERIFY(greenPixels() > 0);
    }

    void closingTheDialogDuringTheDownloadEndsTheCheckQuietly()
    {
        Checker checker;
        checker.DefaultServer().Serve("/update.php", {200, {}, {}, true, true});
        // Closes the dialog at 100 ms, while the server is still holding back its answer.
        QTimer::singleShot(100, &checker.dialog, &ui::UpdateCheckDialog::reject);
        checker.ClickCheck();

        QVERIFY(!checker.dialog.isVisible());
        QVERIFY(checker.fake.messageBoxes.shown.empty());
        // Every child of a closed window is invisible, so isVisible() would say nothing here;
        // isHidden() shows that no result was put on the label.
        QVERIFY(checker.Result()->isHidden());
        QVERIFY(!QFile::exists(checker.UpdateFile()));
    }

    // Failures around the download

    void notConnectedFailsWithoutAsking()
    {
        Checker checker;
        checker.fake.network.connected = false;
        // A good answer is on offer, so the failure can only come from the connection state, and
        // the empty request list shows that it was tested first.
        checker.DefaultServer().Serve("/update.php", Ok(UpdateFile("2016.01", "https://example.com/get")));
        checker.ClickCheck();

        QVERIFY(checker.DefaultServer().requestedPaths.isEmpty());
        QCOMPARE(checker.Latest(), QString("-"));
        QCOMPARE(checker.Result()->text(), kFailed);
        QCOMPARE(checker.ResultColour(), kRed);
        QVERIFY(checker.Result()->isVisible());
        QCOMPARE(checker.ErrorBoxes(), QStringList{kNotConnected});
        // Counts boxes of all kinds, so a second message of another kind would be noticed.
        QCOMPARE(checker.fake.messageBoxes.shown.size(), std::size_t{1});
    }

    void failedCheckAfterAFoundUpdateDropsTheLink_data()
    {
        QTest::addColumn<bool>("connectionLost");
        QTest::addColumn<QString>("error");
        QTest::addColumn<Qt::CursorShape>("cursor");

        // A failed download passes through "no update" (arrow) before the
        // failed state, which itself leaves the pointer alone.
        QTest::newRow("server fails") << false << kCheckFailed << Qt::ArrowCursor;
        QTest::newRow("connection lost") << true << kNotConnected << Qt::PointingHandCursor;
    }

    void failedCheckAfterAFoundUpdateDropsTheLink()
    {
        QFETCH(bool, connectionLost);
        QFETCH(QString, error);
        QFETCH(Qt::CursorShape, cursor);

        Checker checker;
        checker.DefaultServer().Serve("/update.php", Ok(UpdateFile("2016.01", "https://example.com/get")));
        checker.ClickCheck();
        QCOMPARE(checker.Result()->text(), kNewUpdates);

        // Serving the same path again replaces the earlier answer, so the second check meets a
        // 404.
        checker.DefaultServer().Serve("/update.php", {404, {}, {}, true, false});
        checker.fake.network.connected = !connectionLost;
        checker.ClickCheck();
        QCOMPARE(checker.Result()->text(), kFailed);
        QCOMPARE(checker.ResultColour(), kRed);
        QCOMPARE(checker.Latest(), QString("-"));
        QCOMPARE(checker.ErrorBoxes(), QStringList{error});
        QCOMPARE(checker.Result()->cursor().shape(), cursor);
        // In the "connection lost" row the pointer is still a hand, so only this click shows that
        // the old link is gone.
        checker.ClickResult();
        QVERIFY(checker.fake.shell.opened.empty());
    }

    void updateFileOfAnEarlierCheckIsNeverRead()
    {
        Checker checker;
        QFile stale(checker.UpdateFile());
        QVERIFY(stale.open(QIODevice::WriteOnly));
        // The old file announces a newer version, so reading it after the failed download would
        // show 2016.01 instead of "-".
        stale.write(UpdateFile("2016.01", "https://example.com/get"));
        stale.close();
        checker.DefaultServer().Serve("/update.php", {404, {}, {}, true, false});
        checker.ClickCheck();

        QCOMPARE(checker.Latest(), QString("-"));
        QCOMPARE(checker.Result()->text(), kFailed);
        QVERIFY(!QFile::exists(checker.UpdateFile()));
    }

    void updateFileThatCannotBeRemovedStopsTheDownload()
    {
        Checker checker;
        // Removing a file fails on a folder whatever rights the tests run with, which changed
        // permissions could not promise.
        QVERIFY(QDir().mkpath(checker.UpdateFile())); // a folder of that name
        checker.DefaultServer().Serve("/update.php", Ok(UpdateFile("2016.01", "https://example.com/get")));
        checker.ClickCheck();

        QVERIFY(checker.DefaultServer().requestedPaths.isEmpty());
        // The same text is expected twice, once in a plain box for the file that could not be
        // removed and once in the error box that a failed check shows.
        QCOMPARE(checker.fake.messageBoxes.TextsOf(Kind::Plain), QStringList{kCheckFailed});
        QCOMPARE(checker.ErrorBoxes(), QStringList{kCheckFailed});
        QCOMPARE(checker.Result()->text(), kFailed);
        QCOMPARE(checker.Latest(), QString("-"));
    }

    void missingTemporaryFolderFailsTheCheck()
    {
        Checker checker;
        // The folder is never created, so there is nowhere to save the download although the
        // server would answer well.
        checker.fake.folders.temporaryFolder = checker.temporaryFolder.filePath("missing") + "/";
        checker.DefaultServer().Serve("/update.php", Ok(UpdateFile("2016.01", "https://example.com/get")));
        checker.ClickCheck();

        QCOMPARE(checker.Result()->text(), kFailed);
        QCOMPARE(checker.ErrorBoxes(), QStringList{kCheckFailed});
    }

    void noTemporaryFolderFallsBackToQtsTemporaryPath()
    {
        Checker checker;
        const QString fallback = checker.temporaryFolder.filePath("fallback/tmp");
        // The variable belongs to the whole process, so its value is kept and put back on both
        // ways out of this test.
        const QByteArray savedTmpDir = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(fallback));
        if (QDir(platform::FallbackTemporaryFolder()) != QDir(fallback)) {
            qputenv("TMPDIR", savedTmpDir);
            QSKIP("this system's fallback temporary folder is a fixed one, not $TMPDIR");
        }
        // An empty path stands for a desktop that names no temporary folder, which is what
        // triggers the fallback.
        checker.fake.folders.temporaryFolder.clear();
        checker.DefaultServer().Serve("/update.php", Ok(UpdateFile("2016.01", "https://example.com/get")));
        checker.ClickCheck();
        // Restored before the comparisons, because a failing QCOMPARE returns at once and would
        // leave the later tests with the changed folder.
        qputenv("TMPDIR", savedTmpDir);

        QCOMPARE(checker.Result()->text(), kNewUpdates);
        // The test creates neither "fallback/tmp" nor the scratch folder in it, so the file can
        // exist only if both were made along the way.
        QVERIFY(QFile::exists(QDir(fallback).filePath(platform::ScratchFolderName() + "/update.ini")));
    }

    // Choosing a server

    void serverButtonChoosesTheServerAsked_data()
    {
        QTest::addColumn<QString>("button");
        // An index into the servers array, so button "1" goes with 0.
        QTest::addColumn<int>("server");

        QTest::newRow("1") << update_check_dialog_names::kServer1 << 0;
        QTest::newRow("2") << update_check_dialog_names::kServer2 << 1;
        QTest::newRow("3") << update_check_dialog_names::kServer3 << 2;
    }

    void serverButtonChoosesTheServerAsked()
    {
        QFETCH(QString, button);
        QFETCH(int, server);

        Checker checker;
        // Every server gives a good answer, so a request sent to the wrong one shows in its path
        // list and not merely as a failed check.
        for (LoopbackServer& each : checker.servers)
            each.Serve("/update.php", Ok(UpdateFile("2015.12")));
        // Another button first, so that the click under test has to change something.
        QTest::mouseClick(checker.Child<QToolButton>(button == update_check_dialog_names::kServer2
                                                         ? update_check_dialog_names::kServer3
                                                         : update_check_dialog_names::kServer2),
                          Qt::LeftButton);
        QTest::mouseClick(checker.Child<QToolButton>(qPrintable(button)), Qt::LeftButton);
        const LoopbackServer& chosen = checker.servers[static_cast<std::size_t>(server)];
        QCOMPARE(checker.dialog.updateUrl(), chosen.Base() + "/update.php");
        QVERIFY(checker.Child<QToolButton>(qPrintable(button))->isChecked());
        checker.ClickCheck();

        // The chosen server must have been asked exactly once and the other two not at all.
        for (std::size_t i = 0; i < checker.servers.size(); ++i) {
            const QList<QByteArray> expected =
                i == static_cast<std::size_t>(server) ? QList<QByteArray>{"/update.php"} : QList<QByteArray>{};
            QCOMPARE(checker.servers[i].requestedPaths, expected);
        }
        QCOMPARE(checker.Result()->text(), kNoUpdates);
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(UpdateCheckerTest)
#include "update_checker_test.moc"
