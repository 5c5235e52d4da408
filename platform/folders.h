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
    // The user's own data folder (~/.local/share, %APPDATA% on Windows),
    // ending in a separator; empty when the system names none.
    virtual QString UserDataFolder() = 0;
    // The user's home folder, which the program never makes; the folders it
    // makes for the user lie inside it (or inside a data folder the user
    // named elsewhere).
    virtual QString HomeFolder() = 0;
    // The user's documents folder, ending in a separator: where a save goes
    // when the folder it belongs in cannot be written. Empty when the system
    // names none.
    virtual QString DocumentsFolder() = 0;
    // The folder of files named without one, ending in a separator; empty
    // for the process's current folder, so that such a file keeps its bare
    // name in messages.
    virtual QString CurrentFolder() = 0;
};

} // namespace tamsel::platform
