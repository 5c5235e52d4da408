#pragma once

#include <QObject>

// Bad inputs, one test row each, grouped by where they enter the program. The
// rows and their outcomes come from the table of bad_inputs.cpp, which
// docs/manual.md shows.
class BadInputMatrixTest : public QObject {
    Q_OBJECT

private slots:
    void nameLists_data();
    void nameLists();
    void savedFiles_data();
    void savedFiles();
    void scratchFiles_data();
    void scratchFiles();
    void updateCheck_data();
    void updateCheck();
    void settings_data();
    void settings();
    void programSettings_data();
    void programSettings();
    void favouritesFile_data();
    void favouritesFile();
    void comparedFiles_data();
    void comparedFiles();
    void searchTexts_data();
    void searchTexts();
    void lookupArguments_data();
    void lookupArguments();

    void manualShowsTheTable();
};
