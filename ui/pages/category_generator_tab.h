#pragma once

#include "core/name_pool.h"

#include <QWidget>

#include <array>
#include <vector>

class QPushButton;
class QSpinBox;
class QStandardItem;
class QStandardItemModel;

namespace tamsel::ui {

class ColumnListView;

// How a check button changes the category marks.
enum class CheckRule { UncheckAll, CheckAll, Invert };

// The "Generator 2" tab: the category check list of the name-list folder and
// the number of names to draw.
class CategoryGeneratorTab : public QWidget {
    Q_OBJECT

public:
    struct CheckButton {
        QPushButton* button;
        CheckRule rule;
    };

    static constexpr int kStartCount = 20;

    explicit CategoryGeneratorTab(QWidget* parent = nullptr);

    // Lists the files, in their order, all unchecked.
    void fill(std::vector<NameList> lists);
    std::vector<NameList> checkedFiles() const;
    // Changes every mark at once, reporting no single change.
    void applyCheckRule(CheckRule rule);
    int count() const;

    QPushButton* refreshButton() const { return refresh_; }
    const std::array<CheckButton, 3>& checkButtons() const { return checkButtons_; }
    QPushButton* generateButton() const { return generate_; }

signals:
    // The user changed the check mark of a category.
    void checkMarkChanged();

protected:
    void changeEvent(QEvent* event) override;

private:
    void createList();
    void createButtons();
    void categoryChanged(QStandardItem* item);
    bool isChecked(int row) const;

    std::vector<NameList> lists_; // row by row, as listed
    QStandardItemModel* categories_ = nullptr;
    ColumnListView* list_ = nullptr;
    bool applyingRule_ = false;
    QPushButton* refresh_ = nullptr;
    std::array<CheckButton, 3> checkButtons_{};
    QSpinBox* count_ = nullptr;
    QPushButton* generate_ = nullptr;
};

} // namespace tamsel::ui
