#pragma once

#include <QString>

class QWidget;

namespace tamsel::platform {

// Hands an address or folder to the desktop's default handler and returns at
// once; nobody looks at the outcome.
class Shell {
public:
    virtual ~Shell() = default;
    virtual void Open(QWidget* owner, const QString& target) = 0;
};

} // namespace tamsel::platform
