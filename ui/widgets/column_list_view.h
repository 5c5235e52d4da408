#pragma once

#include <QListView>

namespace tamsel::ui {

// A list of names that shows them either in one column scrolling vertically
// (column count 0) or in 1 to 6 columns of equal width, filled top to bottom
// and then left to right, scrolling sideways. White with black text, one
// item selected at a time unless the owner allows more.
//
// With the keyboard it behaves like a list box: Tab into it marks no item,
// the first Down or Home selects the first one, a list without a current
// item shows its focus by a frame, and Ctrl+C copies every selected name,
// one a line, in list order.
class ColumnListView : public QListView {
    Q_OBJECT

public:
    static constexpr int kMaxColumns = 6;

    explicit ColumnListView(QWidget* parent = nullptr);

    // The first item in view stays first unless the selected item would then
    // be out of view; the selected item always stays in view.
    void setColumnCount(int count);

    // The selected names, one a line, in list order.
    QString selectedText() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;

private:
    void applyLayout();
    void fitColumns();
    int rowHeight() const;
    bool holdsCheckBoxes() const;

    int columns_ = 0;
};

} // namespace tamsel::ui
