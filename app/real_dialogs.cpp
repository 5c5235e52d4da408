/*
 * Answers the program's questions for a path with file dialogs: saving goes through the ui
 * helpers, opening straight to Qt.
 */
#include "app/real_dialogs.h"

#include "ui/dialogs/save_as_dialog.h"

#include <QFileDialog>
#include <QObject>

namespace tamsel::app {

QString RealDialogs::AskSavePath(QWidget* owner, const QString& suggestedPath)
{
    return ui::AskTextFileSavePath(owner, suggestedPath);
}

QString RealDialogs::AskOpenPath(QWidget* owner, const QString& folder)
{
    // A cancelled dialog gives a null string, for which isEmpty() is true.
    return QFileDialog::getOpenFileName(owner, QObject::tr("Open"), folder,
                                        QObject::tr("Text files (*.txt);;All files (*)"));
}

QString RealDialogs::AskPictureSavePath(QWidget* owner, const QString& suggestedPath)
{
    return ui::AskPictureSavePath(owner, suggestedPath);
}

} // namespace tamsel::app
