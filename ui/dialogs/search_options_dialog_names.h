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

// The popularity group beside "Auto Search".
inline constexpr char kPopularity[] = "grpPopularity";
inline constexpr char kRankLabel[] = "lblRank";
inline constexpr char kRankBand[] = "cboRank";
inline constexpr char kTopCount[] = "cboTopCount";
inline constexpr char kYearLabel[] = "lblYear";
inline constexpr char kYear[] = "spnYear";
inline constexpr char kTrendLabel[] = "lblTrend";
inline constexpr char kTrend[] = "cboTrend";
inline constexpr char kSpanLabel[] = "lblSpan";
inline constexpr char kSpan[] = "spnSpan";
inline constexpr char kOrderLabel[] = "lblOrder";
inline constexpr char kOrder[] = "cboOrder";

} // namespace tamsel::ui::search_options_dialog_names
