#include "app/real_dialogs.h"

#include "ui/dialogs/donate_dialog.h"
#include "ui/dialogs/save_as_dialog.h"

namespace tamsel::app {

QString RealDialogs::AskSavePath(QWidget* owner, const QString& suggestedPath)
{
    return ui::AskTextFileSavePath(owner, suggestedPath);
}

QString RealDialogs::AskPictureSavePath(QWidget* owner, const QString& suggestedPath)
{
    return ui::AskPictureSavePath(owner, suggestedPath);
}

void RealDialogs::RunDonateDialog(QWidget* owner, platform::Desktop& desktop, const QString& productName,
                                  int productNumber)
{
    ui::RunDonateDialog(owner, desktop, productName, productNumber);
}

} // namespace tamsel::app
