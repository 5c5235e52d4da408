/*
 * Chooses the path first, then writes, and shows one box at most.
 */
#include "ui/data/save_names.h"

#include "core/save_folder.h"
#include "core/text_file.h"
#include "ui/text_conversion.h"

#include <QCoreApplication>

namespace tamsel::ui {
namespace {

QString FallbackMessage(const NamesFile& file, const std::string& path)
{
    // One arg() call fills both markers, so a "%2" inside the folder's description is not replaced
    // by the path.
    return QCoreApplication::translate("SaveNames", "%1 cannot be written, so the names were saved in \"%2\".")
        .arg(file.folderDescription, FromUtf8(path));
}

} // namespace

void SaveNames(QWidget* owner, platform::Desktop& desktop, const NamesFile& file,
               std::span<const std::string_view> names)
{
    const SavePath target =
        ChooseSavePath(ToUtf8(file.folder), ToUtf8(desktop.folders.DocumentsFolder()), ToUtf8(file.fileName));
    // The error is tested first, so the notice about the other folder appears only once the file
    // is really there.
    if (const FileError error = WriteLinesCrLf(target.Path, names))
        desktop.messageBoxes.Error(owner, FromUtf8(*error));
    else if (target.InFallback)
        desktop.messageBoxes.Information(owner, FallbackMessage(file, target.Path));
}

} // namespace tamsel::ui
