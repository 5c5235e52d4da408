#pragma once

#include <QString>

class QWidget;

namespace tamsel::platform {

// The system's file dialogs. The program shows the real ones; tests answer
// them instead.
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
};

} // namespace tamsel::platform
