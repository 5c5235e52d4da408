#pragma once

#include <QString>

namespace tamsel::ui {

// The donation pages of the payment services: the configured prefix (which
// ends with "amountf=" or "amount="), the amount text exactly as the user left
// it, then the fixed rest of the query.
QString CoinPaymentsAddress(const QString& prefix, const QString& amountText);
QString SkrillAddress(const QString& prefix, const QString& amountText);

} // namespace tamsel::ui
