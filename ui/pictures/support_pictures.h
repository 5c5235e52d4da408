#pragma once

#include <QPixmap>
#include <QSize>

namespace tamsel::ui {

// The buttons and badges of the support surfaces: our own simple drawings of
// a coloured button with a short word, made at any size.
enum class SupportPicture {
    FacebookLike,
    FacebookShare,
    TwitterTweet,
    BitcoinDonate,
    CoinPaymentsDonate,
    SkrillDonate,
    PayeerLogo,
    AlternativeToBadge,
    MobileOperatorLogo,
};

QPixmap SupportPixmapOf(SupportPicture picture, QSize size, qreal devicePixelRatio = 1.0);

} // namespace tamsel::ui
