#include "ui/payment_addresses.h"

namespace tamsel::ui {
namespace {

const QString kCoinPaymentsRest = "&allow_amount=1&want_shipping=0&allow_extra=1";

// The payment page shows this description as it is, spaces and all.
const QString kSkrillRest =
    "&currency=USD&detail1_description=Donation for Korvel"
    "&detail1_text=Your%20donation%20are%20greatly%20appreciated%20%26%20It%20will%20Keep%20our%20Software%20"
    "Development%20going%2C%20Help%20Our%20Company%20to%20Grow%20%26%20Save%20it%20from%20Collapse%21";

} // namespace

QString CoinPaymentsAddress(const QString& prefix, const QString& amountText)
{
    return prefix + amountText + kCoinPaymentsRest;
}

QString SkrillAddress(const QString& prefix, const QString& amountText)
{
    return prefix + amountText + kSkrillRest;
}

} // namespace tamsel::ui
