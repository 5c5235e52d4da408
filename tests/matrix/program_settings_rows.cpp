/*
 * Starts the main window beside a prepared settings file and checks the warning on stderr, that no
 * message box appears, and which address the home button opens. The order matters: the file is put
 * in place and the message handler installed before the window is built, since the warning is
 * expected from the start. A pipe is watched only during that start. The row with the
 * million-character address checks the status bar instead of the button.
 */
#include "file_traps.h"
#include "matrix_helpers.h"
#include "matrix_test.h"
#include "ui/main_window_names.h"
#include "ui/settings/program_settings.h"
#include "ui/widgets/elided_label.h"
#include "ui/widgets/system_status_bar.h"
#include "window_fixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <optional>

namespace main_window_names = tamsel::ui::main_window_names;

using namespace tamsel::matrix;

namespace {

const QString kBuiltInHomePage = "https://korvel.example.com/";
// SkippedFileLines recognises the program's warning by this ending.
const QString kSkipped = "The built-in settings are used.";
const QString kOverriddenHomePage = "https://home.example.org/";

QString MillionCharacterHomePage()
{
    // 25 characters, a million and 9 more make 1,000,034. The distinct start and end let
    // VerifyElidedOnce see that only the middle was left out.
    return "https://home.example.org/" + QString(1'000'000, 'x') + "/end.html";
}

QByteArray HugeOverride()
{
    // The file opens with a valid home page that no row expects, so a program that read it after
    // all would open the wrong address and fail the row.
    QByteArray bytes = "[Links]\nHomePage=https://elsewhere.example.org/\n";
    // Lines are added until the size first passes 1 MiB, 1,048,576 bytes.
    while (bytes.size() <= 1024 * 1024)
        bytes += "; a comment line that only makes the file larger than any settings file needs to be\n";
    return bytes;
}

// Puts the row's "tamsel.ini" beside the program; false when it cannot.
bool PrepareOverride(Case id, const QString& file)
{
    switch (id) {
    case Case::OverrideIsAPipe:
        return MakePipe(file);
    case Case::OverrideIsADevice:
        // Reading /dev/zero never reaches an end.
        return MakeLink("/dev/zero", file);
    case Case::OverrideIsAFolder:
        return QDir().mkdir(file);
    case Case::OverrideHuge:
        return WriteBytes(file, HugeOverride());
    case Case::OverrideHomeIsAFolder:
        return WriteBytes(file, "[Links]\nHomePage=/etc\n");
    case Case::OverrideHomeIsAFileAddress:
        return WriteBytes(file, "[Links]\nHomePage=file:///etc\n");
    case Case::OverrideWithByteOrderMark:
        // The mark stands directly before the section header, so a reader that does not skip it
        // would miss the section.
        return WriteBytes(file, "\xEF\xBB\xBF[Links]\r\nHomePage=" + kOverriddenHomePage.toUtf8() + "\r\n");
    case Case::OverrideHomeOfAMillionCharacters:
        return WriteBytes(file, "[Links]\nHomePage=" + MillionCharacterHomePage().toUtf8() + "\n");
    default:
        // A row of the group without a case here stops at the check in programSettings, rather
        // than running without its file.
        return false;
    }
}

// The lines the program writes to stderr about a settings file it skips,
// caught while this lives; every other message goes on as before.
class SkippedFileLines {
public:
    SkippedFileLines()
    {
        // The list is static and still holds the lines of the row before.
        lines().clear();
        // Qt takes a plain function as handler, with no object behind it, so the state is static.
        // Two of these must not live at once: the second would store Catch as the previous
        // handler, and Catch would then call itself without end.
        previous() = qInstallMessageHandler(Catch);
    }
    ~SkippedFileLines() { qInstallMessageHandler(previous()); }
    SkippedFileLines(const SkippedFileLines&) = delete;
    SkippedFileLines& operator=(const SkippedFileLines&) = delete;

    static QStringList& lines()
    {
        static QStringList caught;
        return caught;
    }

private:
    static QtMessageHandler& previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }

    static void Catch(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (type == QtWarningMsg && text.endsWith(kSkipped))
            lines() << text;
        else if (previous())
            previous()(type, context, text);
    }
};

QStringList OpenedTargets(const tamsel::test::FakeShell& shell)
{
    QStringList targets;
    for (const auto& opened : shell.opened)
        targets << opened.Target;
    return targets;
}

QStringList OpenedFor(const BadInput& row)
{
    // A skipped file leaves the built-in page in force. Apart from the byte order mark row, the
    // remaining rows expect the button to open nothing.
    if (row.shown == Shown::Warning)
        return {kBuiltInHomePage};
    if (row.id == Case::OverrideWithByteOrderMark)
        return {kOverriddenHomePage};
    return {};
}

// The status bar shows the address with its middle left out, worked out
// once: the second's refreshes leave it be.
void VerifyElidedOnce(tamsel::ui::MainWindow& window)
{
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* address = qobject_cast<tamsel::ui::ElidedLabel*>(window.systemStatusBar()->panel(3));
    QVERIFY(address);
    QCOMPARE(address->text(), MillionCharacterHomePage());
    // repaint draws at once, so the address is already elided when the count is taken. Each round
    // below paints again for the same reason; otherwise an unneeded elision could go unnoticed.
    address->repaint();
    const int elisions = address->elisions();
    for (int second = 0; second < 5; ++second) {
        window.systemStatusBar()->refreshFigures();
        window.systemStatusBar()->repaint();
        address->repaint();
    }
    QCOMPARE(address->elisions(), elisions);
    QVERIFY(address->shownText().startsWith("https://"));
    QVERIFY(address->shownText().endsWith("/end.html"));
}

} // namespace

void BadInputMatrixTest::programSettings_data()
{
    AddRowsOf(Group::ProgramSettings);
}

void BadInputMatrixTest::programSettings()
{
    QFETCH(Case, id);
    const BadInput& row = RowOf(id);
    QTemporaryDir program;
    const QString file = QDir(program.path()).filePath(tamsel::ui::ProgramSettings::overrideFileName());
    QVERIFY2(PrepareOverride(id, file), "cannot prepare the row's tamsel.ini");
    tamsel::test::FakeDesktop fakes;
    fakes.folders.programFolder = program.path() + '/';
    const SkippedFileLines skipped;
    // Declared outside the block so that the window outlives the watch.
    std::unique_ptr<WindowFixture> started;
    {
        std::optional<PipeWatch> watch;
        if (id == Case::OverrideIsAPipe)
            watch.emplace(file);
        started = std::make_unique<WindowFixture>(fakes.desktop);
        // The result is read inside the block, because the watch is gone after it.
        QVERIFY2(!watch || !watch->Caught(), "the program waited on the pipe");
    }

    // A list of one line: a second warning about the same file would fail the row as well.
    const QStringList expected{Filled(row.message, {{"<program>", program.path()}})};
    QCOMPARE(SkippedFileLines::lines(), row.shown == Shown::Warning ? expected : QStringList());
    QCOMPARE(BoxesShown(fakes.messageBoxes), QStringList());
    if (id == Case::OverrideHomeOfAMillionCharacters)
        return VerifyElidedOnce(*started->window);
    QTest::mouseClick(Child<QToolButton>(started->window.get(), main_window_names::kHomeButton), Qt::LeftButton);
    QCOMPARE(OpenedTargets(fakes.shell), OpenedFor(row));
}
