#pragma once

// The object names of the more-software page and its controls, fixed by
// the product: the tests and the screenshot taker find the controls by them.
namespace tamsel::ui::more_software_page_names {

inline constexpr char kPage[] = "shtMore";
inline constexpr char kDetails[] = "grpDetails";
inline constexpr char kProgramIcon[] = "imgPIcon";
inline constexpr char kProgramName[] = "lblPName";
inline constexpr char kProgramDescription[] = "lblPDetails";
inline constexpr char kDownloadButton[] = "msDownload";
inline constexpr char kGrid[] = "nxMore";

} // namespace tamsel::ui::more_software_page_names
