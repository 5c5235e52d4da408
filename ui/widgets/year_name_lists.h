#pragma once

#include <QWidget>

class QComboBox;
class QListWidget;
class QListWidgetItem;
class QSpinBox;

namespace tamsel::ui {

// The most given names of a year and the fastest rising ones over the ten
// years before it, for girls or boys, each a click (or Enter) away from its
// chart.
class YearNameLists : public QWidget {
    Q_OBJECT

public:
    static constexpr int kListLength = 50;

    explicit YearNameLists(QWidget* parent = nullptr);

    QListWidget* topList() const { return top_; }
    QListWidget* risingList() const { return rising_; }
    QSpinBox* yearBox() const { return year_; }
    QComboBox* sexBox() const { return sex_; }
    // The controls in the order Tab visits them.
    QList<QWidget*> tabStops() const;

public slots:
    void fillLists();

signals:
    void nameChosen(const QString& name);

private:
    void createControls();
    void chooseItem(QListWidgetItem* item);

    QSpinBox* year_ = nullptr;
    QComboBox* sex_ = nullptr;
    QListWidget* top_ = nullptr;
    QListWidget* rising_ = nullptr;
};

} // namespace tamsel::ui
