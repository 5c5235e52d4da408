#pragma once

#include "platform/desktop.h"

#include <QWidget>

#include <string>
#include <string_view>
#include <vector>

class QPushButton;

namespace tamsel::ui {

class ColumnListView;
class MeaningView;
class NameListModel;

// Which generator last filled the generated-names list.
enum class NameSource { Nothing = 0, Letters = 1, CategoryFiles = 2 };

// Below the generator tabs: the generated names in four columns, the meaning
// of the selected one and the button that saves the names beside the program.
class GeneratedNamesArea : public QWidget {
    Q_OBJECT

public:
    explicit GeneratedNamesArea(platform::Desktop& desktop, QWidget* parent = nullptr);

    // Empties the list and the meaning view.
    void Clear();
    // Names of the dictionary's tables, sorted.
    void ShowLetterNames(std::vector<std::string_view> names);
    // Names drawn from the category files, sorted.
    void ShowDrawnNames(std::vector<std::string> names);
    NameSource GeneratedBy() const { return generatedBy_; }

    void GLClick();
    void Button2Click();

protected:
    void changeEvent(QEvent* event) override;

private:
    platform::Desktop& desktop_;
    NameSource generatedBy_ = NameSource::Nothing;
    NameListModel* names_ = nullptr;
    ColumnListView* gl_ = nullptr;
    MeaningView* reNG_ = nullptr;
    QPushButton* button2_ = nullptr;
};

} // namespace tamsel::ui
