#pragma once

#include "core/search_options.h"
#include "ui/data/shared_favourites.h"
#include "ui/dialogs/donate_dialog.h"

namespace tamsel::ui {

// What every main window of one run shares. The dictionary itself needs no
// place here: its tables and letter lists are constants of the program.
struct ProgramState {
    SearchOptions searchOptions;
    // The favourites, kept in the per-user data folder.
    SharedFavourites favourites;
    // Runs the donate dialog; none is run while it is empty, as in the
    // window tests that do not ask for one.
    DonateDialogRunner runDonateDialog;
};

} // namespace tamsel::ui
