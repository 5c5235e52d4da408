#pragma once

#include "platform/desktop.h"
#include "ui/data/popularity_figures.h"

#include <QStringList>
#include <QWidget>

class QButtonGroup;
class QLineEdit;
class QPushButton;

namespace tamsel::ui {

class PopularityChart;
class ReadOnlyTextBox;
class YearNameLists;

// The chart of U.S. births per year since 1880 for up to five names, typed
// into a box (comma-separated) or sent from a name list, as births or as
// share per million births, for boys, girls or both; a summary per name
// under it; the chart copied as a picture or saved as PNG.
class PopularityPage : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMostNames = 5;

    explicit PopularityPage(platform::Desktop& desktop, QWidget* parent = nullptr);

    // Charts these names (entry names such as "Anna [2]" are welcome).
    void showNames(const QStringList& names);
    // Charts the births of one name for these sexes, the choices set to
    // match: what its trend line shows.
    void showBirthsOf(const QString& name, SexChoice sexes);
    void focusNameBox();

    PopularityChart* chart() const { return chart_; }
    YearNameLists* yearLists() const { return yearLists_; }
    QString summary() const;

public slots:
    void showChart();
    void copyPicture();
    void savePicture();

private:
    void createControls();
    void createChoices();
    void connectSignals();
    void setUpTabOrder();
    QStringList notesOn(const QStringList& leftOut, const QStringList& missing) const;
    PopularityMeasure chosenMeasure() const;
    SexChoice chosenSexes() const;
    QImage chartPicture() const;

    platform::Desktop& desktop_;
    QLineEdit* names_ = nullptr;
    QPushButton* showButton_ = nullptr;
    QButtonGroup* measures_ = nullptr;
    QButtonGroup* sexes_ = nullptr;
    PopularityChart* chart_ = nullptr;
    YearNameLists* yearLists_ = nullptr;
    ReadOnlyTextBox* summary_ = nullptr;
    QPushButton* copyButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
};

} // namespace tamsel::ui
