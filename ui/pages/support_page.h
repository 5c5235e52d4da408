#pragma once

#include "platform/desktop.h"
#include "ui/pages/payment_tabs.h"
#include "ui/pictures/support_pictures.h"

#include <QWidget>

class QLabel;

namespace tamsel::ui {

class ClickLabel;
class ProgramSettings;

// The "Support Us!" page: seven ways to support the program, the payment
// tabs with their copy buttons and donation pages, and the way to the
// contributor list.
class SupportPage : public QWidget {
    Q_OBJECT
public:
    SupportPage(platform::Desktop& desktop, const ProgramSettings& settings, QWidget* parent = nullptr);

signals:
    // "Contributor List" was pressed: the main window shows that page.
    void contributorListRequested();

public slots:
    void openCoinPaymentsDonation();
    void openSkrillDonation();
    void showMobileNumber();
    void explainDonation();

private:
    void createHeading();
    void createItems();
    // Each returns where the next item goes.
    int createPromotionItems(int y);
    int createDonationItem(int y);
    void createClosingItems(int y);
    void createDonationPart(int top);
    void createContributorButton();
    // A link picture beside an item's caption that opens its target.
    ClickLabel* placeItemPicture(const char* name, SupportPicture picture, QLabel* item, int gap, int width,
                                 const QString& targetKey);
    void connectPaymentTabs();
    void connectLink(ClickLabel* link);
    // The text of `amount`, set to 5 first when it holds no amount.
    static QString donationAmountText(AmountEdit* amount);

    platform::Desktop& desktop_;
    const ProgramSettings& settings_;
    PaymentTabs tabs_;
};

} // namespace tamsel::ui
