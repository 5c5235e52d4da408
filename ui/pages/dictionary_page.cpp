/*
 * Looks up the typed text in the name dictionary and shows the names found, their count and the
 * meaning of the selected one. A search runs from runSearch through the name model to the list;
 * selecting the first row then triggers showSelectedMeaning. The search options are held by
 * reference and read at each search, so a change made elsewhere applies to the next one. The
 * constructor creates all controls before it connects them and sets the Tab order, as both steps
 * use the stored pointers. An event filter adds keys to the search box and mouse actions to three
 * labels.
 */
#include "ui/pages/dictionary_page.h"

#include "core/count_caption.h"
#include "core/name_tables.h"
#include "core/repeated_names.h"
#include "ui/data/save_names.h"
#include "ui/pages/dictionary_page_names.h"
#include "ui/pictures/icons.h"
#include "ui/text_conversion.h"
#include "ui/widgets/add_favourites_action.h"
#include "ui/widgets/column_list_view.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/count_chooser.h"
#include "ui/widgets/meaning_view.h"
#include "ui/widgets/name_list_model.h"
#include "ui/widgets/popularity_chart.h"
#include "ui/widgets/popularity_filter_caption.h"
#include "ui/widgets/popularity_glance.h"
#include "ui/widgets/shared_mnemonic.h"
#include "ui/widgets/show_popularity_action.h"
#include "ui/widgets/spellings_line.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <algorithm>
#include <iterator>
#include <vector>

namespace tamsel::ui {
namespace {

namespace names = dictionary_page_names;

// Where each control stands.
namespace place {
constexpr QPoint kSearchLabel(16, 8);
constexpr QRect kSearchBox(16, 24, 136, 21);
constexpr QRect kSearchButton(16, 48, 136, 25);
constexpr QRect kOptionsButton(160, 24, 31, 25);
constexpr QPoint kMethodLabel(264, 8);
constexpr QRect kExact(264, 24, 64, 17);
constexpr QRect kRelated(328, 24, 84, 17);
constexpr QRect kContain(264, 41, 148, 17);
// The column chooser leaves no room to the right of "Containing Text": the
// fourth method takes the free row below it.
constexpr QRect kSoundsLike(264, 58, 148, 17);
constexpr QPoint kColumnLabel(416, 8);
constexpr QRect kColumnBox(448, 24, 33, 21);
constexpr QPoint kFoundLabel(16, 80);
// The count grows to the left from this right edge.
constexpr int kCountRight = 571;
constexpr int kCountTop = 80;
// Between "Name(s) Found :" and the count.
constexpr QRect kPopularityNote(128, 80, 400, 16);
constexpr QRect kList(16, 96, 553, 241);
constexpr QPoint kMeaningLabel(16, 344);
constexpr QRect kMeaning(16, 360, 553, 97);
constexpr QRect kCopyButton(384, 461, 184, 30);
} // namespace place

// Given to both the column chooser and the list, so that the two agree before applyColumnCount is
// first called.
constexpr int kStartColumns = 3;
const char* const kSameFile = "Same.txt";

} // namespace

// connectSignals comes after the create methods, so values set while the controls are built do not
// reach the slots. setUpTabOrder comes last because it chains controls from all the groups.
DictionaryPage::DictionaryPage(SearchOptions& options, platform::Desktop& desktop, QWidget* parent)
    : QWidget(parent), options_(options), desktop_(desktop), names_(new NameListModel(this))
{
    setObjectName(QLatin1String(names::kPage));
    setMinimumSize(kPageSize);
    createSearchControls();
    createMethodControls();
    createColumnControls();
    createResultControls();
    connectSignals();
    setUpTabOrder();
}

void DictionaryPage::createSearchControls()
{
    findLabel_ = PlaceLabel(this, names::kSearchLabel, tr("&Name to Search :"), place::kSearchLabel);
    find_ = Place(new QLineEdit(this), names::kSearchBox, place::kSearchBox);
    // Base and text colour are fixed together: with a white base alone, the light text of a dark
    // palette would be hard to read.
    QPalette colours = find_->palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    find_->setPalette(colours);
    findLabel_->setBuddy(find_);
    searchButton_ = Place(new QPushButton(tr("Sear&ch"), this), names::kSearchButton, place::kSearchButton);
    optionsButton_ = Place(new QPushButton(this), names::kOptionsButton, place::kOptionsButton);
    optionsButton_->setToolTip(tr("Search Options"));
    searchButton_->setIcon(IconOf(Picture::Search));
    optionsButton_->setIcon(IconOf(Picture::Options));
}

void DictionaryPage::createMethodControls()
{
    PlaceLabel(this, names::kMethodLabel, tr("Search Method :"), place::kMethodLabel);
    exact_ = Place(new QRadioButton(tr("Exac&t"), this), names::kExact, place::kExact);
    related_ = Place(new QRadioButton(tr("Relate&d"), this), names::kRelated, place::kRelated);
    contain_ = Place(new QRadioButton(tr("Containing Te&xt"), this), names::kContain, place::kContain);
    soundsLike_ = Place(new QRadioButton(tr("Sounds &Like"), this), names::kSoundsLike, place::kSoundsLike);
    soundsLike_->setToolTip(tr("Names that sound like the text, the nearest spellings first"));
    // The four buttons share the page as parent, so Qt keeps them exclusive: checking one unchecks
    // the others. One is checked from the start, and chosenMethod relies on Exact being the
    // remaining case.
    exact_->setChecked(true);
}

void DictionaryPage::createColumnControls()
{
    QLabel* columnLabel = PlaceLabel(this, names::kColumnLabel, tr("Num&ber of Column :"), place::kColumnLabel);
    const CountChooser columns = PlaceCountChooser(this, names::kColumnBox, names::kColumnArrows, place::kColumnBox, 0,
                                                   ColumnListView::kMaxColumns, kStartColumns);
    columnBox_ = columns.box;
    columnArrows_ = columns.arrows;
    // The arrows hold the value that applyColumnCount reads, so the label's mnemonic leads to them
    // and not to the box.
    columnLabel->setBuddy(columnArrows_);
}

void DictionaryPage::createResultControls()
{
    QLabel* foundLabel = PlaceLabel(this, names::kFoundLabel, tr("Name(s) &Found :"), place::kFoundLabel);
    // The x of 0 is provisional: placeCountLabel works out the real one from the label's width.
    count_ = PlaceLabel(this, names::kCount, QStringLiteral("[ 0 ] "), {0, place::kCountTop});
    count_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    placeCountLabel();
    popularityNote_ = PlaceText(this, names::kPopularityNote, QString(), place::kPopularityNote);
    popularityNote_->setForegroundRole(QPalette::Link);
    // A filter that is already on is announced before the first search. The note label must exist
    // by now.
    showPopularityFilter();
    list_ = Place(new ColumnListView(this), names::kList, place::kList);
    // The model is set before connectSignals runs, because setting it gives the list the selection
    // model whose signal is connected there.
    list_->setModel(names_);
    list_->setColumnCount(kStartColumns);
    foundLabel->setBuddy(list_);
    meaningLabel_ = PlaceLabel(this, names::kMeaningLabel, tr("Name &Meaning :"), place::kMeaningLabel);
    meaning_ = Place(new MeaningView(this), names::kMeaning, place::kMeaning);
    meaningLabel_->setBuddy(meaning_);
    // Both helpers are built around the meaning view, so it has to be placed first. They are kept
    // because setUpTabOrder needs their focusable widgets.
    glance_ = PopularityGlance::besideMeaning(meaning_);
    spellings_ = SpellingsLine::underMeaning(meaning_);
    copyButton_ = Place(new QPushButton(tr("Copy &to Clipboard"), this), names::kCopyButton, place::kCopyButton);
    copyButton_->setIcon(IconOf(Picture::Copy));
}

void DictionaryPage::connectSignals()
{
    // A QLabel has no click signals, and the search box would handle its keys itself, so these
    // widgets are watched through eventFilter.
    find_->installEventFilter(this);
    findLabel_->installEventFilter(this);
    meaningLabel_->installEventFilter(this);
    count_->installEventFilter(this);
    // Sent for changes made by code too: with AutoSearch on, clearing the box with Escape or
    // inserting the list-everything code also starts a search.
    connect(find_, &QLineEdit::textChanged, this, &DictionaryPage::searchIfAuto);
    connect(searchButton_, &QPushButton::clicked, this, &DictionaryPage::runSearch);
    connect(optionsButton_, &QPushButton::clicked, this, &DictionaryPage::searchOptionsRequested);
    connect(columnArrows_, &QSpinBox::valueChanged, this, &DictionaryPage::applyColumnCount);
    // Selection rather than current item: a mouse press moves the current
    // item before it selects it.
    connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &DictionaryPage::showSelectedMeaning);
    connect(copyButton_, &QPushButton::clicked, this, &DictionaryPage::copyMeaning);
    // The selected texts are collected when the action is triggered, not when it is created.
    connect(AddFavouritesAction(list_), &QAction::triggered, this,
            [this] { emit favouritesAddRequested(SelectedTexts(*list_)); });
    AddShowPopularityAction(list_);
    // Both captions claim Alt+T, which Qt by itself treats as an ambiguous shortcut.
    new SharedMnemonic({exact_, copyButton_}); // "Exac&t", "Copy &to Clipboard"
}

void DictionaryPage::setUpTabOrder()
{
    // As the controls stand: the search box with its button below, the
    // options button beside them, then the row to the right, the list, the
    // meaning and the button under it.
    std::vector<QWidget*> order = {find_,       searchButton_, optionsButton_, exact_, related_, contain_,
                                   soundsLike_, columnBox_,    columnArrows_,  list_,  meaning_, glance_->trendLine()};
    // The spelling links go between the trend line and the copy button, which is therefore
    // appended after them.
    std::ranges::copy(spellings_->links(), std::back_inserter(order));
    order.push_back(copyButton_);
    // Each widget is chained to the one before it, starting with the second. The pairs must run
    // from front to back, since each call builds on the chain made so far.
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void DictionaryPage::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // Captions are refitted first and the count is placed last, so its right edge is right for
        // the width in the new font.
        FitCaptions(this);
        placeCountLabel();
    }
}

bool DictionaryPage::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // The result decides who gets the key: true keeps it from the search box, false lets the box
    // handle it as ordinary typing.
    if (watched == find_ && type == QEvent::KeyPress)
        return handleFindKey(static_cast<QKeyEvent*>(event)->key());
    // The double-click and release actions do not return true, so the labels still receive these
    // events. The type is tested before each cast, because only then is the event known to be a
    // mouse event.
    if (type == QEvent::MouseButtonDblClick && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == findLabel_)
            putListEverythingCode();
        else if (watched == meaningLabel_)
            saveRepeatedNames();
    }
    if (watched == count_ && type == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The release must fall inside the label: pressing on the count and dragging away before
        // letting go does nothing.
        if (mouse->button() == Qt::LeftButton && count_->rect().contains(mouse->position().toPoint()))
            showCount();
    }
    return QWidget::eventFilter(watched, event);
}

bool DictionaryPage::handleFindKey(int key)
{
    switch (key) {
    case Qt::Key_Return:
    // Qt reports the keypad's key as Key_Enter and the main one as Key_Return, so both are listed.
    case Qt::Key_Enter:
        runSearch();
        return true;
    // Counts as handled even when the box is already empty, so Escape in the search box goes no
    // further.
    case Qt::Key_Escape:
        find_->clear();
        return true;
    default:
        return false;
    }
}

void DictionaryPage::focusSearchBox()
{
    find_->setFocus(Qt::OtherFocusReason);
}

// Refreshes the filter note first, since the options may have changed since the last search. The
// old meaning is cleared before the names are replaced, because a search that finds nothing
// selects no row and would leave it standing. The count is read from the model, so it follows
// setNames.
void DictionaryPage::runSearch()
{
    showPopularityFilter();
    meaning_->clear();
    // The dictionary is 8-bit text: a character outside its code page
    // cannot stand in any name or meaning.
    const QString text = find_->text();
    names_->setNames(FitsWindows1252(text) ? Search(ToWindows1252(text), chosenMethod(), options_)
                                           : std::vector<std::string_view>{});
    showCount();
    if (names_->rowCount() > 0)
        list_->setCurrentIndex(names_->index(0)); // selecting it runs showSelectedMeaning
}

void DictionaryPage::searchIfAuto()
{
    if (options_.AutoSearch)
        runSearch();
}

void DictionaryPage::putListEverythingCode()
{
    // Only fills in the text. The search follows through searchIfAuto when AutoSearch is on;
    // otherwise the user starts it.
    find_->setText(FromWindows1252(kListEverythingCode));
}

void DictionaryPage::showCount()
{
    // The new text changes the label's width, so the label has to be placed again afterwards.
    count_->setText(FromUtf8(CountCaption(static_cast<std::size_t>(names_->rowCount()))));
    placeCountLabel();
}

void DictionaryPage::applyColumnCount()
{
    list_->setColumnCount(columnArrows_->value());
}

void DictionaryPage::showSelectedMeaning()
{
    // A false result does not clear the view; clearing belongs to runSearch, which does it before
    // each search.
    if (!ShowMeaningOfSelection(*list_, *names_, *meaning_))
        meaning_->restyle();
}

void DictionaryPage::copyMeaning()
{
    meaning_->copyAll();
}

void DictionaryPage::saveRepeatedNames()
{
    // Looks only at the names now in the list, that is, at the result of the last search. The
    // folder is asked for at each call, so the file goes to whatever folder is current then.
    const std::vector<std::string_view> repeated = RepeatedNames(names_->names());
    const NamesFile file{desktop_.folders.CurrentFolder(), QLatin1String(kSameFile), tr("The current folder")};
    SaveNames(this, desktop_, file, repeated);
}

void DictionaryPage::showPopularityFilter()
{
    // The caption is cut with an ellipsis at the note's fixed width of 400, so a long one cannot
    // run into the count; the tooltip carries it in full. An empty caption hides the note.
    const QString caption = PopularityFilterCaption(options_.Popularity);
    popularityNote_->setText(
        popularityNote_->fontMetrics().elidedText(caption, Qt::ElideRight, place::kPopularityNote.width()));
    popularityNote_->setToolTip(caption);
    popularityNote_->setVisible(!caption.isEmpty());
}

SearchMethod DictionaryPage::chosenMethod() const
{
    if (related_->isChecked())
        return SearchMethod::Related;
    if (contain_->isChecked())
        return SearchMethod::Contain;
    if (soundsLike_->isChecked())
        return SearchMethod::SoundsLike;
    // Exact is the fallback, so a new method needs its own test above or it would silently search
    // as Exact.
    return SearchMethod::Exact;
}

// The count grows to the left: the label keeps its right edge.
void DictionaryPage::placeCountLabel()
{
    // The size must be updated before the move, which uses the width: a label 40 wide goes to x
    // 531, one 60 wide to 511, and both end at 571.
    count_->adjustSize();
    count_->move(place::kCountRight - count_->width(), place::kCountTop);
}

} // namespace tamsel::ui
