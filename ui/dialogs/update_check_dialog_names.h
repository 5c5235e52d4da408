#pragma once

// The object names of the Update Checker dialog and its controls, fixed by
// the product: the tests find the controls by them.
namespace tamsel::ui::update_check_dialog_names {

inline constexpr char kDialog[] = "frmUCheck";
inline constexpr char kCurrentPanel[] = "Panel1";
inline constexpr char kCurrentTitle[] = "Shape1";
inline constexpr char kCurrentTitleCaption[] = "Shape1Caption";
inline constexpr char kCurrentVersion[] = "lblCurrent";
inline constexpr char kLatestPanel[] = "Panel2";
inline constexpr char kLatestTitle[] = "Shape2";
inline constexpr char kLatestTitleCaption[] = "Shape2Caption";
inline constexpr char kLatestVersion[] = "lblLatest";
inline constexpr char kServers[] = "GroupBox1";
inline constexpr char kServer1[] = "srv1";
inline constexpr char kServer2[] = "srv2";
// The third server's button is named srv4, as it always was.
inline constexpr char kServer3[] = "srv4";
inline constexpr char kCheckButton[] = "BitBtn1";
inline constexpr char kResultField[] = "ResultField";
inline constexpr char kResult[] = "lblRes";

} // namespace tamsel::ui::update_check_dialog_names
