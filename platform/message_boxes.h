#pragma once

#include <QString>

class QWidget;

namespace tamsel::platform {

// Modal boxes. In every text a carriage return is a line break.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Caption "Error", error icon, OK.
    virtual void Error(QWidget* owner, const QString& text) = 0;
    // Caption "Information", information icon, OK.
    virtual void Information(QWidget* owner, const QString& text) = 0;
    // Caption: the application's title; OK.
    virtual void Plain(QWidget* owner, const QString& text) = 0;
    // A prompt over a one-line edit holding `defaultText`, OK and Cancel; the
    // answer is dropped: the box only shows a value to select and copy.
    virtual void Input(QWidget* owner, const QString& caption, const QString& prompt, const QString& defaultText) = 0;
};

} // namespace tamsel::platform
