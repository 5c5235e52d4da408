#pragma once

#include "core/search.h"
#include "core/search_options.h"
#include "platform/desktop.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace tamsel::ui {

class ColumnListView;
class MeaningView;
class NameListModel;

// The dictionary page: a search box with its three methods, the sorted list
// of names found with their count, the column chooser of the list and the
// meaning of the selected name.
class DictionaryPage : public QWidget {
    Q_OBJECT

public:
    // `options` belongs to the program and may change between searches.
    DictionaryPage(SearchOptions& options, platform::Desktop& desktop, QWidget* parent = nullptr);

    // Enter searches, Escape empties the search box; true when the key was one
    // of them.
    bool FindKeyPress(int key);

public slots:
    void FFindClick();
    void FindChange();
    void Label1DblClick();
    void CountWord();
    void UDClick();
    void ListClick();
    void Button1Click();
    void CheckSame();

signals:
    // The search options button was clicked.
    void searchOptionsRequested();

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateSearchControls();
    void CreateMethodControls();
    void CreateColumnControls();
    void CreateResultControls();
    void ConnectHandlers();
    void SetTabOrder();
    SearchMethod ChosenMethod() const;
    void FitLabels();
    void PlaceCountLabel();

    SearchOptions& options_;
    platform::Desktop& desktop_;
    NameListModel* names_ = nullptr;

    QLabel* label1_ = nullptr;
    QLineEdit* find_ = nullptr;
    QPushButton* fFind_ = nullptr;
    QPushButton* button4_ = nullptr;
    QRadioButton* exact_ = nullptr;
    QRadioButton* related_ = nullptr;
    QRadioButton* contain_ = nullptr;
    QLineEdit* udt_ = nullptr;
    QSpinBox* ud_ = nullptr;
    QLabel* lblTotal_ = nullptr;
    ColumnListView* list_ = nullptr;
    QLabel* label5_ = nullptr;
    MeaningView* mean_ = nullptr;
    QPushButton* button1_ = nullptr;
};

} // namespace tamsel::ui
