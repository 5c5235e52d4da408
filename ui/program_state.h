#pragma once

#include "core/search_options.h"
#include "platform/desktop.h"
#include "ui/data/shared_favourites.h"
#include "ui/dialogs/donate_dialog.h"
#include "ui/pages/favourites_page.h"
#include "ui/pages/popularity_page.h"

#include <QString>

#include <functional>

class QWidget;

namespace tamsel::ui {

// What every main window of one run shares. The dictionary itself needs no
// place here: its tables and letter lists are constants of the program.
struct ProgramState {
    SearchOptions searchOptions;
    // How the donate dialog is shown (tests put a recorder here).
    std::function<void(QWidget* owner, platform::Desktop&, const QString& productName, int productNumber)>
        showDonateDialog = RunDonateDialog;
    // The favourites, kept in the per-user data folder.
    SharedFavourites favourites;
    // Where the favourites page saves a copy (tests answer here).
    SavePathQuestion askFavouritesSavePath = AskFavouritesSavePath;
    // Where the popularity page saves its chart (tests answer here).
    SavePathQuestion askChartSavePath = AskChartSavePath;
};

} // namespace tamsel::ui
