/*
 * Drives a real generator page the way a user would, with mouse clicks and key presses, over faked
 * desktop services and a temporary program folder. Open() builds the folder, the fakes and the
 * page in that order, and Close() takes them down in reverse; the other methods need an open page.
 * The small steps find controls by object name, and the Choose and Generate methods chain them
 * into whole tasks, whose results are read back from the models of the lists.
 */
#include "generator_page_fixture.h"

#include "core/random_source.h"
#include "test_files.h"
#include "ui/pages/generator_page_names.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QSpinBox>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

#include <utility>

namespace generator_page_names = tamsel::ui::generator_page_names;

namespace tamsel::test {
namespace {

QStringList TextsOf(const QAbstractItemModel& model)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.index(row, 0).data().toString();
    return texts;
}

} // namespace

// Call Close() before opening again: the folder and the fakes are replaced first, and the old page
// would still be standing on them.
void GeneratorPageFixture::Open()
{
    folder_ = std::make_unique<QTemporaryDir>();
    if (!folder_->isValid() || !QDir(folder_->path()).mkdir(QStringLiteral("Name")))
        qFatal("cannot make the program folder");
    fakes_ = std::make_unique<FakeDesktop>();
    // The slash at the end matches the form of the fake's default, "/opt/tamsel/".
    fakes_->folders.programFolder = folder_->path() + u'/';
    page_ = std::make_unique<ui::GeneratorPage>(fakes_->desktop, nullptr);
    // A fixed seed, set before anything is drawn, makes each opened page repeat the same sequence
    // of draws.
    page_->setRandomSource(std::make_unique<SeededRandomSource>(20151201));
    page_->setNeedReload(true);
    page_->refreshCategoryList();
    page_->resize(585, 499);
    page_->show();
    // Clicks sent later rely on laid-out, visible controls, so the page has to be on screen first.
    if (!QTest::qWaitForWindowExposed(page_.get()))
        qFatal("the generator page is not shown");
}

void GeneratorPageFixture::Close()
{
    // The page goes first because it was built on the fakes' desktop. The folder goes last, and
    // its destructor deletes the files in it.
    page_.reset();
    fakes_.reset();
    folder_.reset();
}

QString GeneratorPageFixture::NameFolder() const
{
    return folder_->filePath(QStringLiteral("Name"));
}

QString GeneratorPageFixture::NameFilePath(const QString& fileName) const
{
    return QDir(NameFolder()).filePath(fileName);
}

void GeneratorPageFixture::WriteNameFile(const QString& fileName, const QByteArray& content) const
{
    if (!WriteBytes(NameFilePath(fileName), content))
        qFatal("Cannot write %s", qPrintable(NameFilePath(fileName)));
}

QListView* GeneratorPageFixture::GL() const
{
    return Control<QListView>(generator_page_names::kGeneratedList);
}

QListView* GeneratorPageFixture::CList() const
{
    return Control<QListView>(generator_page_names::kCategoryList);
}

QTextEdit* GeneratorPageFixture::ReNG() const
{
    return Control<QTextEdit>(generator_page_names::kMeaning);
}

QStringList GeneratorPageFixture::GeneratedNames() const
{
    return TextsOf(*GL()->model());
}

QStringList GeneratorPageFixture::Categories() const
{
    return TextsOf(*CList()->model());
}

// Three categories with the middle one unchecked give "x.x".
QString GeneratorPageFixture::CategoryMarks() const
{
    QString marks;
    for (int row = 0; row < CList()->model()->rowCount(); ++row) {
        const QVariant mark = CList()->model()->index(row, 0).data(Qt::CheckStateRole);
        // Whatever is not fully checked gives a dot, also a row without a check state.
        marks += mark.value<Qt::CheckState>() == Qt::Checked ? u'x' : u'.';
    }
    return marks;
}

void GeneratorPageFixture::Click(const char* name) const
{
    QTest::mouseClick(Control<QAbstractButton>(name), Qt::LeftButton);
}

void GeneratorPageFixture::ShowTab(int index) const
{
    // Clicks the middle of the tab itself, so the page changes as it does for a user. The index
    // counts tabs from 0, as kLetterTab and kCategoryTab do.
    QTabBar* tabs = Control<QTabWidget>(generator_page_names::kGeneratorTabs)->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
}

// Steps the arrows by keyboard, ten at a time where it can.
void GeneratorPageFixture::SetCount(const char* arrowsName, int count) const
{
    auto* arrows = Control<QSpinBox>(arrowsName);
    // The loop ends only when the value is reached, so `count` must lie within the range of the
    // arrows. From 1 to 24 the distance is 23: two Page Up presses, then three Up presses.
    while (arrows->value() != count) {
        const int distance = count - arrows->value();
        const Qt::Key key = distance >= 10    ? Qt::Key_PageUp
                            : distance > 0    ? Qt::Key_Up
                            : distance <= -10 ? Qt::Key_PageDown
                                              : Qt::Key_Down;
        QTest::keyClick(arrows, key);
    }
}

void GeneratorPageFixture::ClickName(int row) const
{
    const QModelIndex index = GL()->model()->index(row, 0);
    // A row scrolled out of view has its rectangle outside the viewport, where a click would miss
    // it. The rectangle is in viewport coordinates, hence the click on the viewport.
    GL()->scrollTo(index);
    QTest::mouseClick(GL()->viewport(), Qt::LeftButton, {}, GL()->visualRect(index).center());
}

// Clicks the check box of one category, where the user would.
void GeneratorPageFixture::ToggleCategory(int row) const
{
    const QModelIndex index = CList()->model()->index(row, 0);
    CList()->scrollTo(index);
    // The check box is painted by the style and is no widget of its own, so the style is asked
    // where it would draw it.
    QStyleOptionViewItem item;
    item.initFrom(CList());
    item.rect = CList()->visualRect(index);
    // Without HasCheckIndicator the style would reserve no room for a box.
    item.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    item.text = index.data().toString();
    const QRect box = CList()->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &item, CList());
    QTest::mouseClick(CList()->viewport(), Qt::LeftButton, {}, box.center());
}

void GeneratorPageFixture::ChooseLetters(const QString& letters) const
{
    ShowTab(kLetterTab);
    // Clearing first makes the result independent of earlier choices. Each letter is then clicked
    // once per occurrence, so `letters` should not repeat one.
    Click(generator_page_names::kSelectNoneButton);
    for (QChar letter : letters)
        Click(generator_page_names::LetterBox(letter.toLatin1()));
}

void GeneratorPageFixture::ChooseGenders(const QStringList& genders) const
{
    const std::pair<const char*, const char*> boxes[] = {{generator_page_names::kBoy, "Boy"},
                                                         {generator_page_names::kGirl, "Girl"},
                                                         {generator_page_names::kBoyAndGirl, "Boy & Girl"}};
    for (const auto& [name, genderClass] : boxes) {
        // A click flips the box, so it is sent only when the present state differs from the wanted
        // one. Text outside the three classes is ignored.
        if (Control<QCheckBox>(name)->isChecked() != genders.contains(genderClass))
            Click(name);
    }
}

void GeneratorPageFixture::GenerateLetters(const QString& letters, const QStringList& genders, int passes) const
{
    // Comes first because it also brings up the letter tab, which has to be showing when its
    // generate button is clicked.
    ChooseLetters(letters);
    ChooseGenders(genders);
    SetCount(generator_page_names::kPassesArrows, passes);
    Click(generator_page_names::kLetterGenerateButton);
}

void GeneratorPageFixture::ListAndCheckCategories() const
{
    ShowTab(kCategoryTab);
    // The refresh precedes the check, so that files written since the last listing are in the list
    // when all are checked.
    Click(generator_page_names::kRefreshButton);
    Click(generator_page_names::kCheckAllButton);
}

// Draws on the check marks as they stand; a test sets them beforehand with ListAndCheckCategories
// or ToggleCategory.
void GeneratorPageFixture::GenerateFromCategories(int count) const
{
    ShowTab(kCategoryTab);
    SetCount(generator_page_names::kCountArrows, count);
    Click(generator_page_names::kCategoryGenerateButton);
}

} // namespace tamsel::test
