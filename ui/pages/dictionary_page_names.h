#pragma once

// The object names of the dictionary page and its controls. They are the
// controls' given names, fixed by the product: the tests, the screenshot
// taker and the benchmarks find the controls by them.
namespace tamsel::ui::dictionary_page_names {

inline constexpr char kPage[] = "shtTamsel";
inline constexpr char kSearchLabel[] = "Label1";
inline constexpr char kSearchBox[] = "Find";
inline constexpr char kSearchButton[] = "FFind";
inline constexpr char kOptionsButton[] = "Button4";
inline constexpr char kMethodLabel[] = "Label2";
inline constexpr char kExact[] = "Exact";
inline constexpr char kRelated[] = "Related";
inline constexpr char kContain[] = "Contain";
inline constexpr char kSoundsLike[] = "SoundsLike";
inline constexpr char kColumnLabel[] = "Label3";
inline constexpr char kColumnBox[] = "UDT";
inline constexpr char kColumnArrows[] = "UD";
inline constexpr char kFoundLabel[] = "Label4";
inline constexpr char kCount[] = "lblTotal";
// Says which popularity filter and order the search applies, when any.
inline constexpr char kPopularityNote[] = "lblPopularityFilter";
inline constexpr char kList[] = "List";
inline constexpr char kMeaningLabel[] = "Label5";
inline constexpr char kMeaning[] = "Mean";
inline constexpr char kCopyButton[] = "Button1";

} // namespace tamsel::ui::dictionary_page_names
