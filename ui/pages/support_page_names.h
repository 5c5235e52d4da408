/*
 * Gathers, as compile-time strings, the object names that tie controls to lookups by name. Each
 * constant is inline, so the files that include it share one definition, and code that sets a name
 * through a constant cannot drift from code that searches through the same one. Changing a value
 * changes what a search by name must ask for, while renaming a constant changes nothing at run
 * time.
 */
#pragma once

// The object names of the "Support Us!" page and its controls, the payment
// tabs included, fixed by the product: the tests, the screenshot taker and
// the benchmarks find the controls by them.
namespace tamsel::ui::support_page_names {

inline constexpr char kPage[] = "shtSU";
inline constexpr char kHeading[] = "lblHowTo";
inline constexpr char kPromoteItem[] = "lblItem1";
// The digits in the values follow no order in this list: Image2 is followed by Image5, Image4 and
// then Image3, so use the constant instead of inferring a value.
inline constexpr char kFacebookShare[] = "Image2";
inline constexpr char kTwitterTweet[] = "Image5";
inline constexpr char kLikeItem[] = "lblItem2";
inline constexpr char kAlternativeTo[] = "Image4";
inline constexpr char kReviewItem[] = "lblItem3";
inline constexpr char kDonateItem[] = "lblItem4";
inline constexpr char kDonationInfoButton[] = "btnDInfo";
inline constexpr char kSubscribeItem[] = "lblItem5";
inline constexpr char kFacebookLike[] = "Image3";
inline constexpr char kShareItem[] = "lblItem6";
inline constexpr char kKeepUsingItem[] = "lblItem7";
inline constexpr char kContributorListButton[] = "sBitBtn1";

// The payment tabs.
inline constexpr char kPaymentTabs[] = "PageControl3";
inline constexpr char kCoinTab[] = "tsCoins";
// An address and its copy control differ by a single letter, suBTC against subBTC, and the other
// two coins follow the same pattern, so a slip still yields a valid name, but for the wrong
// control.
inline constexpr char kBitcoinAddress[] = "suBTC";
inline constexpr char kCopyBitcoin[] = "subBTC";
inline constexpr char kLitecoinAddress[] = "suLTC";
inline constexpr char kCopyLitecoin[] = "subLTC";
inline constexpr char kDogecoinAddress[] = "suDOGE";
inline constexpr char kCopyDogecoin[] = "subDOGE";
inline constexpr char kCoinWalletLink[] = "lnkCoinWallet";
inline constexpr char kCoinPaymentsTab[] = "tsCoinPayments";
inline constexpr char kCoinPaymentsAmount[] = "amCP";
inline constexpr char kCoinPaymentsButton[] = "imgCP";
inline constexpr char kCoinPaymentsLink[] = "lnkCoinPayments";
inline constexpr char kPayeerTab[] = "tsPayeer";
inline constexpr char kPayeerThanks[] = "lblPayeer";
inline constexpr char kPayeerAccount[] = "Payeer_AN";
inline constexpr char kCopyPayeerAccount[] = "sBitBtn5";
inline constexpr char kPayeerLogo[] = "Image6";
inline constexpr char kPayeerLink[] = "lnkPayeer";
inline constexpr char kSkrillTab[] = "tsSkrill";
inline constexpr char kSkrillAmount[] = "amSkrill";
inline constexpr char kSkrillButton[] = "btnSkrill";
inline constexpr char kSkrillLink[] = "lnkSkrill";
inline constexpr char kOtherTab[] = "tsOther";
inline constexpr char kMobileOperatorLogo[] = "Image7";

} // namespace tamsel::ui::support_page_names
