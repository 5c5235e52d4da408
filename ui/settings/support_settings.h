/*
 * Names the entries that the donate dialog, the support page and the About box look up in the
 * settings; the part before the slash is the ini group, the rest the key inside it. Each string
 * here also stands under the same constant name in setting_keys, so a renamed entry must change in
 * both headers and in resources/settings.ini. A misspelt key raises no error:
 * ProgramSettings::value just returns an empty string for it.
 */
#pragma once

#include <QString>

// The settings keys ("Group/Key") of the donate dialog, the support page and
// the About box; the values live in resources/settings.ini.
namespace tamsel::ui::support_keys {

// These strings are built during static initialisation, so the initialiser of a global in another
// source file should not rely on them.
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

} // namespace tamsel::ui::support_keys
