#pragma once

#include "core/search_options.h"
#include "fake_desktop.h"
#include "ui/pages/dictionary_page.h"

#include <QString>

#include <memory>

class QLabel;
class QLineEdit;
class QListView;
class QTextEdit;

namespace tamsel::matrix {

// The dictionary page, shown, with the options the program starts with.
class DictionaryFixture {
public:
    DictionaryFixture();

    QLineEdit* Find() const;
    QListView* List() const;
    QTextEdit* Mean() const;
    QLabel* Count() const;

    void ChooseMethod(const char* radioName) const;
    void ClickName(int row) const;

    test::FakeDesktop fakes;
    SearchOptions options;
    std::unique_ptr<ui::DictionaryPage> page;
};

} // namespace tamsel::matrix
