#pragma once

#include "platform/user_strings.h"

#include <QString>

#include <optional>

namespace tamsel::ui {

// The value name of a product number: two digits at least ("05", "27").
QString ShowAtStartValueName(int productNumber);

// "1" and empty (also a missing value) mean show; anything else means not.
bool MeansShow(const QString& value);

struct ShowAtStart {
    bool Show = false;
    std::optional<QString> Error; // the value could not be read; do not show
};

ShowAtStart ReadShowAtStart(platform::UserStrings& strings, int productNumber);

} // namespace tamsel::ui
