#pragma once

// The object names of the About box and its controls, fixed by the product:
// the tests find the controls by them.
namespace tamsel::ui::about_box_names {

inline constexpr char kDialog[] = "frmAbout";
inline constexpr char kLogo[] = "Image1";
inline constexpr char kProgramName[] = "Label1";
inline constexpr char kLastUpdated[] = "Label2";
inline constexpr char kPages[] = "PageControl2";

// "About Us"
inline constexpr char kAboutUsTab[] = "tsAboutUs";
inline constexpr char kHomePageCaption[] = "Label6";
inline constexpr char kHomePageLink[] = "Label4";
inline constexpr char kFanPageCaption[] = "Label10";
inline constexpr char kFanPageLink[] = "Label11";
inline constexpr char kForumCaption[] = "Label5";
inline constexpr char kForumLink[] = "Label9";
inline constexpr char kBitcoinDonate[] = "Image2";
inline constexpr char kCloseButton[] = "Button1";

// "Special Thanks To"
inline constexpr char kThanksTab[] = "tsThanks";
inline constexpr char kBabyNamesSiteName[] = "Label7";
inline constexpr char kBabyNamesSiteLink[] = "Label8";
inline constexpr char kIconSiteName[] = "Label12";
inline constexpr char kIconSiteLink[] = "Label13";
inline constexpr char kPopularityCredit[] = "PopularityCredit";

// The strip along the bottom.
inline constexpr char kBevel[] = "Bevel1";
inline constexpr char kFacebookLike[] = "FB28";
inline constexpr char kFacebookShare[] = "Image3";
inline constexpr char kTwitterTweet[] = "Image4";
inline constexpr char kCopyright[] = "Label3";

} // namespace tamsel::ui::about_box_names
