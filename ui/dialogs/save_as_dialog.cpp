#include "ui/dialogs/save_as_dialog.h"

#include "ui/dialogs/save_as_dialog_names.h"
#include "ui/widgets/focus_frame.h"

#include <QFileDialog>

namespace tamsel::ui {

QString AskTextFileSavePath(QWidget* owner, const QString& suggestedPath)
{
    const QString textFiles = QObject::tr("Text files (*.txt)");
    QFileDialog dialog(owner, QObject::tr("Save As"), suggestedPath,
                       textFiles + QStringLiteral(";;") + QObject::tr("All files (*)"));
    dialog.setObjectName(QLatin1String(save_as_dialog_names::kDialog));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, textFiles](const QString& filter) {
        dialog.setDefaultSuffix(filter == textFiles ? QStringLiteral("txt") : QString());
    });
    if (owner != nullptr)
        dialog.setFont(owner->window()->font());
    ShowFocusAlways(&dialog);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

} // namespace tamsel::ui
