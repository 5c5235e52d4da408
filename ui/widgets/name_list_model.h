#pragma once

#include <QAbstractListModel>

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tamsel::ui {

// A sorted list of 8-bit names for a list view: Windows-1252, or UTF-8 for
// names of a list written in UTF-8 (FromNameListText). The names are
// converted for display only when the view asks for a row, so that tens of
// thousands of them cost no more than the rows on screen.
class NameListModel : public QAbstractListModel {
    Q_OBJECT

public:
    explicit NameListModel(QObject* parent = nullptr);

    // Views into texts that outlive the model, such as the name tables.
    void setNames(std::vector<std::string_view> names);
    // Texts the model keeps itself, such as names read from a file.
    void setOwnedNames(std::vector<std::string> names);
    void clear();

    std::span<const std::string_view> names() const { return names_; }
    std::string_view nameAt(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    std::vector<std::string> owned_;
    std::vector<std::string_view> names_; // the shown names; into owned_ when owned
};

} // namespace tamsel::ui
