#include "ui/data/save_names.h"

#include "core/save_folder.h"
#include "core/text_file.h"

#include <QCoreApplication>
#include <QFile>

namespace tamsel::ui {
namespace {

std::string Encoded(const QString& path)
{
    return path.toStdString();
}

QString FallbackMessage(const NamesFile& file, const std::string& path)
{
    return QCoreApplication::translate("SaveNames", "%1 cannot be written, so the names were saved in \"%2\".")
        .arg(file.folderDescription, QString::fromStdString(path));
}

} // namespace

void SaveNames(QWidget* owner, platform::Desktop& desktop, const NamesFile& file,
               std::span<const std::string_view> names)
{
    const SavePath target =
        ChooseSavePath(Encoded(file.folder), Encoded(desktop.folders.DocumentsFolder()), Encoded(file.fileName));
    if (const FileError error = WriteLinesCrLf(target.Path, names))
        desktop.messageBoxes.Error(owner, QString::fromStdString(*error));
    else if (target.InFallback)
        desktop.messageBoxes.Information(owner, FallbackMessage(file, target.Path));
}

} // namespace tamsel::ui
