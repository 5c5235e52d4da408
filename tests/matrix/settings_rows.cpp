/*
 * Starts the program's window on a settings file that is damaged, hard to reach, or really a link
 * or a pipe. PrepareSettingsFile makes the file, the real SettingsUserStrings reads it on an
 * otherwise fake desktop, and StartOn opens the window under the row's conditions. The test then
 * compares the message boxes and the number of donate dialogs. Rows that expect the file to change
 * end in their own Verify function; the others must still find names in the dictionary and leave a
 * plain file byte for byte as it was.
 */
#include "file_traps.h"
#include "matrix_helpers.h"
#include "matrix_test.h"
#include "platform/settings_user_strings.h"
#include "ui/pages/dictionary_page_names.h"
#include "window_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

#include <sys/stat.h>

namespace dictionary_page_names = tamsel::ui::dictionary_page_names;

using namespace tamsel::matrix;

namespace {

// QSettings reads an unquoted comma as a separator, so the value comes back as the list "1", "0"
// and not as one value. The backslashes in the key divide groups: the key reads as
// Software/Korvel/Support/27.
const QByteArray kWrongType = "[Software]\nKorvel\\Support\\27=1, 0\n";
const QByteArray kOtherSetting = "[Software]\nuser note=kept\n";
const QByteArray kTargetBytes = "[Elsewhere]\nkept=yes\n";

QByteArray Garbage()
{
    // The fixed seed gives the same 100,000 bytes in each run, so a failure can be repeated.
    QRandomGenerator random(2727);
    QByteArray bytes(100 * 1000, '\0');
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(random.bounded(256));
    return bytes;
}

QByteArray HugeButWellFormed()
{
    QByteArray bytes = kOtherSetting;
    // Stops at the first size above 1,048,576 bytes, so the file is larger than 1 MiB by less than
    // one added line. INI comments begin with a semicolon, so the one setting stays the only
    // content.
    while (bytes.size() <= 1024 * 1024)
        bytes += "; a comment line that only makes the file larger than any settings file needs to be\n";
    return bytes;
}

QByteArray StartingBytes(Case id)
{
    switch (id) {
    case Case::SettingsValueOfWrongType:
        return kWrongType;
    case Case::SettingsFileBrokenSection:
        // The section's closing bracket is left out on purpose; the line below it is an ordinary
        // setting.
        return "[broken\nuser note=kept\n";
    case Case::SettingsFileGarbage:
        return Garbage();
    case Case::SettingsFileHuge:
        return HugeButWellFormed();
    default:
        return kOtherSetting;
    }
}

// Makes the settings file the row starts from and returns its path.
QString PrepareSettingsFile(Case id, const QString& folder)
{
    if (id == Case::SettingsFileThroughFile)
        return QDir(FolderInsideFile(folder)).filePath("registry.ini");
    const QString file = QDir(folder).filePath("registry.ini");
    if (id == Case::SettingsFileIsAPipe)
        return MakePipe(file) ? file : QString();
    // The two link rows build the same link and differ in the folder's mode alone. That mode
    // decides whether the test expects the link to be replaced or followed.
    if (id == Case::SettingsFileIsALink || id == Case::SettingsFileIsALinkInOwnFolder) {
        // Others may add entries to a folder of mode 1777, as to /tmp.
        if (id == Case::SettingsFileIsALink && ::chmod(QFile::encodeName(folder).constData(), 01777) != 0)
            return {};
        // Both link checks work out this path again from the settings file's folder, so the name
        // has to stay the same in all three places.
        const QString target = QDir(folder).filePath("dotfiles/target.ini");
        return QDir(folder).mkdir("dotfiles") && WriteBytes(target, kTargetBytes) && MakeLink(target, file) ? file
                                                                                                            : QString();
    }
    // With no Support\27 value the test expects one donate dialog, but for this row none. The 0
    // must therefore be found although the mark stands before the section.
    if (id == Case::SettingsFileWithByteOrderMark)
        return WriteBytes(file, "\xEF\xBB\xBF[Software]\r\nKorvel\\Support\\27=0\r\n") ? file : QString();
    if (!WriteBytes(file, StartingBytes(id)))
        return {};
    // The permission is taken away after the bytes are written; the other way round the write
    // itself could fail.
    if (id == Case::SettingsFileWithoutWritePermission)
        QFile::setPermissions(file, QFile::ReadOwner);
    return file;
}

int NamesFoundFor(const WindowFixture& started, const QString& text)
{
    auto* find = Child<QLineEdit>(started.window.get(), dictionary_page_names::kSearchBox);
    find->setText(text);
    QTest::keyClick(find, Qt::Key_Return);
    return Child<QListView>(started.window.get(), dictionary_page_names::kList)->model()->rowCount();
}

// The user's value stays as it was, and the program's path is added.
void VerifyWrongTypeKept(const QString& file, const QString& programFile)
{
    const QSettings ini(file, QSettings::IniFormat);
    // Comparing with a list shows that the value kept its wrong type and was not rewritten as a
    // single one.
    QCOMPARE(ini.value("Software/Korvel/Support/27"), QVariant(QStringList{"1", "0"}));
    QCOMPARE(ini.value("Software/Korvel/27").toString(), programFile);
}

// The link gave way to a file of the program's own; where it pointed, nothing
// changed.
void VerifyLinkReplaced(const QString& file, const QString& programFile)
{
    QVERIFY2(!QFileInfo(file).isSymLink(), "the link is still there");
    QCOMPARE(QSettings(file, QSettings::IniFormat).value("Software/Korvel/27").toString(), programFile);
    // The whole content is compared, so a setting added through the link would show up here.
    QCOMPARE(ReadBytes(QDir(QFileInfo(file).path()).filePath("dotfiles/target.ini")), kTargetBytes);
}

// A link the user made in their own folder leads to the file that takes the
// change; the link stays.
void VerifyLinkFollowed(const QString& file, const QString& programFile)
{
    QVERIFY2(QFileInfo(file).isSymLink(), "the link is gone");
    // Reads the target by its own path and not through the link, so the change must have arrived
    // there.
    const QSettings target(QDir(QFileInfo(file).path()).filePath("dotfiles/target.ini"), QSettings::IniFormat);
    QCOMPARE(target.value("Software/Korvel/27").toString(), programFile);
    // The setting that was there before has to survive beside the new one.
    QCOMPARE(target.value("Elsewhere/kept").toString(), QString("yes"));
}

// The mark is read past and not written back.
void VerifyMarkDropped(const QString& file, const QString& programFile)
{
    const QByteArray bytes = ReadBytes(file);
    // Looks at the raw bytes because QSettings skips a UTF-8 mark on reading and would not show
    // whether it is still there.
    QVERIFY2(!bytes.startsWith("\xEF\xBB\xBF"), bytes.constData());
    QCOMPARE(QSettings(file, QSettings::IniFormat).value("Software/Korvel/27").toString(), programFile);
}

// Starts the program's first window on the settings file, under the row's
// conditions: a watch on a pipe, a full disk.
std::unique_ptr<WindowFixture> StartOn(Case id, const QString& file, tamsel::platform::Desktop& desktop,
                                       tamsel::test::DonateDialogRecorder& donateDialogs)
{
    // The watch and the limit are set before the window is built, since the file is used during
    // the start. Both end on return, so neither covers the later search and checks.
    std::optional<PipeWatch> watch;
    if (id == Case::SettingsFileIsAPipe)
        watch.emplace(file);
    std::unique_ptr<FileSizeLimit> fullDisk;
    if (id == Case::SettingsFileOnFullDisk)
        fullDisk = std::make_unique<FileSizeLimit>(16);
    auto started = std::make_unique<WindowFixture>(desktop, donateDialogs.Runner());
    // A null result stands for a start that waited on the pipe; the caller reports it in those
    // words.
    if (watch && watch->Caught())
        return nullptr;
    return started;
}

} // namespace

void BadInputMatrixTest::settings_data()
{
    AddRowsOf(Group::Settings);
}

void BadInputMatrixTest::settings()
{
    QFETCH(Case, id);
    // Root can write to a file whatever its mode, so the row would prove nothing as root. This
    // comes before the folder and the file are made.
    if (id == Case::SettingsFileWithoutWritePermission)
        TAMSEL_RUN_AS_NOBODY_WHEN_ROOT();
    QTemporaryDir config;
    const QString file = PrepareSettingsFile(id, config.path());
    QVERIFY2(!file.isEmpty(), "cannot prepare the row's settings file");
    // isFile() is false for a pipe, so the test does not read from one here and block itself.
    const QByteArray before = QFileInfo(file).isFile() ? ReadBytes(file) : QByteArray();
    tamsel::test::FakeDesktop fakes;
    tamsel::test::DonateDialogRecorder donateDialogs;
    // Declared before the window because the desktop refers to it; the window, declared later, is
    // destroyed first.
    tamsel::platform::SettingsUserStrings strings(file);
    tamsel::platform::Desktop desktop{fakes.shell,         fakes.messageBoxes, strings,      fakes.folders,
                                      fakes.systemFigures, fakes.network,      fakes.dialogs};

    const std::unique_ptr<WindowFixture> started = StartOn(id, file, desktop, donateDialogs);

    QVERIFY2(started, "the program waited on the pipe");
    QCOMPARE(BoxesShown(fakes.messageBoxes), BoxesExpected(RowOf(id), {}));
    if (id == Case::SettingsValueOfWrongType) {
        QCOMPARE(donateDialogs.runs.size(), 0u);
        VerifyWrongTypeKept(file, fakes.folders.programFile);
        return;
    }
    if (id == Case::SettingsFileWithByteOrderMark) {
        QCOMPARE(donateDialogs.runs.size(), 0u);
        return VerifyMarkDropped(file, fakes.folders.programFile);
    }
    // The two rows handled above hold a Support\27 value and expect no donate dialog. The
    // remaining rows hold none that can be read, and expect exactly one.
    QCOMPARE(donateDialogs.runs.size(), 1u);
    if (id == Case::SettingsFileIsALink)
        return VerifyLinkReplaced(file, fakes.folders.programFile);
    if (id == Case::SettingsFileIsALinkInOwnFolder)
        return VerifyLinkFollowed(file, fakes.folders.programFile);
    // The search shows that the program is usable in spite of the bad settings file.
    QCOMPARE(NamesFoundFor(*started, "aaron"), 5);
    // Rows with no regular file at the path, such as the pipe, have nothing to compare.
    if (QFileInfo(file).isFile())
        QCOMPARE(ReadBytes(file), before);
}
