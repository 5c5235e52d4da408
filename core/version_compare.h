#pragma once

#include <string_view>

namespace tamsel {

// Whether `latest` is a newer version than `current`. Each is read as three
// whole decimal numbers separated by "." and compared by value, however many
// digits they have (missing ones count 0, parts that are not whole numbers
// count 0, a fourth part and beyond are ignored); an empty text is never
// newer nor older.
bool IsNewer(std::string_view current, std::string_view latest);

} // namespace tamsel
