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

// How the check buttons change the category marks, by the button's tag.
enum class CheckRule { UncheckAll = 0, CheckAll = 1, Invert = 2 };

// The "Generator 2" tab: the category check list of the name-list folder and
// the number of names to draw.
class CategoryGeneratorTab : public QWidget {
    Q_OBJECT

public:
    static constexpr int kStartCount = 20;

    explicit CategoryGeneratorTab(QWidget* parent = nullptr);

    // Lists the files, in their order, all unchecked.
    void Fill(std::vector<CategoryFile> files);
    std::vector<CategoryFile> CheckedFiles() const;
    // Tag 1 checks, 0 unchecks and 2 inverts every mark; other tags change none.
    void ApplyCheckRule(int tag);
    int Count() const;

    QPushButton* RefreshButton() const { return refresh_; }
    const std::array<QPushButton*, 3>& CheckButtons() const { return checkButtons_; }
    QPushButton* GenerateButton() const { return generate_; }

signals:
    // The user changed the check mark of a category.
    void checkMarkChanged();

protected:
    void changeEvent(QEvent* event) override;

private:
    void CreateList();
    void CreateButtons();
    void CategoryChanged(QStandardItem* item);
    bool IsChecked(int row) const;

    std::vector<CategoryFile> files_; // row by row, as listed
    QStandardItemModel* categories_ = nullptr;
    ColumnListView* cList_ = nullptr;
    bool applyingRule_ = false;
    QPushButton* refresh_ = nullptr;
    std::array<QPushButton*, 3> checkButtons_{};
    QSpinBox* count_ = nullptr;
    QPushButton* generate_ = nullptr;
};

} // namespace tamsel::ui
