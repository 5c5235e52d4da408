#pragma once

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
    QTabWidget* PageControl3 = nullptr;
    // "Bitcoin, Litecoin, Dogecoin"
    QLineEdit* suBTC = nullptr;
    QLineEdit* suLTC = nullptr;
    QLineEdit* suDOGE = nullptr;
    QPushButton* subBTC = nullptr;
    QPushButton* subLTC = nullptr;
    QPushButton* subDOGE = nullptr;
    ClickLabel* coinWalletLink = nullptr;
    // "CoinPayments"
    AmountEdit* amCP = nullptr;
    ClickLabel* imgCP = nullptr;
    ClickLabel* coinPaymentsLink = nullptr;
    // "Payeer"
    QLineEdit* Payeer_AN = nullptr;
    QPushButton* sBitBtn5 = nullptr;
    ClickLabel* Image6 = nullptr;
    ClickLabel* payeerLink = nullptr;
    // "Skrill"
    AmountEdit* amSkrill = nullptr;
    ClickLabel* btnSkrill = nullptr;
    ClickLabel* skrillLink = nullptr;
    // "Other"
    ClickLabel* Image7 = nullptr;
};

// Builds the five tabs on `parent` with "Payeer" as the current one.
PaymentTabs CreatePaymentTabs(QWidget* parent, const ProgramSettings& settings);

} // namespace tamsel::ui
