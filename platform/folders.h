#pragma once

#include <QString>

namespace tamsel::platform {

class Folders {
public:
    virtual ~Folders() = default;
    // The full path of the program file.
    virtual QString ProgramFile() = 0;
    // The folder holding the program file, ending in a separator.
    virtual QString ProgramFolder() = 0;
    // The system's temporary folder, ending in a separator; empty when the
    // system names none.
    virtual QString TemporaryFolder() = 0;
};

} // namespace tamsel::platform
