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
    void VisitURL3();
    void BClick2222();
    void subBTCClick22();
    void subLTCClick22();
    void subDOGEClick22();
    void imgCPClick();
    void sBitBtn5Click();
    void btnSkrillClick();
    void DonateTri();
    void btnDInfoClick();
    void sBitBtn1Click();

private:
    void CreateHeading();
    void CreateItems();
    // Each returns where the next item goes.
    int CreatePromotionItems(int y);
    int CreateDonationItem(int y);
    void CreateClosingItems(int y);
    void CreateDonationPart(int top);
    void CreateContributorButton();
    ClickLabel* AddItemPicture(const char* name, SupportPicture picture, QLabel* item, int x, int width,
                               const QString& targetKey);
    void ConnectPaymentTabs();
    // The text of `amount`, set to 5 first when it holds no amount.
    QString DonationAmountText(AmountEdit* amount);

    platform::Desktop& desktop_;
    const ProgramSettings& settings_;
    PaymentTabs tabs_;
};

} // namespace tamsel::ui
