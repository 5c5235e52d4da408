/*
 * Shows the names the generator tabs produce, the meaning of the selected one and a button that
 * saves them. A result comes in through showLetterNames or showDrawnNames, which fill the one list
 * model and record in generatedBy_ which kind of names it holds. A change of selection leads to
 * showSelectedMeaning, which reads that record to decide whether a meaning is shown. Adding to the
 * favourites is only passed on, as a signal with the selected texts.
 */
#include "ui/pages/generated_names_area.h"

#include "ui/data/save_names.h"
#include "ui/pages/generator_page_names.h"
#include "ui/pictures/icons.h"
#include "ui/widgets/add_favourites_action.h"
#include "ui/widgets/column_list_view.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/meaning_view.h"
#include "ui/widgets/name_list_model.h"
#include "ui/widgets/popularity_glance.h"
#include "ui/widgets/show_popularity_action.h"
#include "ui/widgets/spellings_line.h"

#include <QAction>
#include <QEvent>
#include <QPushButton>

namespace tamsel::ui {
namespace {

namespace names = generator_page_names;

// Where each control stands.
namespace place {
constexpr QPoint kGeneratedLabel(16, 0);
constexpr QRect kGeneratedList(16, 16, 553, 145);
constexpr QPoint kMeaningLabel(16, 168);
constexpr QRect kMeaning(16, 184, 553, 97);
constexpr QRect kSaveButton(384, 285, 184, 30);
} // namespace place

constexpr int kNameColumns = 4;
const char* const kNamesFile = "Generated Names.txt";

} // namespace

GeneratedNamesArea::GeneratedNamesArea(platform::Desktop& desktop, QWidget* parent)
    : QWidget(parent), desktop_(desktop), names_(new NameListModel(this))
{
    PlaceLabel(this, names::kGeneratedLabel, tr("Generated Name(s) :"), place::kGeneratedLabel);
    list_ = Place(new ColumnListView(this), names::kGeneratedList, place::kGeneratedList);
    // Must come before the connect to selectionModel() below: a Qt view has no selection model
    // until setModel installs one, and a later setModel would replace the connected one.
    list_->setModel(names_);
    list_->setColumnCount(kNameColumns);
    meaningLabel_ = PlaceLabel(this, names::kMeaningLabel, tr("Name &Meaning :"), place::kMeaningLabel);
    meaning_ = Place(new MeaningView(this), names::kMeaning, place::kMeaning);
    // The label's "&M" moves the focus to its buddy, so Alt+M leads to the meaning view.
    meaningLabel_->setBuddy(meaning_);
    PopularityGlance::besideMeaning(meaning_);
    SpellingsLine::underMeaning(meaning_);
    auto* save = Place(new QPushButton(tr("Save Generated Name(s)"), this), names::kSaveButton, place::kSaveButton);
    save->setIcon(IconOf(Picture::Save));

    // Selection rather than current item: a mouse press moves the current
    // item before it selects it.
    connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &GeneratedNamesArea::showSelectedMeaning);
    connect(save, &QPushButton::clicked, this, &GeneratedNamesArea::saveNames);
    connect(AddFavouritesAction(list_), &QAction::triggered, this,
            [this] { emit favouritesAddRequested(SelectedTexts(*list_)); });
    AddShowPopularityAction(list_);
}

// Leaves generatedBy_ alone: after a clear it still tells which generator filled the list last.
void GeneratedNamesArea::clear()
{
    names_->clear();
    meaning_->clear();
}

// The views own no text, so the characters they point to must live as long as the model uses them;
// showDrawnNames takes strings instead.
void GeneratedNamesArea::showLetterNames(std::vector<std::string_view> names)
{
    names_->setNames(std::move(names));
    generatedBy_ = NameSource::Letters;
}

void GeneratedNamesArea::showDrawnNames(std::vector<std::string> names)
{
    names_->setOwnedNames(std::move(names));
    generatedBy_ = NameSource::CategoryFiles;
}

void GeneratedNamesArea::showSelectedMeaning()
{
    switch (generatedBy_) {
    // Before the first generation there is nothing to look up, and the meaning view stays as it
    // is.
    case NameSource::Nothing:
        return;
    case NameSource::CategoryFiles:
        // Drawn names show no meaning, even those that are in the dictionary.
        meaning_->clear();
        return;
    case NameSource::Letters:
        break;
    }
    ShowMeaningOfSelection(*list_, *names_, *meaning_);
}

void GeneratedNamesArea::saveNames()
{
    // The file name is fixed and the names come from the model, so the selection in the list plays
    // no part.
    const NamesFile file{desktop_.folders.ProgramFolder(), QLatin1String(kNamesFile), tr("The program's folder")};
    SaveNames(this, desktop_, file, names_->names());
}

void GeneratedNamesArea::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        FitCaptions(this);
}

} // namespace tamsel::ui
