// The Windows side of the desktop services: per-user strings in the
// registry under HKEY_CURRENT_USER, the system figures, and the scratch
// folder named for this user.
#include "platform/scratch_folder.h"
#include "platform/settings_user_strings.h"
#include "platform/system_figures_windows.h"

#include <QSettings>
#include <QTest>

namespace tamsel::platform {

class WindowsPlatformTest : public QObject {
    Q_OBJECT

private:
    // A key of the tests' own, so that the program's values stay as they are.
    const QString keyPath_ = "Software\\Korvel\\TamselTest";

private slots:
    void cleanup() { QSettings("HKEY_CURRENT_USER\\Software\\Korvel", QSettings::NativeFormat).remove("TamselTest"); }

    void stringsAreRegistryValues()
    {
        SettingsUserStrings strings;
        QVERIFY(strings.Write(keyPath_, "27", "C:\\Program Files\\Tamsel\\tamsel.exe"));

        QSettings registry("HKEY_CURRENT_USER\\" + keyPath_, QSettings::NativeFormat);
        QCOMPARE(registry.value("27").toString(), "C:\\Program Files\\Tamsel\\tamsel.exe");
        QCOMPARE(strings.Read(keyPath_, "27").Value, "C:\\Program Files\\Tamsel\\tamsel.exe");
    }

    void missingKeyReadsEmpty()
    {
        const UserStrings::ReadResult read = SettingsUserStrings().Read(keyPath_ + "\\Missing", "27");
        QCOMPARE(read.Value, QString());
        QVERIFY(!read.Error);
    }

    void valueOfAnotherTypeIsAnError()
    {
        QSettings(QString("HKEY_CURRENT_USER\\") + keyPath_, QSettings::NativeFormat).setValue("27", 1);
        const UserStrings::ReadResult read = SettingsUserStrings().Read(keyPath_, "27");
        QCOMPARE(read.Error, "Invalid data type for '27'");
    }

    void figuresAreInRange()
    {
        WindowsSystemFigures figures;
        QVERIFY(figures.MemoryLoadPercent() >= 0 && figures.MemoryLoadPercent() <= 100);
        const int battery = figures.BatteryChargePercent();
        QVERIFY((battery >= 0 && battery <= 100) || battery == kNoBatteryFigure);
        QVERIFY(figures.UptimeMilliseconds() > 0);
    }

    void scratchFolderIsNamedForThisUser() { QVERIFY(ScratchFolderName().startsWith("tamsel-S-1-")); }
};

} // namespace tamsel::platform

QTEST_MAIN(tamsel::platform::WindowsPlatformTest)
#include "windows_platform_test.moc"
