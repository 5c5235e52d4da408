#pragma once

#include <QString>

class QWidget;

namespace tamsel::ui {

// The "Save As" question for text files, starting at `suggestedPath`: the
// path chosen, empty when the user cancelled. Under the text filter a name
// typed without extension gets ".txt"; under "All files" it stays as typed.
// The dialog speaks in the owner's font and shows its focus mark at once.
QString AskTextFileSavePath(QWidget* owner, const QString& suggestedPath);

// The same question for PNG pictures: under the PNG filter a name typed
// without extension gets ".png".
QString AskPictureSavePath(QWidget* owner, const QString& suggestedPath);

} // namespace tamsel::ui
