// The desktop program started for the first time by an ordinary user, with a
// permissive umask: the user's data folders it makes are private (mode 700).
// Runs the real program, as nobody when the test runs as root.
#include "ordinary_user.h"
#include "reachable_copy.h"
#include "user_switch.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace tamsel;

namespace {

constexpr int kLongestStartMs = 60000;

// The answer the donate dialog leaves after "not at start": without it the
// first start greets the user with that dialog and waits.
constexpr char kNoDonateDialogIni[] = "[Software]\nKorvel\\Support\\27=0\n";

QString OctalMode(const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return QStringLiteral("missing");
    return QString::number(status.st_mode & 07777, 8);
}

// Hands `path` to the user the program runs as.
bool HandOver(const QString& path, const test::UserIds& user)
{
    return !test::RunsAsRoot() || ::chown(QFile::encodeName(path).constData(), user.user, user.group) == 0;
}

} // namespace

class FreshStartTest : public QObject {
    Q_OBJECT

private slots:
    void firstStartMakesPrivateDataFolders();
};

void FreshStartTest::firstStartMakesPrivateDataFolders()
{
    const test::UserIds user = test::RunsAsRoot() ? test::OrdinaryUser() : test::UserIds{::getuid(), ::getgid()};
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString config = home.filePath(".config/Korvel");
    QVERIFY(QDir().mkpath(config));
    QFile ini(config + "/registry.ini");
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write(kNoDonateDialogIni);
    ini.close();
    for (const QString& path : {home.path(), home.filePath(".config"), config, ini.fileName()})
        QVERIFY2(HandOver(path, user), qPrintable(path));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home.path());
    environment.insert("TMPDIR", home.path());
    environment.insert("XDG_RUNTIME_DIR", home.path());
    environment.remove("XDG_DATA_HOME");
    environment.remove("XDG_CONFIG_HOME");
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("TAMSEL_EXIT_AFTER_SHOW", "1");
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(home.path());
    program.setProcessChannelMode(QProcess::MergedChannels);
    const bool switchUser = test::RunsAsRoot();
    // Runs between fork and exec: only calls that are safe there.
    program.setChildProcessModifier([user, switchUser] {
        ::umask(022);
        if (switchUser && !test::SwitchToUser(user))
            ::_exit(127);
    });
    program.start(QString::fromStdString(test::ReachableCopyOf(TAMSEL_PROGRAM)), {});
    const bool finished = program.waitForFinished(kLongestStartMs);
    if (!finished)
        program.kill();
    const QByteArray output = program.readAll();
    QVERIFY2(finished && program.exitCode() == 0, output.constData());

    const QString data = home.filePath(".local/share/Korvel");
    for (const QString& folder : {data, data + "/Tamsel", data + "/Tamsel/Name"})
        QVERIFY2(OctalMode(folder) == "700", qPrintable(folder + ": " + OctalMode(folder)));
}

QTEST_GUILESS_MAIN(FreshStartTest)
#include "fresh_start_test.moc"
