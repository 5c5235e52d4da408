/*
 * Defines the constructor with LinuxSystemFigures made directly; a program can link this
 * definition or the one in real_desktop.cpp, not both.
 */
#include "app/real_desktop.h"

#include "platform/linux_system_figures.h"

namespace tamsel::app {

RealDesktop::RealDesktop()
    : systemFigures_(std::make_unique<platform::LinuxSystemFigures>()), desktop_{shell_,          messageBoxes_,
                                                                                 userStrings_,    folders_,
                                                                                 *systemFigures_, network_,
                                                                                 dialogs_}
{
}

} // namespace tamsel::app
