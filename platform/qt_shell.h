#pragma once

#include "platform/shell.h"

#include <QUrl>

namespace tamsel::platform {

// Opens web addresses (http and https only) in the browser and the program's
// own folder in the file manager; any other target is dropped, so that no
// text from outside can start a program or show another folder.
class QtShell : public Shell {
public:
    void Open(QWidget* owner, const QString& target) override;
};

// Where a target would lead, or an empty URL when it is not allowed.
QUrl OpenableUrl(const QString& target);

} // namespace tamsel::platform
