#pragma once

#include "platform/desktop.h"

#include <QStringList>
#include <QWidget>

#include <string>
#include <string_view>
#include <vector>

class QLabel;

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
    void clear();
    // Names of the dictionary's tables, sorted.
    void showLetterNames(std::vector<std::string_view> names);
    // Names drawn from the category files, sorted.
    void showDrawnNames(std::vector<std::string> names);
    NameSource generatedBy() const { return generatedBy_; }
    QLabel* meaningLabel() const { return meaningLabel_; }

    void showSelectedMeaning();
    // Saves the names to "Generated Names.txt" beside the program.
    void saveNames();

signals:
    // "Add to Favourites" was chosen for the selected names.
    void favouritesAddRequested(const QStringList& names);

protected:
    void changeEvent(QEvent* event) override;

private:
    platform::Desktop& desktop_;
    NameSource generatedBy_ = NameSource::Nothing;
    NameListModel* names_ = nullptr;
    ColumnListView* list_ = nullptr;
    MeaningView* meaning_ = nullptr;
    QLabel* meaningLabel_ = nullptr;
};

} // namespace tamsel::ui
