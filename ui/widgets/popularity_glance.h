#pragma once

#include "ui/data/popularity_figures.h"

#include <QFrame>

#include <string_view>

class QLabel;

namespace tamsel::ui {

class MeaningView;
class PopularityChart;

// Beside a meaning: the name's U.S. births per year as a small trend line,
// boys blue and girls red, and a line of figures under it, or "No U.S.
// records". A click on it asks for the full chart of the name.
class PopularityGlance : public QFrame {
    Q_OBJECT

public:
    static constexpr int kWidth = 168;

    explicit PopularityGlance(QWidget* parent = nullptr);

    // A glance that follows `meaning`, placed at its right end in the room
    // the meaning gives up; it shows the name of every entry the meaning
    // shows and empties with it.
    static PopularityGlance* besideMeaning(MeaningView* meaning);

    // Shows the records of a dictionary entry (its name and meaning as the
    // dictionary holds them).
    void showEntry(std::string_view entryName, std::string_view meaning);
    void clear();

    QString shownName() const { return name_; }
    // The sexes the trend line shows.
    SexChoice shownSexes() const { return sexes_; }
    QString figureLine() const;
    PopularityChart* trendLine() const { return chart_; }

signals:
    // Asks for the chart of what the trend line shows: the births of the
    // name for these sexes.
    void chartRequested(const QString& name, SexChoice sexes);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    PopularityChart* chart_ = nullptr;
    QLabel* figures_ = nullptr;
    QString name_;
    SexChoice sexes_ = SexChoice::Both;
};

} // namespace tamsel::ui
