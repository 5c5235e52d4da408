#pragma once

#include "platform/folders.h"

namespace tamsel::ui {

// Makes the user's own folder of name lists (and the data folders above it)
// where it is missing: an empty folder where the program looks shows the
// user where lists go. One that cannot be made (a home that does not exist
// is never made) leaves the shipped lists, without a message.
void MakeUserNameFolder(platform::Folders& folders);

} // namespace tamsel::ui
