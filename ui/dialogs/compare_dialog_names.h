#pragma once

// The object names of the Compare dialog and its controls: the tests, the
// screenshot taker and the keyboard walks find the controls by them.
namespace tamsel::ui::compare_dialog_names {

inline constexpr char kDialog[] = "CompareFavourites";
inline constexpr char kFile[] = "CompareFile";
inline constexpr char kBothLabel[] = "CompareBothLabel";
inline constexpr char kBoth[] = "CompareBoth";
inline constexpr char kOnlyMineLabel[] = "CompareOnlyMineLabel";
inline constexpr char kOnlyMine[] = "CompareOnlyMine";
inline constexpr char kOnlyTheirsLabel[] = "CompareOnlyTheirsLabel";
inline constexpr char kOnlyTheirs[] = "CompareOnlyTheirs";
inline constexpr char kAddButton[] = "CompareAddToMine";
inline constexpr char kCloseButton[] = "CompareClose";

} // namespace tamsel::ui::compare_dialog_names
