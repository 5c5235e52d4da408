#pragma once

#include "platform/desktop.h"
#include "ui/data/embedded_lists.h"

#include <QString>
#include <QWidget>

#include <optional>
#include <span>
#include <string_view>

class QGroupBox;
class QLabel;
class QTableView;
class QToolButton;

namespace tamsel::ui {

class ListTableModel;

// The page that lists the maker's other programs: a grid of them, and above
// it the selected one's icon, name and version, description and download
// button. The download button carries its target address and is enabled only
// when that is a web address.
class MoreSoftwarePage : public QWidget {
    Q_OBJECT

public:
    // `productName` is this program's name, which the page leaves out of the
    // list; `lines` are the list to show and must outlive the page.
    MoreSoftwarePage(platform::Desktop& desktop, const QString& productName, QWidget* parent = nullptr,
                     std::span<const std::string_view> lines = MoreSoftwareLines());

    // Unless the grid holds rows already, writes the list to "more.txt" in the
    // temporary folder, loads that file into the grid and removes the last row
    // named like this program. Returns the reason when the file cannot be
    // written or read; the grid stays empty then, so that the next call tries
    // again.
    std::optional<QString> fillIfEmpty();

public slots:
    void showSelectedProgram();
    // Opens the download button's target when it is a web address.
    void openDownloadPage();

private:
    void createDetailsPanel();
    void createGrid();
    void removeOwnRow();
    void showDetails(bool shown);

    platform::Desktop& desktop_;
    QString productName_;
    std::span<const std::string_view> lines_;
    ListTableModel* rows_ = nullptr;

    QGroupBox* details_ = nullptr;
    QLabel* icon_ = nullptr;
    QLabel* name_ = nullptr;
    QLabel* description_ = nullptr;
    QToolButton* download_ = nullptr;
    QTableView* grid_ = nullptr;
};

} // namespace tamsel::ui
