#pragma once

// The object names of the main window and the controls of its frame (the
// header band, the sidebar and the status bar), fixed by the product: the
// tests, the screenshot taker and the benchmarks find the controls by them.
// Each page's controls are named in the page's own names header.
namespace tamsel::ui::main_window_names {

inline constexpr char kWindow[] = "Tamsel";
inline constexpr char kPages[] = "PageControl1";

// The header band.
inline constexpr char kHeaderBand[] = "Image1";
inline constexpr char kProgramIcon[] = "Icon";
inline constexpr char kTitle[] = "title";
inline constexpr char kVersion[] = "lu";
inline constexpr char kCopyright[] = "cpr";
inline constexpr char kHomeButton[] = "btnHome";
inline constexpr char kAboutButton[] = "btnAbout";
inline constexpr char kUpdateButton[] = "btnUpdate";
inline constexpr char kDonateButton[] = "btnDonate";

// The sidebar.
inline constexpr char kSidebar[] = "sPanel1";
inline constexpr char kSupportButton[] = "spdSupport";
inline constexpr char kDictionaryButton[] = "spdTamsel";
inline constexpr char kGeneratorButton[] = "spdNG";
inline constexpr char kFavouritesButton[] = "spdFavourites";
inline constexpr char kPopularityButton[] = "spdPopularity";
inline constexpr char kMoreSoftwareButton[] = "sbMore";

// The status bar: memory, power, uptime and the home page, left to right.
inline constexpr char kStatusBar[] = "SB";
inline constexpr const char* kStatusPanels[] = {"SBPanel0", "SBPanel1", "SBPanel2", "SBPanel3"};
inline constexpr char kStatusTimer[] = "Timer1";

} // namespace tamsel::ui::main_window_names
