#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace tamsel::app {

// For scripts/screenshots.sh: with TAMSEL_SCREENSHOTS set to a folder, once
// the window is first shown, searches, generates and opens the search
// options and charts five names the way a user would, saves a picture of
// each (dictionary.png, glance.png, generator.png, search-options.png,
// popularity.png) into that folder. With TAMSEL_SCREENSHOT_THEIRS naming
// another person's list too, pictures the Favourites page sorted by stars
// (favourites.png) and the compared lists (compare.png). Then it quits.
// Unset, it does nothing.
class ScreenshotTaker : public QObject {
public:
    explicit ScreenshotTaker(QWidget& window);

private:
    void takeAll();
    void showSearchResult();
    void showSoundsLikeResult();
    void showGeneratedNames();
    void showPopularityChart();
    void saveGlance();
    void grabSearchOptions();
    void grabComparedLists();
    bool save(QWidget& shown, const QString& fileName);

    QWidget& window_;
    QString folder_;
    QString theirList_;
    bool failed_ = false;
};

} // namespace tamsel::app
