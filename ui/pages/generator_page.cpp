/*
 * Joins the two generator tabs to the shared area of generated names below them. Each Generate
 * button clears that area, reads the options from its tab, runs the generator with random_ and
 * hands the names over. The category side keeps the names of the checked files in pool_ between
 * clicks; whatever may change that pool only sets needReload_, and the next generateFromCategories
 * does the reading. Message boxes explain a missing gender or an empty pool.
 */
#include "ui/pages/generator_page.h"

#include "core/letter_generator.h"
#include "core/name_list_folders.h"
#include "core/name_pool.h"
#include "ui/data/user_name_folder.h"
#include "ui/pages/category_generator_tab.h"
#include "ui/pages/generated_names_area.h"
#include "ui/pages/generator_page_names.h"
#include "ui/pages/letter_generator_tab.h"
#include "ui/text_conversion.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/shared_mnemonic.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>
#include <array>

namespace tamsel::ui {
namespace {

namespace names = generator_page_names;

// Where each part stands.
namespace place {
constexpr QRect kGeneratorTabs(16, 0, 553, 169);
constexpr QRect kGeneratedNames(0, 176, 585, 323);
} // namespace place

} // namespace

GeneratorPage::GeneratorPage(platform::Desktop& desktop, QWidget* parent)
    : QWidget(parent), desktop_(desktop), random_(std::make_unique<ClockRandomSource>())
{
    setObjectName(QLatin1String(names::kPage));
    setMinimumSize(kPageSize);
    generatorTabs_ = Place(new QTabWidget(this), names::kGeneratorTabs, place::kGeneratorTabs);
    letterTab_ = new LetterGeneratorTab(generatorTabs_);
    categoryTab_ = new CategoryGeneratorTab(generatorTabs_);
    generatorTabs_->addTab(letterTab_, tr("Generator 1"));
    generatorTabs_->addTab(categoryTab_, tr("Generator 2"));
    generatorTabs_->setCurrentWidget(letterTab_);
    // Made after the tabs and before connectSignals, which needs all three parts. It gets no
    // object name of its own.
    names_ = Place(new GeneratedNamesArea(desktop_, this), nullptr, place::kGeneratedNames);
    connectSignals();
}

GeneratorPage::~GeneratorPage() = default;

void GeneratorPage::connectSignals()
{
    connect(letterTab_->allButton(), &QPushButton::clicked, this, &GeneratorPage::checkAllLetters);
    connect(letterTab_->noneButton(), &QPushButton::clicked, this, &GeneratorPage::uncheckAllLetters);
    connect(letterTab_->generateButton(), &QPushButton::clicked, this, &GeneratorPage::generateFromLetters);
    connect(categoryTab_->refreshButton(), &QPushButton::clicked, this, &GeneratorPage::refreshCategoryList);
    for (const CategoryGeneratorTab::CheckButton& check : categoryTab_->checkButtons()) {
        // Copied out of the loop variable because the lambda runs on a click, long after the loop
        // has ended.
        const CheckRule rule = check.rule;
        connect(check.button, &QPushButton::clicked, this, [this, rule] { applyCheckRule(rule); });
    }
    // Marks changed by hand only make the pool stale; no file is read until the next generation.
    connect(categoryTab_, &CategoryGeneratorTab::checkMarkChanged, this, &GeneratorPage::markPoolStale);
    connect(categoryTab_->generateButton(), &QPushButton::clicked, this, &GeneratorPage::generateFromCategories);
    connect(names_, &GeneratedNamesArea::favouritesAddRequested, this, &GeneratorPage::favouritesAddRequested);
    // The M box and the meaning label both claim Alt+M, so the two are handed to one object that
    // shares the key between them.
    new SharedMnemonic({letterTab_->letterBox('M'), names_->meaningLabel()}); // "&M", "Name &Meaning :"
}

// The numbers are the values of NameSource, so 0, 1 and 2 in the header depend on that enum
// keeping its values.
int GeneratorPage::generatedBy() const
{
    return static_cast<int>(names_->generatedBy());
}

// Takes ownership and destroys the previous source. It must not be null, since both generators
// dereference random_ without a check.
void GeneratorPage::setRandomSource(std::unique_ptr<RandomSource> random)
{
    random_ = std::move(random);
}

void GeneratorPage::generateFromLetters()
{
    names_->clear();
    const std::array<bool, kLetterCount> letters = letterTab_->letters();
    const GenderChoice genders = letterTab_->genders();
    LetterGeneration generated = GenerateFromLetters(letters, genders, letterTab_->passes(), *random_);
    // The generation returns its own set of letters, and the boxes are set to match it. The copy
    // in `letters` keeps what was checked at the click.
    letterTab_->setLetters(generated.Letters);
    names_->showLetterNames(std::move(generated.Names));
    // Tests the letters as they were at the click, not those just written back. With only B
    // checked and no gender the message appears; with no letter checked nothing is said, whatever
    // the genders are.
    const bool anyLetter = std::ranges::find(letters, true) != letters.end();
    if (anyLetter && !genders.Any())
        desktop_.messageBoxes.Information(
            this, tr("Choose at least one gender (Boy, Girl or Boy & Girl) to generate names."));
}

void GeneratorPage::checkAllLetters()
{
    letterTab_->setAllLetters(true);
}

void GeneratorPage::uncheckAllLetters()
{
    letterTab_->setAllLetters(false);
}

void GeneratorPage::generateFromCategories()
{
    names_->clear();
    // With no file checked the list is left empty without a message, and needReload_ keeps its
    // value for the next click.
    if (categoryTab_->checkedFiles().empty())
        return;
    // A second click with the same check marks draws again from the pool in memory, without
    // reading the files.
    if (needReload_)
        reloadPool();
    // Runs for an empty pool too, so generatedBy() becomes 2 even when no name was drawn.
    names_->showDrawnNames(DrawFromPool(pool_, categoryTab_->count(), *random_));
    needReload_ = false;
    if (pool_.empty())
        reportEmptyPool();
}

// An unreadable file leaves the pool empty until the next reload; each click
// until then reports that file again.
void GeneratorPage::reloadPool()
{
    // Names and error are replaced together, so an error from an earlier reading does not outlive
    // a later one that succeeds.
    NamePool pool = BuildNamePool(categoryTab_->checkedFiles());
    pool_ = std::move(pool.Names);
    poolError_ = std::move(pool.Error);
}

void GeneratorPage::reportEmptyPool()
{
    // Reached only with an empty pool: a stored error explains it, otherwise the files were read
    // and held no names.
    if (poolError_)
        desktop_.messageBoxes.Error(this, FromUtf8(*poolError_));
    else
        desktop_.messageBoxes.Information(this, tr("The chosen lists hold no names."));
}

void GeneratorPage::refreshCategoryList()
{
    // Comes before the listing because the user's data folder is one of the places the list
    // folders are derived from.
    MakeUserNameFolder(desktop_.folders);
    categoryTab_->fill(MergeNameLists(nameListFolders()));
    // Needed even if the same files get checked again, since their contents may have changed on
    // disk.
    needReload_ = true;
}

void GeneratorPage::applyCheckRule(CheckRule rule)
{
    categoryTab_->applyCheckRule(rule);
    // Set whether or not the rule changed a mark: checking all when all are checked still makes
    // the next click read the files.
    needReload_ = true;
}

void GeneratorPage::markPoolStale()
{
    needReload_ = true;
}

void GeneratorPage::saveGeneratedNames()
{
    names_->saveNames();
}

std::vector<std::string> GeneratorPage::nameListFolders() const
{
    return NameListFolders(ToUtf8(desktop_.folders.ProgramFolder()), ToUtf8(desktop_.folders.UserDataFolder()));
}

} // namespace tamsel::ui
