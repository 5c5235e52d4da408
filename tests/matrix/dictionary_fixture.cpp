/*
 * Shows a dictionary page on a fake desktop and hands tests its widgets, looked up under the page
 * by name. Clicks go through QTest to the widgets themselves, so the page reacts as it would to a
 * user.
 */
#include "dictionary_fixture.h"

#include "matrix_helpers.h"
#include "ui/pages/dictionary_page_names.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

namespace dictionary_page_names = tamsel::ui::dictionary_page_names;

namespace tamsel::matrix {

// The class declares page after fakes and options, so both exist when the page is built and
// outlive it.
DictionaryFixture::DictionaryFixture() : page(std::make_unique<ui::DictionaryPage>(options, fakes.desktop))
{
    page->resize(585, 500);
    page->show();
    if (!QTest::qWaitForWindowExposed(page.get()))
        qFatal("the dictionary page is not shown");
}

QLineEdit* DictionaryFixture::Find() const
{
    return Child<QLineEdit>(page.get(), dictionary_page_names::kSearchBox);
}

QListView* DictionaryFixture::List() const
{
    return Child<QListView>(page.get(), dictionary_page_names::kList);
}

QTextEdit* DictionaryFixture::Mean() const
{
    return Child<QTextEdit>(page.get(), dictionary_page_names::kMeaning);
}

QLabel* DictionaryFixture::Count() const
{
    return Child<QLabel>(page.get(), dictionary_page_names::kCount);
}

void DictionaryFixture::ChooseMethod(const char* radioName) const
{
    QTest::mouseClick(Child<QRadioButton>(page.get(), radioName), Qt::LeftButton);
}

void DictionaryFixture::ClickName(int row) const
{
    const QModelIndex index = List()->model()->index(row, 0);
    // A row outside the view has its rectangle outside the viewport, where the click would miss
    // it.
    List()->scrollTo(index);
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, List()->visualRect(index).center());
}

} // namespace tamsel::matrix
