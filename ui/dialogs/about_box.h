#pragma once

#include "platform/desktop.h"

#include <QDialog>

class QTabWidget;
class QWidget;

namespace tamsel::ui {

class ClickLabel;
class ProgramSettings;

// The About box: logo, name and date, the maker's pages, the credits and the
// buttons for liking and sharing. It keeps nothing and writes nothing.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    AboutBox(platform::Desktop& desktop, const ProgramSettings& settings, QWidget* parent = nullptr);

public slots:
    void showBitcoinAddress();

private:
    void createProgramPart();
    void createAboutUsTab(QTabWidget* pages);
    void createThanksTab(QTabWidget* pages);
    void createBottomStrip();
    ClickLabel* placeAddressRow(QWidget* tab, const char* captionName, const QString& caption, const char* linkName,
                                const QString& address, int y);
    // The address links open the address they show.
    void connectAddressLink(ClickLabel* link);

    platform::Desktop& desktop_;
    const ProgramSettings& settings_;
};

// Creates the About box, shows it modally and discards it.
void RunAboutBox(QWidget* owner, platform::Desktop& desktop, const ProgramSettings& settings);

} // namespace tamsel::ui
