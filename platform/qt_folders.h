/*
 * Implements the Folders interface with Qt's path lookups, keeping no state, so each call asks
 * afresh.
 */
#pragma once

#include "platform/folders.h"

namespace tamsel::platform {

class QtFolders : public Folders {
public:
    QString ProgramFile() override;
    QString ProgramFolder() override;
    QString TemporaryFolder() override;
    QString UserDataFolder() override;
    QString HomeFolder() override;
    QString DocumentsFolder() override;
    QString CurrentFolder() override;
};

} // namespace tamsel::platform
