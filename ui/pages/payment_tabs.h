#pragma once

#include <QRect>

class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

namespace tamsel::ui {

class AmountEdit;
class ClickLabel;
class ProgramSettings;

// The payment tabs of the support page and the controls on them. The page
// connects the handlers; the link controls already carry their targets.
struct PaymentTabs {
    QTabWidget* pages = nullptr;
    // "Bitcoin, Litecoin, Dogecoin"
    QLineEdit* bitcoinAddress = nullptr;
    QLineEdit* litecoinAddress = nullptr;
    QLineEdit* dogecoinAddress = nullptr;
    QPushButton* copyBitcoin = nullptr;
    QPushButton* copyLitecoin = nullptr;
    QPushButton* copyDogecoin = nullptr;
    ClickLabel* coinWalletLink = nullptr;
    // "CoinPayments"
    AmountEdit* coinPaymentsAmount = nullptr;
    ClickLabel* coinPaymentsButton = nullptr;
    ClickLabel* coinPaymentsLink = nullptr;
    // "Payeer"
    QLineEdit* payeerAccount = nullptr;
    QPushButton* copyPayeerAccount = nullptr;
    ClickLabel* payeerLogo = nullptr;
    ClickLabel* payeerLink = nullptr;
    // "Skrill"
    AmountEdit* skrillAmount = nullptr;
    ClickLabel* skrillButton = nullptr;
    ClickLabel* skrillLink = nullptr;
    // "Other"
    ClickLabel* mobileOperatorLogo = nullptr;
};

// Builds the five tabs on `parent` at `geometry`, with "Payeer" as the
// current one.
PaymentTabs PlacePaymentTabs(QWidget* parent, const ProgramSettings& settings, QRect geometry);

} // namespace tamsel::ui
