/*
 * Builds the generator page on fake services and a temporary program folder, then works it with
 * simulated clicks and key presses and reads its lists back as strings. Widgets are looked up by
 * object name whenever they are needed. The constructor shows the page before any action can run,
 * because clicks need laid-out widgets. GenerateBoysOf chains ShowTab, Click and SetCount.
 */
#include "generator_fixture.h"

#include "core/random_source.h"
#include "matrix_helpers.h"

#include <QCheckBox>
#include <QDir>
#include <QListView>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

namespace tamsel::matrix {

GeneratorFixture::GeneratorFixture()
{
    if (!program.isValid() || !QDir(program.path()).mkdir("Name"))
        qFatal("cannot make the program folder");
    // The fake folder is set before the page is built, so the page and its first category listing
    // find the temporary folder.
    fakes.folders.programFolder = program.path() + '/';
    page = std::make_unique<ui::GeneratorPage>(fakes.desktop, nullptr);
    // A fixed seed gives the same draws on each run.
    page->setRandomSource(std::make_unique<SeededRandomSource>(20151201));
    page->refreshCategoryList();
    page->resize(585, 499);
    page->show();
    if (!QTest::qWaitForWindowExposed(page.get()))
        qFatal("the generator page is not shown");
}

QString GeneratorFixture::NameFolder() const
{
    return program.filePath("Name");
}

QString GeneratorFixture::NameFile(const QString& fileName) const
{
    return QDir(NameFolder()).filePath(fileName);
}

void GeneratorFixture::ShowTab(int index) const
{
    QTabBar* tabs = Child<QTabWidget>(page.get(), "PageControl2")->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
}

void GeneratorFixture::Click(const char* name) const
{
    QTest::mouseClick(Child<QAbstractButton>(page.get(), name), Qt::LeftButton);
}

// Steps the arrows by keyboard, ten at a time where it can.
void GeneratorFixture::SetCount(const char* arrowsName, int count) const
{
    // Going from 1 to 23 takes two Page Ups (11, 21) and two Ups. The count must lie within the
    // range of the arrows: at a bound the value stops moving and the loop would not end.
    auto* arrows = Child<QSpinBox>(page.get(), arrowsName);
    while (arrows->value() != count) {
        const int distance = count - arrows->value();
        const Qt::Key key = distance >= 10    ? Qt::Key_PageUp
                            : distance > 0    ? Qt::Key_Up
                            : distance <= -10 ? Qt::Key_PageDown
                                              : Qt::Key_Down;
        QTest::keyClick(arrows, key);
    }
}

void GeneratorFixture::ClickName(int row) const
{
    const QModelIndex index = GL()->model()->index(row, 0);
    // A row scrolled out of view has a rectangle outside the viewport, so a click there would miss
    // it.
    GL()->scrollTo(index);
    QTest::mouseClick(GL()->viewport(), Qt::LeftButton, {}, GL()->visualRect(index).center());
}

void GeneratorFixture::GenerateBoysOf(const QString& letters, int passes) const
{
    ShowTab(kLetterTab);
    Click("None");
    for (QChar letter : letters)
        Click(qPrintable(QString("N") + letter));
    // A click toggles a check box, so only the checked ones are clicked; clicking the others would
    // turn them on.
    for (const char* gender : {"gGirl", "gBG"}) {
        if (Child<QCheckBox>(page.get(), gender)->isChecked())
            Click(gender);
    }
    SetCount("GN", passes);
    Click("Generate");
}

QListView* GeneratorFixture::GL() const
{
    return Child<QListView>(page.get(), "GL");
}

QTextEdit* GeneratorFixture::ReNG() const
{
    return Child<QTextEdit>(page.get(), "reNG");
}

QStringList GeneratorFixture::Listed() const
{
    QStringList names;
    for (int row = 0; row < GL()->model()->rowCount(); ++row)
        names << GL()->model()->index(row, 0).data().toString();
    return names;
}

QStringList GeneratorFixture::Categories() const
{
    const QAbstractItemModel* model = Child<QListView>(page.get(), "cList")->model();
    QStringList names;
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->index(row, 0).data().toString();
    return names;
}

} // namespace tamsel::matrix
