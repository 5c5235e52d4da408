#pragma once

#include "core/search_options.h"

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QGroupBox;
class QPushButton;

namespace tamsel::ui {

// The search options: gender boxes, auto search and the 124 category boxes.
// The boxes start from `options`; only OK writes them back, any other way of
// closing leaves `options` as it was. Run it with exec().
class SearchOptionsDialog : public QDialog {
    Q_OBJECT

public:
    explicit SearchOptionsDialog(SearchOptions& options, QWidget* parent = nullptr);

private:
    void FormCreate();
    void btnOKClick();
    void Button1Click();

    void CreateGenderBoxes();
    void CreateCategoryBoxes();
    void CreateCategoryButtons();
    void PlaceCategoryColumns();
    void PlaceCategoryButtons(int columnX, int columnWidth);
    void CreateOkButton();
    void CentreOnScreen();
    // Calls `visit` with each of the 128 boxes and the flag it is bound to.
    void ForEachBinding(const std::function<void(QCheckBox*, bool&)>& visit);

    SearchOptions& options_;
    QGroupBox* groupBox1_ = nullptr;
    QGroupBox* groupBox2_ = nullptr;
    QCheckBox* chkBoy_ = nullptr;
    QCheckBox* chkGirl_ = nullptr;
    QCheckBox* chkBoyGirl_ = nullptr;
    QCheckBox* chkAuto_ = nullptr;
    std::array<QCheckBox*, kCategoryCount> categoryBoxes_{}; // by category index
    std::array<QPushButton*, 3> categoryButtons_{};          // Check All, Check None, Invert Check
    QPushButton* btnOK_ = nullptr;
};

} // namespace tamsel::ui
