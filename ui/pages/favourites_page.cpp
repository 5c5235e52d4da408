/*
 * Shows the shared favourites with their stars and lets the user rate, remove, compare, copy and
 * save them. Edits go to the SharedFavourites object, and its changed signal leads to
 * showFavourites, which refreshes the model and selects the same names again. Rows in the list can
 * differ from rows in the favourites once the list is ordered by stars, so row numbers pass
 * through favouriteRow before an edit. Errors from loading, editing and saving all end in
 * reportFailure.
 */
#include "ui/pages/favourites_page.h"

#include "core/shortlist_comparison.h"
#include "ui/data/shared_favourites.h"
#include "ui/dialogs/compare_dialog.h"
#include "ui/pages/favourites_page_names.h"
#include "ui/pictures/icons.h"
#include "ui/text_conversion.h"
#include "ui/widgets/add_favourites_action.h"
#include "ui/widgets/column_list_view.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/favourites_model.h"
#include "ui/widgets/meaning_view.h"
#include "ui/widgets/popularity_glance.h"
#include "ui/widgets/show_popularity_action.h"
#include "ui/widgets/spellings_line.h"
#include "ui/widgets/star_rating_delegate.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QSet>
#include <QShortcut>

namespace tamsel::ui {
namespace {

namespace names = favourites_page_names;

// Where each control stands.
namespace place {
constexpr QPoint kListLabel(16, 8);
constexpr QRect kList(16, 24, 553, 313);
constexpr QPoint kMeaningLabel(16, 344);
constexpr QRect kMeaning(16, 360, 553, 97);
// Ends at 449 + 120 = 569, the right edge of the list below it (16 + 553).
constexpr QRect kSortByStars(449, 5, 120, 18);
constexpr QRect kRemoveButton(16, 461, 120, 30);
constexpr QRect kCompareButton(140, 461, 112, 30);
constexpr QRect kSaveAsButton(256, 461, 120, 30);
constexpr QRect kCopyButton(384, 461, 184, 30);
} // namespace place

constexpr int kNameColumns = 3;

// The texts of `list` that are in `wanted`, as a selection of the model; a
// set keeps it linear when many names are selected.
QItemSelection SelectionOf(const QAbstractItemModel& names, const QStringList& wanted)
{
    // Matches by text because a row number taken before a refresh or a new order may belong to
    // another name afterwards. If a text stands in several rows, all of them are selected.
    QItemSelection selection;
    if (wanted.isEmpty())
        return selection;
    const QSet<QString> wantedSet(wanted.begin(), wanted.end());
    for (int row = 0; row < names.rowCount(); ++row) {
        const QModelIndex index = names.index(row, 0);
        if (wantedSet.contains(index.data().toString()))
            selection.select(index, index);
    }
    return selection;
}

} // namespace

// The first showFavourites call fills the list and sets the meaning view, so it has to follow the
// creation of the controls.
FavouritesPage::FavouritesPage(SharedFavourites& favourites, platform::Desktop& desktop, QWidget* parent)
    : QWidget(parent), favourites_(favourites), desktop_(desktop), names_(new FavouritesModel(favourites, this))
{
    setObjectName(QLatin1String(names::kPage));
    setMinimumSize(kPageSize);
    createControls();
    connectSignals();
    showFavourites();
}

void FavouritesPage::createControls()
{
    // Made in screen order, which is the Tab order.
    QLabel* listLabel = PlaceLabel(this, names::kListLabel, tr("&Favourite Name(s) :"), place::kListLabel);
    sortByStars_ = Place(new QCheckBox(tr("Sort by St&ars"), this), names::kSortByStars, place::kSortByStars);
    list_ = Place(new ColumnListView(this), names::kList, place::kList);
    list_->setModel(names_);
    list_->setColumnCount(kNameColumns);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The list does not take ownership of a delegate set on it, so the delegate is made its child
    // and goes away with it.
    auto* stars = new StarRatingDelegate(FavouritesModel::StarsRole, list_);
    list_->setItemDelegate(stars);
    connect(stars, &StarRatingDelegate::starClicked, this, [this](const QModelIndex& index, int star) {
        // The index counts rows as the list shows them; the favourites need their own row number.
        // Only the clicked name is rated, even when others are selected.
        const int row = names_->favouriteRow(index.row());
        reportFailure(favourites_.rateAt({row}, StarsAfterClick(favourites_.starsAt(row), star)));
    });
    listLabel->setBuddy(list_);
    AddShowPopularityAction(list_);
    QLabel* meaningLabel = PlaceLabel(this, names::kMeaningLabel, tr("Name &Meaning :"), place::kMeaningLabel);
    meaning_ = Place(new MeaningView(this), names::kMeaning, place::kMeaning);
    meaningLabel->setBuddy(meaning_);
    // The helpers returned here are not kept: the Tab order follows creation, so this page has no
    // later use for them.
    PopularityGlance::besideMeaning(meaning_);
    SpellingsLine::underMeaning(meaning_);
    removeButton_ = Place(new QPushButton(tr("&Remove"), this), names::kRemoveButton, place::kRemoveButton);
    removeButton_->setIcon(IconOf(Picture::Remove));
    compareButton_ = Place(new QPushButton(tr("Compare &with..."), this), names::kCompareButton, place::kCompareButton);
    saveButton_ = Place(new QPushButton(tr("&Save As..."), this), names::kSaveAsButton, place::kSaveAsButton);
    saveButton_->setIcon(IconOf(Picture::Save));
    copyButton_ = Place(new QPushButton(tr("Copy &to Clipboard"), this), names::kCopyButton, place::kCopyButton);
    copyButton_->setIcon(IconOf(Picture::Copy));
}

void FavouritesPage::connectSignals()
{
    connect(&favourites_, &SharedFavourites::changed, this, &FavouritesPage::showFavourites);
    // Selection rather than current item: a mouse press moves the current
    // item before it selects it.
    connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &FavouritesPage::showSelectedMeaning);
    // With WidgetShortcut the key works only while the list itself has the focus, so Delete
    // pressed in another control does not remove names.
    auto* removeKey = new QShortcut(QKeySequence::Delete, list_, nullptr, nullptr, Qt::WidgetShortcut);
    connect(removeKey, &QShortcut::activated, this, &FavouritesPage::removeSelected);
    connect(removeButton_, &QPushButton::clicked, this, &FavouritesPage::removeSelected);
    connect(copyButton_, &QPushButton::clicked, this, &FavouritesPage::copyNames);
    connect(saveButton_, &QPushButton::clicked, this, &FavouritesPage::saveNamesAs);
    connect(compareButton_, &QPushButton::clicked, this, &FavouritesPage::compareWithList);
    connect(sortByStars_, &QCheckBox::toggled, this, &FavouritesPage::orderByStars);
    addRatingKeys();
}

// Keys 0 to 5 on the list rate the selected names.
void FavouritesPage::addRatingKeys()
{
    // The limit is included, so there is one key for each rating and one for zero. Qt numbers the
    // digit keys consecutively: Key_0 + 3 is Key_3. The lambda copies the number, as the loop
    // variable is gone when the key is pressed.
    for (int stars = 0; stars <= StarRatingDelegate::kStars; ++stars) {
        auto* key = new QShortcut(QKeySequence(Qt::Key_0 + stars), list_, nullptr, nullptr, Qt::WidgetShortcut);
        connect(key, &QShortcut::activated, this, [this, stars] { rateSelected(stars); });
    }
}

void FavouritesPage::reload()
{
    // Does not touch the list itself; showFavourites runs when the favourites report a change.
    reportFailure(favourites_.reload());
}

// The names still there stay selected, so a change made elsewhere does not
// take the user's place.
void FavouritesPage::showFavourites()
{
    // The texts must be read before the refresh, after which the old selection may be gone or
    // cover other names. Names that were removed simply find no match.
    const QStringList selected = SelectedTexts(*list_);
    names_->refresh();
    list_->selectionModel()->select(SelectionOf(*names_, selected), QItemSelectionModel::Select);
    // Called directly because there may be no selection signal: when the only selected name was
    // removed, nothing is selected again, and its meaning would otherwise stay on view.
    showSelectedMeaning();
}

void FavouritesPage::showSelectedMeaning()
{
    const QStringList selected = SelectedTexts(*list_);
    const QModelIndex current = list_->currentIndex();
    // The current item can be unselected, for example after a Ctrl+click that deselects it. The
    // first selected name is used then, or an empty text when there is none, which clears the
    // meaning.
    const QString name = list_->selectionModel()->isSelected(current) ? current.data().toString() : selected.value(0);
    // Only names of the dictionary's code page can be in it.
    if (name.isEmpty() || !FitsWindows1252(name) || !ShowMeaningOfName(ToWindows1252(name), *meaning_))
        meaning_->clear();
}

// Translates each selected list row into a row of the favourites; with the star order on, list row
// 0 may be row 4 there. The result follows the order of the selection, which need not be
// ascending.
QList<int> FavouritesPage::selectedFavouriteRows() const
{
    QList<int> rows;
    for (const QModelIndex& index : list_->selectionModel()->selectedIndexes())
        rows.append(names_->favouriteRow(index.row()));
    return rows;
}

void FavouritesPage::removeSelected()
{
    // All rows are collected first and removed in one call. Removing them one at a time would
    // shift the later rows and make their numbers wrong. With nothing selected the favourites are
    // not called at all.
    const QList<int> rows = selectedFavouriteRows();
    if (!rows.isEmpty())
        reportFailure(favourites_.removeAt(rows));
}

void FavouritesPage::rateSelected(int stars)
{
    // Every selected name gets the same rating, unlike a click on a star, which rates one name.
    const QList<int> rows = selectedFavouriteRows();
    if (!rows.isEmpty())
        reportFailure(favourites_.rateAt(rows, stars));
}

void FavouritesPage::orderByStars(bool byStars)
{
    // Only the list's model gets the new order; the favourites are not called. As in
    // showFavourites, the selection is carried over by text, since the rows move.
    const QStringList selected = SelectedTexts(*list_);
    names_->setOrderedByStars(byStars);
    list_->selectionModel()->select(SelectionOf(*names_, selected), QItemSelectionModel::Select);
}

// Their list is read once for the dialog and never written.
void FavouritesPage::compareWithList()
{
    // An empty path means that the user cancelled the dialog.
    const QString path = desktop_.dialogs.AskOpenPath(this, QDir::homePath());
    if (!path.isEmpty())
        compareWith(path);
}

void FavouritesPage::compareWith(const QString& path)
{
    FavouriteNames theirs;
    // The error doubles as the condition: it holds a UTF-8 message when loading failed and is
    // empty on success. After a failure no dialog opens.
    if (const FileError error = LoadShortlist(ToUtf8(path), theirs)) {
        reportFailure(FromUtf8(*error));
        return;
    }
    // The loaded list is moved into the dialog, so `theirs` must not be used after this. The
    // callback shows the dialog's errors through this page; exec returns only when the dialog is
    // closed, so the page is still in this method while they are reported.
    CompareDialog dialog(
        favourites_, std::move(theirs), path, [this](const QString& error) { reportFailure(error); }, this);
    dialog.exec();
}

void FavouritesPage::copyNames()
{
    // Copies all favourites, whatever is selected, and in their own order even when the list is
    // sorted by stars. The line feed stands only between names: three names give two.
    QGuiApplication::clipboard()->setText(favourites_.names().join(QLatin1Char('\n')));
}

void FavouritesPage::saveNamesAs()
{
    // The file name is only a suggestion in the home folder; an empty answer means cancelled, and
    // nothing is saved.
    const QString path = desktop_.dialogs.AskSavePath(this, QDir::home().filePath(QStringLiteral("Favourites.txt")));
    if (!path.isEmpty())
        reportFailure(favourites_.saveCopy(path));
}

// An empty optional means success and shows nothing, so callers can pass on the result of an
// operation without testing it.
void FavouritesPage::reportFailure(const std::optional<QString>& error)
{
    if (error)
        desktop_.messageBoxes.Error(this, *error);
}

void FavouritesPage::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The captions were fitted to the old font, so they are measured again once the base class has
    // handled the change.
    if (event->type() == QEvent::FontChange)
        FitCaptions(this);
}

} // namespace tamsel::ui
