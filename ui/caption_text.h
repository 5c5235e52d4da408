#pragma once

#include <QString>

class QLabel;

namespace tamsel::ui {

// Captions mark a keyboard accelerator with "&" and show "&&" as one
// ampersand. A name put into a caption has its ampersands doubled first.
QString EscapeAmpersands(const QString& text);

// What a caption shows: "&&" becomes "&", a single "&" disappears.
QString ShownCaption(const QString& caption);

// Labels have no accelerators here, so they keep the caption aside and show
// ShownCaption() of it as plain text.
void SetLabelCaption(QLabel* label, const QString& caption);
QString LabelCaption(const QLabel* label);

} // namespace tamsel::ui
