/*
 * Looks up a product's show-at-start choice among the per-user strings, using the product number
 * as the value name.
 */
#include "ui/settings/show_at_start.h"

#include "ui/settings/setting_keys.h"

namespace tamsel::ui {

QString ShowAtStartValueName(int productNumber)
{
    // Pads with zeros to two digits but never cuts: 5 gives "05", 123 stays "123".
    return QString("%1").arg(productNumber, 2, 10, QChar('0'));
}

bool MeansShow(const QString& value)
{
    return value.isEmpty() || value == "1";
}

ShowAtStart ReadShowAtStart(platform::UserStrings& strings, int productNumber)
{
    const platform::UserStrings::ReadResult read =
        strings.Read(setting_keys::kSupportKeyPath, ShowAtStartValueName(productNumber));
    // A failed read has to return before MeansShow, which takes an empty text for yes.
    if (read.Error)
        return {false, read.Error};
    return {MeansShow(read.Value), std::nullopt};
}

} // namespace tamsel::ui
