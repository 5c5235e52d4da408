/*
 * Owns one object per desktop service and hands them out together as one platform::Desktop.
 */
#pragma once

#include "app/real_dialogs.h"
#include "platform/desktop.h"
#include "platform/qt_folders.h"
#include "platform/qt_message_boxes.h"
#include "platform/qt_network.h"
#include "platform/qt_shell.h"
#include "platform/settings_user_strings.h"

#include <memory>

namespace tamsel::app {

// The desktop services of this system, as the program uses them.
class RealDesktop {
public:
    RealDesktop();

    platform::Desktop& desktop() { return desktop_; }

private:
    platform::QtShell shell_;
    platform::QtMessageBoxes messageBoxes_;
    platform::SettingsUserStrings userStrings_;
    platform::QtFolders folders_;
    std::unique_ptr<platform::SystemFigures> systemFigures_;
    platform::QtNetwork network_;
    RealDialogs dialogs_;
    // Stays last: members are built in the order declared, and desktop_ is built from the ones
    // above, dereferencing systemFigures_ on the way.
    platform::Desktop desktop_;
};

} // namespace tamsel::app
