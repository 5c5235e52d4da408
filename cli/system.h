#pragma once

// What tamsel-lookup needs from the operating system beyond the core's file
// services. One implementation per system (system_posix.cpp,
// system_windows.cpp), chosen by the build.
namespace tamsel::cli {

// Makes a write past the process's file-size limit fail with "File too
// large", which the program reports, instead of ending the program.
void LetWritesPastTheSizeLimitFail();

// Whether the file descriptor is a terminal.
bool IsTerminal(int fd);

} // namespace tamsel::cli
