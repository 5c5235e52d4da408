#pragma once

#include "platform/desktop.h"
#include "ui/dialogs/donate_dialog.h"

#include <QMap>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace tamsel::test {

// Records what would have been opened instead of opening it.
class FakeShell : public platform::Shell {
public:
    struct Opened {
        QString Target;
    };

    void Open(QWidget* owner, const QString& target) override;

    std::vector<Opened> opened;
};

// Records each box instead of showing it.
class FakeMessageBoxes : public platform::MessageBoxes {
public:
    enum class Kind { Error, Information, Plain, Input };
    struct Shown {
        Kind BoxKind;
        QString Text;    // the message, or the prompt of an input box
        QString Caption; // input boxes only
        QString DefaultText;
    };

    void Error(QWidget* owner, const QString& text) override;
    void Information(QWidget* owner, const QString& text) override;
    void Plain(QWidget* owner, const QString& text) override;
    void Input(QWidget* owner, const QString& caption, const QString& prompt, const QString& defaultText) override;

    // The texts of the boxes of one kind, in the order shown.
    QStringList TextsOf(Kind kind) const;

    std::vector<Shown> shown;
};

// Per-user strings in memory, keyed by key path and value name.
class FakeUserStrings : public platform::UserStrings {
public:
    ReadResult Read(const QString& keyPath, const QString& valueName) override;
    bool Write(const QString& keyPath, const QString& valueName, const QString& text) override;
    bool CreateKey(const QString& keyPath) override;

    QString ValueOf(const QString& keyPath, const QString& valueName) const;
    bool Holds(const QString& keyPath, const QString& valueName) const;

    QMap<QPair<QString, QString>, QString> values;
    QSet<QString> keys;
    bool failWrites = false;     // Write and CreateKey fail and change nothing
    bool readsWrongType = false; // Read fails as for a value that is not a string
};

class FakeFolders : public platform::Folders {
public:
    QString ProgramFile() override { return programFile; }
    QString ProgramFolder() override { return programFolder; }
    QString TemporaryFolder() override { return temporaryFolder; }
    QString UserDataFolder() override { return userDataFolder; }
    QString HomeFolder() override { return homeFolder; }
    QString DocumentsFolder() override { return documentsFolder; }
    QString CurrentFolder() override { return currentFolder; }

    QString programFile = QStringLiteral("/opt/tamsel/tamsel");
    QString programFolder = QStringLiteral("/opt/tamsel/");
    QString temporaryFolder = QStringLiteral("/tmp/");
    // Empty: no user folder and no documents folder unless a test gives
    // one, so that no test makes folders in the real home.
    QString userDataFolder;
    QString homeFolder; // empty: the user data folder is made only when its parent is there
    QString documentsFolder;
    QString currentFolder;
};

class FakeSystemFigures : public platform::SystemFigures {
public:
    int MemoryLoadPercent() override { return memoryLoad; }
    int BatteryChargePercent() override { return batteryCharge; }
    std::uint64_t UptimeMilliseconds() override { return uptime; }

    int memoryLoad = 42;
    int batteryCharge = platform::kNoBatteryFigure;
    std::uint64_t uptime = 0;
};

class FakeNetwork : public platform::Network {
public:
    bool IsConnected() override { return connected; }

    bool connected = true;
};

// Answers the program's questions instead of the user.
class FakeDialogs : public platform::Dialogs {
public:
    QString AskSavePath(QWidget* owner, const QString& suggestedPath) override;
    QString AskOpenPath(QWidget* owner, const QString& folder) override;
    QString AskPictureSavePath(QWidget* owner, const QString& suggestedPath) override;

    QString savePath; // the answer to every save question; empty: cancelled
    QString openPath; // the answer to every open question; empty: cancelled
    QStringList suggestedPaths;
};

// Records the donate dialogs a window would have run, instead of running
// them.
struct DonateDialogRecorder {
    struct Run {
        QString ProductName;
        int ProductNumber = 0;
    };

    // For ui::ProgramState::runDonateDialog.
    ui::DonateDialogRunner Runner();

    std::vector<Run> runs;
};

// Every desktop service faked; `desktop` hands them to a window.
struct FakeDesktop {
    FakeShell shell;
    FakeMessageBoxes messageBoxes;
    FakeUserStrings userStrings;
    FakeFolders folders;
    FakeSystemFigures systemFigures;
    FakeNetwork network;
    FakeDialogs dialogs;
    platform::Desktop desktop{shell, messageBoxes, userStrings, folders, systemFigures, network, dialogs};
};

} // namespace tamsel::test
