#include "matrix_helpers.h"
#include "matrix_test.h"
#include "platform/settings_user_strings.h"
#include "window_fixture.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace tamsel::matrix;

namespace {

const QByteArray kWrongType = "[Software]\nKorvel\\Support\\27=1, 0\n";
const QByteArray kOtherSetting = "[Software]\nKorvel\\Other=kept\n";

// Writes the settings file the row starts from and returns its path.
QString PrepareSettingsFile(Case id, const QString& folder)
{
    if (id == Case::SettingsFileThroughFile)
        return QDir(FolderInsideFile(folder)).filePath("registry.ini");
    const QString file = QDir(folder).filePath("registry.ini");
    const bool written = WriteBytes(file, id == Case::SettingsValueOfWrongType ? kWrongType : kOtherSetting);
    if (!written)
        qFatal("cannot write %s", qPrintable(file));
    if (id == Case::SettingsFileWithoutWritePermission)
        QFile::setPermissions(file, QFile::ReadOwner);
    return file;
}

bool Writable(const QString& file)
{
    return QFile(file).open(QIODevice::ReadWrite);
}

int NamesFoundFor(const WindowFixture& started, const QString& text)
{
    auto* find = Child<QLineEdit>(started.window.get(), "Find");
    find->setText(text);
    QTest::keyClick(find, Qt::Key_Return);
    return Child<QListView>(started.window.get(), "List")->model()->rowCount();
}

// The user's value stays as it was, and the program's path is added.
void VerifyWrongTypeKept(const QString& file, const QString& programFile)
{
    const QSettings ini(file, QSettings::IniFormat);
    QCOMPARE(ini.value("Software/Korvel/Support/27"), QVariant(QStringList{"1", "0"}));
    QCOMPARE(ini.value("Software/Korvel/27").toString(), programFile);
}

} // namespace

void BadInputMatrixTest::settings_data()
{
    AddRowsOf(Group::Settings);
}

void BadInputMatrixTest::settings()
{
    QFETCH(Case, id);
    QTemporaryDir config;
    const QString file = PrepareSettingsFile(id, config.path());
    if (id == Case::SettingsFileWithoutWritePermission && Writable(file))
        QSKIP("this user (root) writes files without write permission");
    const QByteArray before = ReadBytes(file);
    tamsel::test::FakeDesktop fakes;
    tamsel::platform::SettingsUserStrings strings(file);
    tamsel::platform::Desktop desktop{fakes.shell,   fakes.messageBoxes,  strings,
                                      fakes.folders, fakes.systemFigures, fakes.network};

    WindowFixture started(desktop);

    QCOMPARE(BoxesShown(fakes.messageBoxes), BoxesExpected(RowOf(id), {}));
    if (id == Case::SettingsValueOfWrongType) {
        QCOMPARE(started.donateShown, 0);
        VerifyWrongTypeKept(file, fakes.folders.programFile);
        return;
    }
    QCOMPARE(started.donateShown, 1);
    QCOMPARE(NamesFoundFor(started, "aaron"), 5);
    QCOMPARE(ReadBytes(file), before);
}
