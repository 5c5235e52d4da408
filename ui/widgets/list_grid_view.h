#pragma once

#include <QTableView>

namespace tamsel::ui {

// A grid of whole rows that behaves like a list box with the keyboard: Tab
// into it makes no cell current, so nothing looks chosen that is not; the
// first Down or Home selects the first row, and a grid without a current
// row shows its focus by a frame.
class ListGridView : public QTableView {
    Q_OBJECT

public:
    using QTableView::QTableView;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tamsel::ui
