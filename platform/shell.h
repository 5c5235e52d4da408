#pragma once

#include <QString>

class QWidget;

namespace tamsel::platform {

// Show modes the callers pass along with a target.
enum class ShowMode { Normal = 1, Show = 5 };

// Hands an address or folder to the desktop's default handler and returns at
// once; nobody looks at the outcome.
class Shell {
public:
    virtual ~Shell() = default;
    virtual void Open(QWidget* owner, const QString& target, ShowMode mode) = 0;
};

} // namespace tamsel::platform
