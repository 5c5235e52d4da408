/*
 * Fills the Desktop with the service members, the system figures coming from a platform factory.
 */
#include "app/real_desktop.h"

namespace tamsel::app {

RealDesktop::RealDesktop()
    : systemFigures_(platform::MakeSystemFigures()), desktop_{shell_,          messageBoxes_, userStrings_, folders_,
                                                              *systemFigures_, network_,      dialogs_}
{
}

} // namespace tamsel::app
