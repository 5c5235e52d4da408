/*
 * Asks for the user's data folder and has the list folder made under it; an empty data path means
 * nothing is made.
 */
#include "ui/data/user_name_folder.h"

#include "core/name_list_folders.h"
#include "core/user_folders.h"
#include "ui/text_conversion.h"

namespace tamsel::ui {

void MakeUserNameFolder(platform::Folders& folders)
{
    const std::string userData = ToUtf8(folders.UserDataFolder());
    if (!userData.empty())
        (void)MakeUserFolder(UserNameFolder(userData), userData, ToUtf8(folders.HomeFolder()));
}

} // namespace tamsel::ui
