#pragma once

#include <QString>

#include <span>
#include <string_view>

namespace tamsel::platform {
class Folders;
}

namespace tamsel::ui {

// The two lists built into the program, one row a line, six fields separated
// by tabs, no header line.

// The people who helped, as Unicode: Name, Website, Facebook, Twitter,
// Google Plus, Contribution; a link nobody has is "-".
std::span<const std::u16string_view> ContributorLines();

// The maker's programs, as Windows-1252: Program Name, Version, Description,
// Rating, Download Link, ID. The ID is the line's position and the number of
// the program's picture.
std::span<const std::string_view> MoreSoftwareLines();

// Where a list's scratch file goes: the temporary folder, or Qt's idea of it
// when the system names none.
QString ScratchFilePath(platform::Folders& folders, const QString& fileName);

} // namespace tamsel::ui
