/*
 * Sets two lists of favourite names side by side in three grids and lets names from the other
 * person's list be added to the user's. The constructor builds the controls first and then fills
 * them through showComparison, which needs the models and the grid of their names to exist. A
 * changed signal from the shared favourites runs showComparison again; addSelectedToMine refreshes
 * nothing itself and relies on that signal.
 */
#include "ui/dialogs/compare_dialog.h"

#include "core/shortlist_comparison.h"
#include "ui/data/shared_favourites.h"
#include "ui/dialogs/compare_dialog_names.h"
#include "ui/dialogs/fixed_dialog.h"
#include "ui/widgets/compared_names_model.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/rating_delegate.h"

#include <QDir>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>

#include <algorithm>

namespace tamsel::ui {
namespace {

namespace names = compare_dialog_names;

constexpr QSize kClientSize(585, 470);

namespace place {
constexpr QRect kFile(16, 8, 553, 18);
constexpr QPoint kBothLabel(16, 32);
constexpr QRect kBoth(16, 48, 553, 166);
constexpr QPoint kOnlyMineLabel(16, 222);
// The two lower grids share the width of the upper one: 16 + 272 = 288, a gap of 9, then 297 + 272
// = 569. The upper grid and the Close button end at 569 too, which leaves a margin of 16 in the
// client width of 585.
constexpr QRect kOnlyMine(16, 238, 272, 184);
constexpr QPoint kOnlyTheirsLabel(297, 222);
constexpr QRect kOnlyTheirs(297, 238, 272, 184);
constexpr QRect kAddButton(16, 430, 184, 30);
constexpr QRect kCloseButton(449, 430, 120, 30);
} // namespace place

constexpr int kStarsColumnWidth = 98;

} // namespace

// The favourites are held by reference and must outlive the dialog, while the other list is moved
// in and belongs to it. An empty `report` is allowed.
CompareDialog::CompareDialog(SharedFavourites& favourites, FavouriteNames theirs, const QString& theirPath,
                             std::function<void(const QString&)> report, QWidget* parent)
    : QDialog(parent), favourites_(favourites), theirs_(std::move(theirs)), report_(std::move(report))
{
    SetUpFixedDialog(this, names::kDialog, tr("Compare Favourites"), kClientSize);
    createControls(theirPath);
    connect(&favourites_, &SharedFavourites::changed, this, &CompareDialog::showComparison);
    showComparison();
}

// `mine` and `theirs` say which stars columns stay visible. The unwanted one is hidden, not
// removed, so the column numbers mean the same in all three grids.
QTableView* CompareDialog::placeGrid(const char* name, QRect geometry, ComparedNamesModel* model, bool mine,
                                     bool theirs)
{
    auto* grid = Place(new QTableView(this), name, geometry);
    grid->setModel(model);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the grid for the next control instead of stepping from cell to cell.
    grid->setTabKeyNavigation(false);
    grid->setWordWrap(false);
    grid->verticalHeader()->hide();
    // The vertical header sets the row height even while hidden; the rows follow the font, with 4
    // pixels to spare.
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 4);
    grid->horizontalHeader()->setSectionResizeMode(ComparedNamesModel::NameColumn, QHeaderView::Stretch);
    for (int column : {ComparedNamesModel::MyStarsColumn, ComparedNamesModel::TheirStarsColumn}) {
        // A view does not own its delegates, so the grid is made the parent and deletes them.
        grid->setItemDelegateForColumn(column, new RatingDelegate(grid));
        grid->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Fixed);
        grid->setColumnWidth(column, kStarsColumnWidth);
    }
    grid->setColumnHidden(ComparedNamesModel::MyStarsColumn, !mine);
    grid->setColumnHidden(ComparedNamesModel::TheirStarsColumn, !theirs);
    return grid;
}

void CompareDialog::createControls(const QString& theirPath)
{
    PlaceText(this, names::kFile, tr("Compared with %1").arg(QDir::toNativeSeparators(theirPath)), place::kFile);
    both_ = new ComparedNamesModel(this);
    onlyMine_ = new ComparedNamesModel(this);
    onlyTheirs_ = new ComparedNamesModel(this);
    QLabel* bothLabel = PlaceLabel(this, names::kBothLabel, tr("On &Both Lists :"), place::kBothLabel);
    bothLabel->setBuddy(placeGrid(names::kBoth, place::kBoth, both_, true, true));
    QLabel* mineLabel = PlaceLabel(this, names::kOnlyMineLabel, tr("Only on &Mine :"), place::kOnlyMineLabel);
    mineLabel->setBuddy(placeGrid(names::kOnlyMine, place::kOnlyMine, onlyMine_, true, false));
    QLabel* theirsLabel = PlaceLabel(this, names::kOnlyTheirsLabel, tr("Only on &Theirs :"), place::kOnlyTheirsLabel);
    // This grid is kept in a member because showComparison and addSelectedToMine need its current
    // row and selection; the other two are reached only through their models.
    theirsGrid_ = placeGrid(names::kOnlyTheirs, place::kOnlyTheirs, onlyTheirs_, false, true);
    theirsLabel->setBuddy(theirsGrid_);
    addButton_ = Place(new QPushButton(tr("&Add to Mine (Ctrl+D)"), this), names::kAddButton, place::kAddButton);
    auto* closeButton = Place(new QPushButton(tr("Close"), this), names::kCloseButton, place::kCloseButton);
    // With the focus on a grid, Enter closes the dialog. Without a set default, Qt would pick the
    // first push button, which is Add.
    closeButton->setDefault(true);
    connect(addButton_, &QPushButton::clicked, this, &CompareDialog::addSelectedToMine);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    // The shortcut does not follow the enabled state of the button, so addSelectedToMine has to
    // cope with a grid that has nothing to add.
    auto* addKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_D), this);
    connect(addKey, &QShortcut::activated, this, &CompareDialog::addSelectedToMine);
}

void CompareDialog::showComparison()
{
    // Read before the models are refilled, since that can clear the current index. Without a
    // current row this is -1 and no row gets selected below.
    const int theirsRow = theirsGrid_->currentIndex().row();
    ShortlistComparison compared = CompareShortlists(favourites_.list(), theirs_);
    both_->setNames(std::move(compared.Both));
    onlyMine_->setNames(std::move(compared.OnlyMine));
    onlyTheirs_->setNames(std::move(compared.OnlyTheirs));
    // The next name of theirs stands where the one just added stood.
    if (theirsRow >= 0 && onlyTheirs_->rowCount() > 0)
        theirsGrid_->selectRow(std::min(theirsRow, onlyTheirs_->rowCount() - 1));
    addButton_->setEnabled(onlyTheirs_->rowCount() > 0);
}

void CompareDialog::addSelectedToMine()
{
    // The names are gathered in full before add() is called, because the changed signal leads to
    // showComparison, which replaces the rows being read here.
    QStringList names;
    for (const QModelIndex& row : theirsGrid_->selectionModel()->selectedRows())
        names.append(onlyTheirs_->nameAt(row.row()));
    // A grid reached by the keyboard has a current row before any is selected.
    if (names.isEmpty() && theirsGrid_->currentIndex().isValid())
        names.append(onlyTheirs_->nameAt(theirsGrid_->currentIndex().row()));
    if (names.isEmpty())
        return;
    // The error is empty on success. An empty `report_` is checked for because calling an empty
    // std::function throws.
    if (const std::optional<QString> error = favourites_.add(names); error && report_)
        report_(*error);
}

} // namespace tamsel::ui
