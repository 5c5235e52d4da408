/*
 * Shows each message in a modal Qt box, so a call returns only once the user has closed it.
 */
#pragma once

#include "platform/message_boxes.h"

namespace tamsel::platform {

class QtMessageBoxes : public MessageBoxes {
public:
    void Error(QWidget* owner, const QString& text) override;
    void Information(QWidget* owner, const QString& text) override;
    void Plain(QWidget* owner, const QString& text) override;
    void Input(QWidget* owner, const QString& caption, const QString& prompt, const QString& defaultText) override;
};

} // namespace tamsel::platform
