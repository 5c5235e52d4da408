#pragma once

#include <QString>

// Every name the program looks settings up by: the per-user keys it writes
// and the "Group/Key" names of resources/settings.ini.
namespace tamsel::ui::setting_keys {

// Per-user keys: the program's path under its product number, and the
// donate dialog's show-at-start choice.
inline const QString kProgramKeyPath = "Software\\Korvel";
inline const QString kSupportKeyPath = "Software\\Korvel\\Support";

inline const QString kHomePage = "Links/HomePage";
inline const QString kFacebookPage = "Links/FacebookPage";
inline const QString kForum = "Links/Forum";

inline const QString kFacebookShare = "Share/FacebookShare";
inline const QString kTwitterTweet = "Share/TwitterTweet";
inline const QString kAlternativeTo = "Share/AlternativeTo";

inline const QString kSupportPage = "Support/SupportPage";
inline const QString kBitcoinAddress = "Support/BitcoinAddress";
inline const QString kLitecoinAddress = "Support/LitecoinAddress";
inline const QString kDogecoinAddress = "Support/DogecoinAddress";
inline const QString kCoinWalletSignUp = "Support/CoinWalletSignUp";
inline const QString kCoinPaymentsPrefix = "Support/CoinPaymentsPrefix";
inline const QString kCoinPaymentsSignUp = "Support/CoinPaymentsSignUp";
inline const QString kPayeerAccount = "Support/PayeerAccount";
inline const QString kPayeerHome = "Support/PayeerHome";
inline const QString kPayeerSignUp = "Support/PayeerSignUp";
inline const QString kSkrillPrefix = "Support/SkrillPrefix";
inline const QString kSkrillSignUp = "Support/SkrillSignUp";
inline const QString kMobileNumber = "Support/MobileNumber";

inline const QString kBabyNamesSiteName = "About/BabyNamesSiteName";
inline const QString kBabyNamesSite = "About/BabyNamesSite";
inline const QString kIconSiteName = "About/IconSiteName";
inline const QString kIconSite = "About/IconSite";

// The update file's default address, and the three servers the update
// check offers.
inline const QString kUpdateDefaultUrl = "Update/DefaultURL";
inline const QString kUpdateServer1 = "Update/Server1";
inline const QString kUpdateServer2 = "Update/Server2";
inline const QString kUpdateServer3 = "Update/Server3";

} // namespace tamsel::ui::setting_keys
