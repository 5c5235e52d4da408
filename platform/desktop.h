#pragma once

#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/message_boxes.h"
#include "platform/network.h"
#include "platform/shell.h"
#include "platform/system_figures.h"
#include "platform/user_strings.h"

namespace tamsel::platform {

// The desktop services the windows use; the program passes the real ones,
// tests pass fakes.
struct Desktop {
    Shell& shell;
    MessageBoxes& messageBoxes;
    UserStrings& userStrings;
    Folders& folders;
    SystemFigures& systemFigures;
    Network& network;
    Dialogs& dialogs;
};

} // namespace tamsel::platform
