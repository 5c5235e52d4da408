#pragma once

#include "fake_desktop.h"
#include "find_child.h"
#include "ui/pages/generator_page.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class QListView;
class QTextEdit;

namespace tamsel::test {

// The name generator page, shown, beside a program folder that holds an
// empty "Name" folder; its draws are repeatable. Open() and Close() are
// separate from construction so that a QtTest class can hold one and start
// each test on a fresh page.
class GeneratorPageFixture {
public:
    static constexpr int kLetterTab = 0;
    static constexpr int kCategoryTab = 1;

    void Open();
    void Close();

    ui::GeneratorPage& Page() const { return *page_; }
    FakeDesktop& Fakes() const { return *fakes_; }
    QString NameFolder() const;
    QString NameFilePath(const QString& fileName) const;
    void WriteNameFile(const QString& fileName, const QByteArray& content) const;

    template <typename Widget> Widget* Control(const char* name) const { return Child<Widget>(page_.get(), name); }
    QListView* GL() const;
    QListView* CList() const;
    QTextEdit* ReNG() const;
    QStringList GeneratedNames() const;
    QStringList Categories() const;
    // "x" for a checked category, "." for an unchecked one, in list order.
    QString CategoryMarks() const;

    void Click(const char* name) const;
    void ShowTab(int index) const;
    void SetCount(const char* arrowsName, int count) const;
    void ClickName(int row) const;
    void ToggleCategory(int row) const;

    void ChooseLetters(const QString& letters) const;
    // Ticks exactly the gender boxes whose classes ("Boy", "Girl", "Boy & Girl") are listed.
    void ChooseGenders(const QStringList& genders) const;
    void GenerateLetters(const QString& letters, const QStringList& genders, int passes) const;
    // Re-reads the "Name" folder and checks every list in it.
    void ListAndCheckCategories() const;
    void GenerateFromCategories(int count) const;

protected:
    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<FakeDesktop> fakes_;
    std::unique_ptr<ui::GeneratorPage> page_;
};

} // namespace tamsel::test
