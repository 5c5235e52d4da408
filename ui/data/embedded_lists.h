#pragma once

#include <span>
#include <string_view>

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

} // namespace tamsel::ui
