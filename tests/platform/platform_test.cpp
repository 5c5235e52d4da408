/*
 * Tests the POSIX side of the desktop services: the ini-backed store of user strings, the
 * show-at-start rule read from it, the filter on what the shell may open, and the memory and
 * battery figures. The store tests work on files in a temporary folder of their own, often written
 * byte by byte first, so that the parsing and the rewriting are both under test. The parsers of
 * system figures get made-up text or folders, and one last test reads the live machine. Tests are
 * independent of each other, which is why the one that changes the environment restores it before
 * it checks anything.
 */
#include "ordinary_user.h"
#include "platform/qt_shell.h"
#include "platform/settings_user_strings.h"
#include "platform/system_figures_posix.h"
#include "ui/settings/show_at_start.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace tamsel;

// QtTest runs the private slots in the order declared. A slot whose name ends in _data supplies
// the rows for the slot of the same name without that ending, which then runs once per row.
class PlatformTest : public QObject {
    Q_OBJECT

private:
    static void WriteFile(const QString& path, const QByteArray& bytes)
    {
        // QFile creates a file but not its folders, and callers pass paths such as "BAT0/type"
        // whose folder is not there yet.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The bytes reach the disk when `file` is closed at the end of the scope, so a test can
        // read the path right after this call.
        file.write(bytes);
    }

    static QByteArray ReadFile(const QString& path)
    {
        QFile file(path);
        // The marker text makes a failed open show up in a comparison, where an empty array would
        // look like an empty file.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    }

private slots:
    // The name "27" is stored under a key and under its subkey with different texts, so a store
    // that dropped part of the path would return the wrong one.
    void userStringsKeepKeyPathsAndValueNames()
    {
        QTemporaryDir folder;
        const QString ini = folder.filePath("Korvel/registry.ini");
        platform::SettingsUserStrings strings(ini);
        // Nothing is written yet, not even the folder "Korvel": a missing value reads as empty and
        // is not an error.
        QCOMPARE(strings.Read("Software\\Korvel\\Support", "27").Value, QString());
        QVERIFY(!strings.Read("Software\\Korvel\\Support", "27").Error);
        QVERIFY(strings.Write("Software\\Korvel", "27", "/opt/tamsel/tamsel"));
        QVERIFY(strings.Write("Software\\Korvel\\Support", "27", "0"));
        QCOMPARE(strings.Read("Software\\Korvel", "27").Value, QString("/opt/tamsel/tamsel"));
        QCOMPARE(strings.Read("Software\\Korvel\\Support", "27").Value, QString("0"));
        QCOMPARE(strings.Read("Software\\Korvel\\Support", "05").Value, QString());
        // Creating a key that already holds a value succeeds too.
        QVERIFY(strings.CreateKey("Software\\Korvel\\Support"));
    }

    void valueThatIsNoStringFailsToRead()
    {
        QTemporaryDir folder;
        const QString ini = folder.filePath("registry.ini");
        // In the ini format of QSettings an unquoted comma separates list items, so "1, 0" loads
        // as a list of two strings, not as one string.
        WriteFile(ini, "[Software]\nKorvel\\Support\\27=1, 0\n");
        platform::SettingsUserStrings strings(ini);
        const auto read = strings.Read("Software\\Korvel\\Support", "27");
        QVERIFY(read.Error);
        QCOMPARE(*read.Error, QString("Invalid data type for '27'"));
        // The error travels on through the rule: Show is false here, whereas a missing value,
        // which reads as empty, means show.
        const ui::ShowAtStart decision = ui::ReadShowAtStart(strings, 27);
        QVERIFY(!decision.Show);
        QVERIFY(decision.Error);
    }

    // Root writes read-only files: as root, the test runs again as an
    // ordinary user.
    void unwritableStoreReportsFailure()
    {
        if (test::RunsAsRoot()) {
            const test::ChildRun run = test::RunAsOrdinaryUser(QTest::currentTestFunction());
            QVERIFY2(run.Passed, qPrintable(run.Output));
            // The checks below would fail as root, so this process only passes on the result of
            // its child.
            return;
        }
        QTemporaryDir folder;
        const QString ini = folder.filePath("registry.ini");
        WriteFile(ini, "[Software]\nKorvel\\Other=kept\n");
        // Only the file is read-only; its folder stays writable. The store therefore has to fail
        // on the file's own permission.
        QFile::setPermissions(ini, QFile::ReadOwner);
        platform::SettingsUserStrings strings(ini);
        QVERIFY(!strings.Write("Software\\Korvel", "27", "x"));
        QVERIFY(!strings.CreateKey("Software\\Korvel"));
        QCOMPARE(ReadFile(ini), QByteArray("[Software]\nKorvel\\Other=kept\n"));
    }

    void storeInAFolderThatCannotExistReportsFailure()
    {
        QTemporaryDir folder;
        // A plain file stands where the store needs a folder. Not even root can make a folder
        // beneath it, so this test needs no second run as an ordinary user.
        WriteFile(folder.filePath("file"), "not a folder");
        platform::SettingsUserStrings strings(folder.filePath("file/registry.ini"));
        QVERIFY(!strings.Write("Software\\Korvel", "27", "x"));
    }

    // The per-user store goes inside the home; a home that does not exist
    // is never made, and nothing else on the way either.
    void storeOfAMissingHomeIsNeverMade()
    {
        QTemporaryDir folder;
        // Both variables are saved before the change, since they belong to the whole process and
        // later tests would inherit them.
        const QByteArray previousHome = qgetenv("HOME");
        const QByteArray previousConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", QFile::encodeName(folder.filePath("nonexistent/x")));
        // By the XDG convention this variable takes precedence over HOME, so it must be gone for
        // the changed home to count.
        qunsetenv("XDG_CONFIG_HOME");
        platform::SettingsUserStrings strings(platform::SettingsUserStrings::DefaultIniFile());
        const bool written = strings.Write("Software\\Korvel", "27", "/opt/tamsel/tamsel");
        // The result is not looked at; what counts is that this call makes no folder either, which
        // the last check covers.
        strings.CreateKey("Software\\Korvel");
        // The environment is put back before the checks, because a failing QVERIFY returns at once
        // and would skip the restoring.
        qputenv("HOME", previousHome);
        qputenv("XDG_CONFIG_HOME", previousConfig);
        // A null array means the variable was not set at all, and qputenv would leave it set but
        // empty.
        if (previousConfig.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        QVERIFY(!written);
        // Looking at the upper of the two missing levels is enough: "nonexistent/x" could not be
        // made without it.
        QVERIFY(!QFileInfo::exists(folder.filePath("nonexistent")));
    }

    // Windows editors start a file with a byte-order mark: the store reads
    // past it and writes its file without it.
    void storeWithAByteOrderMarkIsReadAndRewrittenWithoutIt()
    {
        QTemporaryDir folder;
        const QString ini = folder.filePath("registry.ini");
        WriteFile(ini, "\xEF\xBB\xBF[Software]\r\nKorvel\\Support\\27=0\r\n");
        platform::SettingsUserStrings strings(ini);
        const auto read = strings.Read("Software\\Korvel\\Support", "27");
        QVERIFY(!read.Error);
        QCOMPARE(read.Value, QString("0"));
        // The write goes to another key, so the file is rewritten while the value loaded from the
        // marked file has to survive, as the last check shows.
        QVERIFY(strings.Write("Software\\Korvel", "27", "/opt/tamsel/tamsel"));
        QVERIFY(!ReadFile(ini).startsWith("\xEF\xBB\xBF"));
        QCOMPARE(strings.Read("Software\\Korvel\\Support", "27").Value, QString("0"));
    }

    // Just "1" and the empty text mean show. Empty is also what a value never written reads as, so
    // the default is to show. The text is compared untrimmed: " 1" means no.
    void showAtStartRule_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("show");
        QTest::newRow("1") << "1" << true;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("yes") << "yes" << false;
        QTest::newRow("blank then 1") << " 1" << false;
    }

    void showAtStartRule()
    {
        QFETCH(QString, value);
        QFETCH(bool, show);
        QCOMPARE(ui::MeansShow(value), show);
    }

    // Numbers below ten are padded with a zero: 5 gives "05", not "5".
    void valueNamesHaveTwoDigits()
    {
        QCOMPARE(ui::ShowAtStartValueName(27), QString("27"));
        QCOMPARE(ui::ShowAtStartValueName(5), QString("05"));
        QCOMPARE(ui::ShowAtStartValueName(0), QString("00"));
    }

    void shellOpensOnlyWebAddressesAndTheProgramFolder_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("opens");
        QTest::newRow("https") << "https://korvel.example.com/support.php" << true;
        QTest::newRow("http") << "http://korvel.example.com/" << true;
        // applicationDirPath() has no slash at its end, so one is added. It needs the application
        // object, which exists by the time QtTest asks for the rows.
        QTest::newRow("the program's folder") << QCoreApplication::applicationDirPath() + "/" << true;
        QTest::newRow("another folder") << QDir::tempPath() + "/" << false;
        QTest::newRow("root folder") << "/" << false;
        QTest::newRow("system folder") << "/etc" << false;
        QTest::newRow("file scheme") << "file:///etc/passwd" << false;
        QTest::newRow("program") << "/usr/bin/xterm" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        // The scheme alone is not enough: a web address without a host is refused.
        QTest::newRow("no host") << "https://" << false;
        QTest::newRow("dash") << "-" << false;
        QTest::newRow("empty") << "" << false;
    }

    void shellOpensOnlyWebAddressesAndTheProgramFolder()
    {
        QFETCH(QString, target);
        QFETCH(bool, opens);
        // An empty URL is how OpenableUrl refuses a target.
        QCOMPARE(!platform::OpenableUrl(target).isEmpty(), opens);
    }

    void memoryLoadFromMeminfo()
    {
        // MemAvailable is preferred when present: 250 of 1000 kB available leaves a load of 75,
        // though MemFree alone would give 90.
        QCOMPARE(platform::MemoryLoadFromMeminfo("MemTotal: 1000 kB\nMemFree: 100 kB\nMemAvailable: 250 kB\n"), 75);
        // Without MemAvailable, free, buffers and cached are added up: 100 + 50 + 50 = 200 of 1000
        // kB, so the load is 80.
        QCOMPARE(platform::MemoryLoadFromMeminfo("MemTotal: 1000 kB\nMemFree: 100 kB\nBuffers: 50 kB\nCached: 50 kB\n"),
                 80);
        QVERIFY(!platform::MemoryLoadFromMeminfo("garbage"));
        // A total of zero gives no figure, as there is nothing to divide by.
        QVERIFY(!platform::MemoryLoadFromMeminfo("MemTotal: 0 kB\n"));
        // More available than the total would come out as -800 percent; the load stops at 0.
        QCOMPARE(platform::MemoryLoadFromMeminfo("MemTotal: 100 kB\nMemAvailable: 900 kB\n"), 0);
    }

    // The folder grows step by step in the layout of Linux's /sys/class/power_supply, and each
    // comparison depends on the files written before it, so the order matters.
    void batteryChargeFromPowerSupplies()
    {
        QTemporaryDir folder;
        QCOMPARE(platform::BatteryChargeFromPowerSupply(folder.path().toStdString()), platform::kNoBatteryFigure);
        WriteFile(folder.filePath("AC/type"), "Mains\n");
        WriteFile(folder.filePath("AC/online"), "1\n");
        // A mains supply is no battery, even when it is online.
        QCOMPARE(platform::BatteryChargeFromPowerSupply(folder.path().toStdString()), platform::kNoBatteryFigure);
        WriteFile(folder.filePath("BAT0/type"), "Battery\n");
        WriteFile(folder.filePath("BAT0/capacity"), "100\n");
        QCOMPARE(platform::BatteryChargeFromPowerSupply(folder.path().toStdString()), 100);
        WriteFile(folder.filePath("BAT1/type"), "Battery\n");
        WriteFile(folder.filePath("BAT1/capacity"), "50\n");
        // Two batteries are averaged: (100 + 50) / 2 = 75.
        QCOMPARE(platform::BatteryChargeFromPowerSupply(folder.path().toStdString()), 75);
        WriteFile(folder.filePath("BAT1/present"), "0\n");
        // A battery marked as not present drops out of the average. BAT0 has no such file and
        // still counts.
        QCOMPARE(platform::BatteryChargeFromPowerSupply(folder.path().toStdString()), 100);
        QCOMPARE(platform::BatteryChargeFromPowerSupply("/no/such/folder"), platform::kNoBatteryFigure);
    }

    // The true values differ from machine to machine, so just their ranges are checked; a machine
    // without a battery reports kNoBatteryFigure.
    void liveFiguresAreInRange()
    {
        platform::PosixSystemFigures figures;
        const int load = figures.MemoryLoadPercent();
        QVERIFY(load >= 0 && load <= 100);
        const int charge = figures.BatteryChargePercent();
        QVERIFY((charge >= 0 && charge <= 100) || charge == platform::kNoBatteryFigure);
        QVERIFY(figures.UptimeMilliseconds() > 0);
    }
};

// Creates a QCoreApplication only, so the tests run without a display. The moc file is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(PlatformTest)
#include "platform_test.moc"
