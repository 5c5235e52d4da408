#include "item_view_rows.h"

namespace tamsel::test {

QStringList TextsOf(const QAbstractItemView& list)
{
    QStringList texts;
    for (int row = 0; row < list.model()->rowCount(); ++row)
        texts << list.model()->index(row, 0).data().toString();
    return texts;
}

int RowOf(const QAbstractItemView& list, const QString& text)
{
    // A model counts its rows in int, so the row found fits one.
    return static_cast<int>(TextsOf(list).indexOf(text));
}

} // namespace tamsel::test
