#pragma once

#include "core/search.h"
#include "core/search_options.h"
#include "platform/desktop.h"

#include <QStringList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace tamsel::ui {

class ColumnListView;
class MeaningView;
class PopularityGlance;
class SpellingsLine;
class NameListModel;

// The dictionary page: a search box with its four methods, the sorted list
// of names found with their count, the column chooser of the list and the
// meaning of the selected name.
class DictionaryPage : public QWidget {
    Q_OBJECT

public:
    // `options` belongs to the program and may change between searches.
    DictionaryPage(SearchOptions& options, platform::Desktop& desktop, QWidget* parent = nullptr);

    // Enter searches, Escape empties the search box; true when the key was one
    // of them.
    bool handleFindKey(int key);
    // Puts the focus on the search box, also before the page is shown.
    void focusSearchBox();

public slots:
    void runSearch();
    void searchIfAuto();
    void putListEverythingCode();
    void showCount();
    void applyColumnCount();
    void showSelectedMeaning();
    void copyMeaning();
    void saveRepeatedNames();
    // Shows whether a popularity filter or order is on (after the options change).
    void showPopularityFilter();

signals:
    // The search options button was clicked.
    void searchOptionsRequested();
    // "Add to Favourites" was chosen for the selected names.
    void favouritesAddRequested(const QStringList& names);

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createSearchControls();
    void createMethodControls();
    void createColumnControls();
    void createResultControls();
    void connectSignals();
    void setUpTabOrder();
    SearchMethod chosenMethod() const;
    void placeCountLabel();

    SearchOptions& options_;
    platform::Desktop& desktop_;
    NameListModel* names_ = nullptr;

    QLabel* findLabel_ = nullptr;
    QLineEdit* find_ = nullptr;
    QPushButton* searchButton_ = nullptr;
    QPushButton* optionsButton_ = nullptr;
    QRadioButton* exact_ = nullptr;
    QRadioButton* related_ = nullptr;
    QRadioButton* contain_ = nullptr;
    QRadioButton* soundsLike_ = nullptr;
    QLineEdit* columnBox_ = nullptr;
    QSpinBox* columnArrows_ = nullptr;
    QLabel* count_ = nullptr;
    QLabel* popularityNote_ = nullptr;
    ColumnListView* list_ = nullptr;
    QLabel* meaningLabel_ = nullptr;
    MeaningView* meaning_ = nullptr;
    PopularityGlance* glance_ = nullptr;
    SpellingsLine* spellings_ = nullptr;
    QPushButton* copyButton_ = nullptr;
};

} // namespace tamsel::ui
