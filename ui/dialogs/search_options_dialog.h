#pragma once

#include "core/search_options.h"

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QGroupBox;
class QPushButton;

namespace tamsel::ui {

class PopularityFilterGroup;

// The search options: gender boxes, auto search, the popularity filter and
// the 124 category boxes.
// The boxes start from `options`; only OK writes them back, any other way of
// closing leaves `options` as it was. Run it with exec().
class SearchOptionsDialog : public QDialog {
    Q_OBJECT

public:
    explicit SearchOptionsDialog(SearchOptions& options, QWidget* parent = nullptr);

private:
    void loadOptions();
    void storeOptions();
    // The category tag of a button: 1 checks, 0 unchecks, 2 inverts.
    void applyCategoryTag(int tag);

    void createGenderBoxes();
    void createPopularityGroup();
    void createCategoryBoxes();
    void createCategoryButtons();
    void placeCategoryColumns();
    void placeCategoryButtons(int columnX, int columnWidth);
    void createOkButton();
    // Calls `visit` with each of the 128 boxes and the flag it is bound to.
    void forEachBinding(const std::function<void(QCheckBox*, bool&)>& visit);

    SearchOptions& options_;
    QGroupBox* genders_ = nullptr;
    QGroupBox* categories_ = nullptr;
    QCheckBox* boy_ = nullptr;
    QCheckBox* girl_ = nullptr;
    QCheckBox* boyAndGirl_ = nullptr;
    QCheckBox* autoSearch_ = nullptr;
    PopularityFilterGroup* popularity_ = nullptr;
    std::array<QCheckBox*, kCategoryCount> categoryBoxes_{}; // by category index
    std::array<QPushButton*, 3> categoryButtons_{};          // Check All, Check None, Invert Check
    QPushButton* okButton_ = nullptr;
};

} // namespace tamsel::ui
