#pragma once

#include <QAbstractItemView>
#include <QString>
#include <QStringList>

namespace tamsel::test {

// The text of each row of a list, first column, in the order shown.
QStringList TextsOf(const QAbstractItemView& list);

// The first row of the list that shows `text`, or -1.
int RowOf(const QAbstractItemView& list, const QString& text);

} // namespace tamsel::test
