#pragma once

#include <QString>

class QWidget;

namespace tamsel::platform {

struct Desktop;

// The program's own modal windows that ask the user something. The program
// shows the real ones; tests answer them instead.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A file dialog "Save As" for text files, starting at `suggestedPath`.
    // Returns the path chosen, empty when the user cancelled.
    virtual QString AskSavePath(QWidget* owner, const QString& suggestedPath) = 0;
    // A file dialog "Open" for a text file, starting in `folder`. Returns the
    // path chosen, empty when the user cancelled.
    virtual QString AskOpenPath(QWidget* owner, const QString& folder) = 0;
    // The same for a PNG picture.
    virtual QString AskPictureSavePath(QWidget* owner, const QString& suggestedPath) = 0;
    // The donate dialog of the program `productName`, whose per-user strings
    // are numbered `productNumber`, run modally over `owner`.
    virtual void RunDonateDialog(QWidget* owner, Desktop& desktop, const QString& productName, int productNumber) = 0;
};

} // namespace tamsel::platform
