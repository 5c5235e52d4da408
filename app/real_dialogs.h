#pragma once

#include "platform/dialogs.h"

namespace tamsel::app {

// The real file dialog and the program's donate dialog.
class RealDialogs : public platform::Dialogs {
public:
    QString AskSavePath(QWidget* owner, const QString& suggestedPath) override;
    QString AskOpenPath(QWidget* owner, const QString& folder) override;
    QString AskPictureSavePath(QWidget* owner, const QString& suggestedPath) override;
    void RunDonateDialog(QWidget* owner, platform::Desktop& desktop, const QString& productName,
                         int productNumber) override;
};

} // namespace tamsel::app
