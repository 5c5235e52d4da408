#pragma once

#include "platform/desktop.h"

#include <QDialog>
#include <QString>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QWidget;

namespace tamsel::ui {

class ClickLabel;
class ProgramSettings;

// The donate dialog: ways to promote or fund the program, and whether the
// dialog greets the user at start. Set the product name and number, then
// exec(). Each close stores the show-at-start choice under the number (0:
// nothing is stored).
class DonateDialog : public QDialog {
    Q_OBJECT
public:
    DonateDialog(platform::Desktop& desktop, const ProgramSettings& settings, QWidget* parent = nullptr);

    void setProductName(const QString& name) { productName_ = name; }
    void setProductNumber(int number) { productNumber_ = number; }
    QString productName() const { return productName_; }

    void done(int result) override;

public slots:
    void showBitcoinAddress();
    void openSupportPage();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createTextPart();
    void createActionPart();
    void createBottomRow();
    // Each opens the target the link carries.
    void connectLink(ClickLabel* link);
    void putProductNameIn();
    void storeShowAtStart();

    platform::Desktop& desktop_;
    const ProgramSettings& settings_;
    QString productName_;
    int productNumber_ = 0;
    QLabel* headline_ = nullptr;
    QLabel* invitation_ = nullptr;
    QCheckBox* showAtStart_ = nullptr;
    QPushButton* donateButton_ = nullptr;
};

// Creates the donate dialog for a product, shows it modally and discards it.
void RunDonateDialog(QWidget* owner, platform::Desktop& desktop, const QString& productName, int productNumber);

// How a main window runs the donate dialog of the program `productName`,
// whose per-user strings are numbered `productNumber`: RunDonateDialog in
// the program, a recorder in tests.
using DonateDialogRunner =
    std::function<void(QWidget* owner, platform::Desktop& desktop, const QString& productName, int productNumber)>;

} // namespace tamsel::ui
