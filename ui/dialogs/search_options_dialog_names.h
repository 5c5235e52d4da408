#pragma once

// The object names of the Search Options dialog and its controls, fixed by
// the product: the tests and the screenshot taker find the controls by them.
// The category boxes are named in the core's table of origin categories.
namespace tamsel::ui::search_options_dialog_names {

inline constexpr char kDialog[] = "frmOpt";
inline constexpr char kGenders[] = "GroupBox1";
inline constexpr char kBoy[] = "chkBoy";
inline constexpr char kGirl[] = "chkGirl";
inline constexpr char kBoyAndGirl[] = "chkBoyGirl";
inline constexpr char kAutoSearch[] = "chkAuto";
inline constexpr char kCategories[] = "GroupBox2";
inline constexpr char kCheckAllButton[] = "Button1";
inline constexpr char kCheckNoneButton[] = "Button3";
inline constexpr char kInvertCheckButton[] = "Button2";
inline constexpr char kOkButton[] = "btnOK";

} // namespace tamsel::ui::search_options_dialog_names
