#pragma once

#include "platform/desktop.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QLabel;
class QPushButton;
class QWidget;

namespace tamsel::ui {

class ProgramSettings;

// The donate dialog: ways to promote or fund the program, and whether the
// dialog greets the user at start. Set the product name and number, then
// exec(). Each close stores the show-at-start choice under the number (0:
// nothing is stored).
class DonateDialog : public QDialog {
    Q_OBJECT
public:
    DonateDialog(platform::Desktop& desktop, const ProgramSettings& settings, QWidget* parent = nullptr);

    void SetProductName(const QString& name) { productName_ = name; }
    void SetProductNumber(int number) { productNumber_ = number; }
    QString ProductName() const { return productName_; }
    int ProductNumber() const { return productNumber_; }

    void done(int result) override;

public slots:
    void BClick();
    void imgPaypalClick();
    void Image4Click();
    void Button2Click();
    void Button1Click();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CreateTextPart();
    void CreateActionPart();
    void CreateBottomRow();
    void FormShow();
    void FormClose();
    void OpenTargetOfSender();

    platform::Desktop& desktop_;
    const ProgramSettings& settings_;
    QString productName_;
    int productNumber_ = 0;
    QLabel* label11_ = nullptr;
    QLabel* label1_ = nullptr;
    QCheckBox* chkShow_ = nullptr;
    QPushButton* button2_ = nullptr;
};

// Creates the donate dialog for a product, shows it modally and discards it.
void RunDonateDialog(QWidget* owner, platform::Desktop& desktop, const QString& productName, int productNumber);

} // namespace tamsel::ui
