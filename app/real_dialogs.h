/*
 * Implements the platform::Dialogs interface, so that code asking for a path need not know which
 * dialog answers.
 */
#pragma once

#include "platform/dialogs.h"

namespace tamsel::app {

// The real file dialogs.
class RealDialogs : public platform::Dialogs {
public:
    QString AskSavePath(QWidget* owner, const QString& suggestedPath) override;
    QString AskOpenPath(QWidget* owner, const QString& folder) override;
    QString AskPictureSavePath(QWidget* owner, const QString& suggestedPath) override;
};

} // namespace tamsel::app
