#pragma once

#include <string_view>

// The order of every sorted list of names the program shows: byte order of
// the A-Z-lowered texts (bytes taken as unsigned), except that where both
// texts hold a run of ASCII digits at the same place, the two runs compare
// by their value, so that "Anna [2]" comes before "Anna [10]". Runs of equal
// value compare by length, the shorter first ("7" before "07"); that keeps
// the order total, so only texts equal but for letter case compare equal.
// Runs of any length compare exactly, without conversion to a number.
namespace tamsel {

// Negative when `a` comes first, zero when the lowered texts are equal,
// positive when `b` comes first.
int CompareNameOrder(std::string_view a, std::string_view b) noexcept;

struct NameOrderLess {
    bool operator()(std::string_view a, std::string_view b) const noexcept { return CompareNameOrder(a, b) < 0; }
};

// Whether every text that begins with `prefix` (letter case aside) stands in
// one unbroken stretch of the name order. That holds unless the prefix ends
// in a digit: "a1" begins "a1" and "a12" but not "a2", which stands between.
bool PrefixIsOneStretch(std::string_view prefix) noexcept;

} // namespace tamsel
