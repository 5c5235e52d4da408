#include "platform/settings_store.h"

#include "platform/user_places.h"
#include "platform/utf8_text.h"

#include "core/atomic_file.h"
#include "core/file_system.h"
#include "core/ini_file.h"
#include "core/text_file.h"
#include "core/user_folders.h"
#include "core/utf8_path.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <filesystem>
#include <optional>

namespace tamsel::platform {
namespace {

// The strings of one user are a few lines; a file far larger is not theirs
// to keep and would only cost time and memory at every start.
constexpr std::size_t kLargestStore = 1024 * 1024;

bool Exists(const QString& iniFile)
{
    std::error_code error;
    return std::filesystem::symlink_status(PathFromUtf8(ToUtf8(iniFile)), error).type() !=
           std::filesystem::file_type::not_found;
}

// The bytes of the store: empty when there is no file yet; nothing when the
// file must be neither read nor rewritten (not an ordinary file, too large,
// not well-formed). Reading never waits on a named pipe or a device.
std::optional<std::string> StoreBytes(const QString& iniFile)
{
    FileContent content = ReadSettingsFile(ToUtf8(iniFile), kLargestStore);
    if (content.Error)
        return std::nullopt;
    return std::move(content.Bytes);
}

// A read-only file is the user's word that it stays as it is, even though
// its folder would let it be replaced.
bool MayReplace(const QString& iniFile)
{
    return !Exists(iniFile) || os::MayWriteFile(ToUtf8(iniFile));
}

// QSettings edits a private copy beside the store; the store itself is then
// replaced at once, so a full disk or a crash leaves it whole, and a link in
// its place is replaced rather than written through.
std::optional<std::string> EditedCopy(const QString& iniFile, const std::string& bytes, const QString& key,
                                      const QString& text)
{
    QTemporaryFile copy(QFileInfo(iniFile).dir().filePath(".registry.ini.XXXXXX"));
    if (!copy.open() || copy.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()) || !copy.flush())
        return std::nullopt;
    copy.close();
    {
        QSettings store(copy.fileName(), QSettings::IniFormat);
        if (store.status() != QSettings::NoError)
            return std::nullopt;
        store.setValue(key, text);
        store.sync();
        if (store.status() != QSettings::NoError)
            return std::nullopt;
    }
    FileContent edited = ReadWholeFile(ToUtf8(copy.fileName()), kLargestStore);
    if (edited.Error)
        return std::nullopt;
    return std::move(edited.Bytes);
}

// The store's folder is made only inside the user's home (or configuration
// folder) that exists already.
FileError MakeFolderOf(const QString& iniFile)
{
    return MakeUserFolder(ToUtf8(QFileInfo(iniFile).path()),
                          ToUtf8(UserLocation(QStandardPaths::GenericConfigLocation)), ToUtf8(UserHomeFolder()));
}

} // namespace

// One INI file holds every key path: "Software\Korvel" value "27" is the key
// "Software/Korvel/27".
std::unique_ptr<QSettings> OpenUserStore(const QString& iniFile, const QString&)
{
    if (iniFile.isEmpty() || !StoreBytes(iniFile))
        return nullptr;
    auto store = std::make_unique<QSettings>(iniFile, QSettings::IniFormat);
    if (store->status() != QSettings::NoError)
        return nullptr;
    return store;
}

bool WriteUserStore(const QString& iniFile, const QString& keyPath, const QString& valueName, const QString& text)
{
    const std::optional<std::string> bytes = iniFile.isEmpty() ? std::nullopt : StoreBytes(iniFile);
    if (!bytes || !MayReplace(iniFile) || MakeFolderOf(iniFile))
        return false;
    const std::optional<std::string> edited = EditedCopy(iniFile, *bytes, UserStoreKey(keyPath, valueName), text);
    return edited && !WriteFileAtomically(ToUtf8(iniFile), *edited);
}

bool PrepareUserStore(const QString& iniFile)
{
    return !iniFile.isEmpty() && !MakeFolderOf(iniFile);
}

QString UserStoreKey(const QString& keyPath, const QString& valueName)
{
    return QString(keyPath).replace('\\', '/') + '/' + valueName;
}

} // namespace tamsel::platform
