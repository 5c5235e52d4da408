#pragma once

#include "core/popularity_filter.h"

#include <QGroupBox>

class QComboBox;
class QLabel;
class QSpinBox;

namespace tamsel::ui {

// The "Popularity" group of the search options: a rank band in a year, a
// trend over the years before it and the order of the results, in two rows.
// It shows a filter and writes one back; it keeps none of its own.
class PopularityFilterGroup : public QGroupBox {
    Q_OBJECT

public:
    explicit PopularityFilterGroup(QWidget* parent = nullptr);

    void load(const PopularityFilter& filter);
    PopularityFilter filter() const;

    // The controls in the order Tab visits them.
    QList<QWidget*> tabStops() const;

private:
    void createRankRow();
    void createTrendRow();
    void placeRows();
    void enableChoices();

    QLabel* rankLabel_ = nullptr;
    QComboBox* band_ = nullptr;
    QComboBox* topCount_ = nullptr;
    QLabel* yearLabel_ = nullptr;
    QSpinBox* year_ = nullptr;
    QLabel* trendLabel_ = nullptr;
    QComboBox* trend_ = nullptr;
    QLabel* spanLabel_ = nullptr;
    QSpinBox* span_ = nullptr;
    QLabel* orderLabel_ = nullptr;
    QComboBox* order_ = nullptr;
};

} // namespace tamsel::ui
