#pragma once

#include "platform/desktop.h"
#include "ui/data/embedded_lists.h"

#include <QString>
#include <QWidget>

#include <array>
#include <optional>
#include <span>
#include <string_view>

class QAbstractButton;
class QLabel;
class QPlainTextEdit;
class QTableView;
class QToolButton;

namespace tamsel::ui {

class ListTableModel;

// The page that credits the program's contributors: a grid of them, and above
// it the selected one's name, contribution and link buttons. Each link button
// carries its target address ("-" for none) and is enabled only when that is
// a web address.
class ContributorPage : public QWidget {
    Q_OBJECT

public:
    // `lines` are the contributor list to show; they must outlive the page.
    explicit ContributorPage(platform::Desktop& desktop, QWidget* parent = nullptr,
                             std::span<const std::u16string_view> lines = ContributorLines());

    // Unless the grid holds rows already, writes the list to "Contributor.txt"
    // in the temporary folder and loads that file into the grid. Returns the
    // reason when the file cannot be written or read; the grid stays empty
    // then, so that the next call tries again.
    std::optional<QString> fillIfEmpty();

public slots:
    void showSelectedContributor();
    // Opens the button's target when it is a web address.
    void openLink(QAbstractButton* clicked);

signals:
    // "How to Support Us?" was clicked.
    void supportRequested();

private:
    void createDetailsPanel();
    void createGrid();
    void createSupportButton();
    void showLinks(const std::array<QString, 4>& targets);

    platform::Desktop& desktop_;
    std::span<const std::u16string_view> lines_;
    ListTableModel* rows_ = nullptr;

    QLabel* name_ = nullptr;
    QPlainTextEdit* contribution_ = nullptr;
    std::array<QToolButton*, 4> links_{}; // website, Facebook, Twitter, Google Plus
    QTableView* grid_ = nullptr;
};

} // namespace tamsel::ui
