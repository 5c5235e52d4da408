#include "ui/dialogs/update_checker.h"

#include "ui/colours.h"
#include "ui/dialogs/update_check_dialog.h"

#include <QPointer>

namespace tamsel::ui {

void RunUpdateChecker(QWidget* owner, platform::Desktop& desktop, const ProgramSettings& settings,
                      const QString& currentVersion, int productNumber)
{
    // Held by a guarded pointer: if the owner goes during exec(), it takes
    // the dialog with it.
    QPointer<UpdateCheckDialog> dialog = new UpdateCheckDialog(desktop, settings, productNumber, owner);
    dialog->setTitleColour(kBandBlue);
    dialog->setCurrentVersion(currentVersion);
    dialog->exec();
    delete dialog;
}

} // namespace tamsel::ui
