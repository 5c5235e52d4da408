#include "ui/dialogs/save_as_dialog.h"

#include "ui/dialogs/save_as_dialog_names.h"
#include "ui/widgets/focus_frame.h"

#include <QFileDialog>

namespace tamsel::ui {
namespace {

// A "Save As" question whose first filter is `typed` (files with
// `extension`): under it a name typed without extension gets it; under
// "All files" it stays as typed. The dialog speaks in the owner's font and
// shows its focus mark at once.
QString AskSavePath(QWidget* owner, const QString& suggestedPath, const QString& typed, const QString& extension)
{
    QFileDialog dialog(owner, QObject::tr("Save As"), suggestedPath,
                       typed + QStringLiteral(";;") + QObject::tr("All files (*)"));
    dialog.setObjectName(QLatin1String(save_as_dialog_names::kDialog));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(extension);
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, typed, extension](const QString& filter) {
                         dialog.setDefaultSuffix(filter == typed ? extension : QString());
                     });
    if (owner != nullptr)
        dialog.setFont(owner->window()->font());
    ShowFocusAlways(&dialog);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

} // namespace

QString AskTextFileSavePath(QWidget* owner, const QString& suggestedPath)
{
    return AskSavePath(owner, suggestedPath, QObject::tr("Text files (*.txt)"), QStringLiteral("txt"));
}

QString AskPictureSavePath(QWidget* owner, const QString& suggestedPath)
{
    return AskSavePath(owner, suggestedPath, QObject::tr("PNG pictures (*.png)"), QStringLiteral("png"));
}

} // namespace tamsel::ui
