#pragma once

// The object names of the donate dialog and its controls, fixed by the
// product: the tests find the controls by them.
namespace tamsel::ui::donate_dialog_names {

inline constexpr char kDialog[] = "frmDonate";
inline constexpr char kHeadline[] = "Label11";
inline constexpr char kInvitation[] = "Label1";
inline constexpr char kAppreciation[] = "Label4";
inline constexpr char kThanks[] = "Label2";
inline constexpr char kFacebookLike[] = "FB28";
inline constexpr char kFacebookShare[] = "Image2";
inline constexpr char kTwitterTweet[] = "Image3";
inline constexpr char kBitcoinDonate[] = "Image4";
inline constexpr char kWalletLink[] = "Label3";
inline constexpr char kShowAtStart[] = "chkShow";
inline constexpr char kDonateButton[] = "Button2";
inline constexpr char kCloseButton[] = "Button1";

} // namespace tamsel::ui::donate_dialog_names
