#pragma once

#include <QString>

namespace tamsel::ui {

// Addresses and identifiers the program only passes on (home page, update
// servers, payment pages). They come from the settings compiled into the
// program; a "tamsel.ini" beside the program file overrides any of them.
class ProgramSettings {
public:
    explicit ProgramSettings(const QString& programFolder);

    // The value of "Group/Key"; empty when neither source has it.
    QString value(const QString& key) const;

    QString homePage() const;

    static QString overrideFileName() { return "tamsel.ini"; }

private:
    QString overrideFile_;
};

} // namespace tamsel::ui
