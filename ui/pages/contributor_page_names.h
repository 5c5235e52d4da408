#pragma once

// The object names of the contributor page and its controls, fixed by the
// product: the tests and the screenshot taker find the controls by them.
namespace tamsel::ui::contributor_page_names {

inline constexpr char kPage[] = "shtContrib";
inline constexpr char kDetailsPanel[] = "pnlContributor";
inline constexpr char kName[] = "lblCName";
inline constexpr char kContribution[] = "mContribution";
inline constexpr char kWebsiteButton[] = "cHome";
inline constexpr char kFacebookButton[] = "cFB";
inline constexpr char kTwitterButton[] = "cTwitter";
inline constexpr char kGooglePlusButton[] = "cGPlus";
inline constexpr char kGrid[] = "nxContributor";
inline constexpr char kSupportButton[] = "btnHTSU";

} // namespace tamsel::ui::contributor_page_names
