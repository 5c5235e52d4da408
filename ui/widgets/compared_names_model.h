#pragma once

#include "core/shortlist_comparison.h"

#include <QAbstractTableModel>

#include <vector>

namespace tamsel::ui {

// One part of two lists compared, for a grid: the name, my stars and their
// stars (as a number for RatingDelegate; empty where the name is not on
// that list).
class ComparedNamesModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { NameColumn, MyStarsColumn, TheirStarsColumn, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void setNames(std::vector<ComparedName> names);
    QString nameAt(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<ComparedName> names_;
};

} // namespace tamsel::ui
