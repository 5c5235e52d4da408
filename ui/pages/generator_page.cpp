#include "ui/pages/generator_page.h"

#include "core/letter_generator.h"
#include "core/name_pool.h"
#include "ui/pages/category_generator_tab.h"
#include "ui/pages/generated_names_area.h"
#include "ui/pages/letter_generator_tab.h"

#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QVariant>

#include <algorithm>
#include <array>

namespace tamsel::ui {
namespace {

// The page is a fixed layout 585 pixels wide; the save button ends at y 491.
constexpr QSize kPageSize(585, 499);
constexpr QRect kTabsGeometry(16, 0, 553, 169);
constexpr QRect kNamesGeometry(0, 176, 585, 323);
const char* const kNameFolder = "Name";
const char* const kNameListMask = "*.txt";

} // namespace

GeneratorPage::GeneratorPage(platform::Desktop& desktop, QWidget* parent)
    : QWidget(parent), desktop_(desktop), random_(std::make_unique<ClockRandomSource>())
{
    setObjectName(QStringLiteral("shtNG"));
    setMinimumSize(kPageSize);
    pageControl2_ = new QTabWidget(this);
    pageControl2_->setObjectName(QStringLiteral("PageControl2"));
    pageControl2_->setGeometry(kTabsGeometry);
    tabSheet1_ = new LetterGeneratorTab(pageControl2_);
    tabSheet2_ = new CategoryGeneratorTab(pageControl2_);
    pageControl2_->addTab(tabSheet1_, tr("Generator 1"));
    pageControl2_->addTab(tabSheet2_, tr("Generator 2"));
    pageControl2_->setCurrentWidget(tabSheet1_);
    names_ = new GeneratedNamesArea(desktop_, this);
    names_->setGeometry(kNamesGeometry);
    ConnectHandlers();
}

GeneratorPage::~GeneratorPage() = default;

void GeneratorPage::ConnectHandlers()
{
    connect(pageControl2_, &QTabWidget::currentChanged, this, &GeneratorPage::PageControl2Change);
    connect(tabSheet1_->AllButton(), &QPushButton::clicked, this, &GeneratorPage::AllClick);
    connect(tabSheet1_->NoneButton(), &QPushButton::clicked, this, &GeneratorPage::NoneClick);
    connect(tabSheet1_->GenerateButton(), &QPushButton::clicked, this, &GeneratorPage::GenerateClick);
    connect(tabSheet2_->RefreshButton(), &QPushButton::clicked, this, &GeneratorPage::Button7Click);
    for (QPushButton* button : tabSheet2_->CheckButtons())
        connect(button, &QPushButton::clicked, this, &GeneratorPage::Button8Click);
    connect(tabSheet2_, &CategoryGeneratorTab::checkMarkChanged, this, &GeneratorPage::cListClickCheck);
    connect(tabSheet2_->GenerateButton(), &QPushButton::clicked, this, &GeneratorPage::Button6Click);
}

int GeneratorPage::GeneratedBy() const
{
    return static_cast<int>(names_->GeneratedBy());
}

void GeneratorPage::SetRandomSource(std::unique_ptr<RandomSource> random)
{
    random_ = std::move(random);
}

void GeneratorPage::GenerateClick()
{
    names_->Clear();
    const std::array<bool, kLetterCount> letters = tabSheet1_->Letters();
    const GenderChoice genders = tabSheet1_->Genders();
    LetterGeneration generated = GenerateFromLetters(letters, genders, tabSheet1_->Passes(), *random_);
    tabSheet1_->SetLetters(generated.Letters);
    names_->ShowLetterNames(std::move(generated.Names));
    const bool anyLetter = std::ranges::find(letters, true) != letters.end();
    if (anyLetter && !genders.Any())
        desktop_.messageBoxes.Information(
            this, tr("Choose at least one gender (Boy, Girl or Boy & Girl) to generate names."));
}

void GeneratorPage::AllClick()
{
    tabSheet1_->SetAllLetters(true);
}

void GeneratorPage::NoneClick()
{
    tabSheet1_->SetAllLetters(false);
}

void GeneratorPage::Button6Click()
{
    names_->Clear();
    if (tabSheet2_->CheckedFiles().empty())
        return;
    if (needReload_)
        ReloadPool();
    names_->ShowDrawnNames(DrawFromPool(pool_, tabSheet2_->Count(), *random_));
    needReload_ = false;
    if (pool_.empty())
        ReportEmptyPool();
}

// An unreadable file leaves the pool empty until the next reload; each click
// until then reports that file again.
void GeneratorPage::ReloadPool()
{
    NamePool pool = BuildNamePool(NameFolder(), tabSheet2_->CheckedFiles());
    pool_ = std::move(pool.Names);
    poolError_ = std::move(pool.Error);
}

void GeneratorPage::ReportEmptyPool()
{
    if (poolError_)
        desktop_.messageBoxes.Error(this, QString::fromLocal8Bit(*poolError_));
    else
        desktop_.messageBoxes.Information(this, tr("The chosen lists hold no names."));
}

void GeneratorPage::Button7Click()
{
    tabSheet2_->Fill(ListFiles(NameFolder(), kNameListMask));
    needReload_ = true;
}

void GeneratorPage::Button8Click()
{
    // Called other than by a button, or by one without a tag: no mark changes.
    const QVariant tag = sender() ? sender()->property("tag") : QVariant();
    if (tag.isValid())
        tabSheet2_->ApplyCheckRule(tag.toInt());
    needReload_ = true;
}

void GeneratorPage::cListClickCheck()
{
    needReload_ = true;
}

void GeneratorPage::GLClick()
{
    names_->GLClick();
}

void GeneratorPage::Button2Click()
{
    names_->Button2Click();
}

// Switching between the generators leaves the generated names as they are.
void GeneratorPage::PageControl2Change() {}

std::string GeneratorPage::NameFolder() const
{
    return QFile::encodeName(desktop_.folders.ProgramFolder() + QLatin1String(kNameFolder)).toStdString();
}

} // namespace tamsel::ui
