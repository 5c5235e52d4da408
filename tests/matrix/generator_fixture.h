#pragma once

#include "fake_desktop.h"
#include "ui/pages/generator_page.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class QListView;
class QTextEdit;

namespace tamsel::matrix {

// The name generator page, shown, beside a program folder that holds an
// empty "Name" folder; its draws are repeatable.
class GeneratorFixture {
public:
    static constexpr int kLetterTab = 0;
    static constexpr int kCategoryTab = 1;

    GeneratorFixture();

    QString NameFolder() const;
    QString NameFile(const QString& fileName) const;

    void ShowTab(int index) const;
    void Click(const char* name) const;
    void SetCount(const char* arrowsName, int count) const;
    void ClickName(int row) const;
    // Letter generator: `passes` boy names of each of the letters.
    void GenerateBoysOf(const QString& letters, int passes) const;

    QListView* GL() const;
    QTextEdit* ReNG() const;
    QStringList Listed() const;
    QStringList Categories() const;

    QTemporaryDir program;
    test::FakeDesktop fakes;
    std::unique_ptr<ui::GeneratorPage> page;
};

} // namespace tamsel::matrix
