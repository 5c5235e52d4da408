#pragma once

#include <QFont>
#include <QObject>
#include <QString>

namespace tamsel::test {

// What to answer in the "Save As" dialog the program opens next, and what
// was seen of it.
struct SaveAsAnswer {
    QString typed;         // the file name typed before Return
    bool allFiles = false; // "All Files" chosen from the file types first
    QFont dialogFont;      // the dialog's font, filled in once it was shown
};

// Answers the next modal "Save As" dialog as a user does, from the event
// loop the dialog runs: picks the file type, types the name, presses
// Return. `answer` must outlive the dialog; nothing is answered when no
// file dialog is open by then.
void AnswerNextSaveAs(QObject* context, SaveAsAnswer& answer);

} // namespace tamsel::test
