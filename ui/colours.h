#pragma once

#include <QColor>

// The program's colours, each named for what it marks. Pictures drawn in code
// keep their own tints beside their drawing.
namespace tamsel::ui {

// The version band, the support page's headings and buttons, a newer version.
inline const QColor kProgramGreen{0, 128, 0};
// The header band and the update checker's version titles.
inline const QColor kBandBlue{89, 141, 211};
// The update checker's own title band when no window opened it.
inline const QColor kOwnTitleBlue{125, 139, 196};
// Outlines and the update checker's panels.
inline const QColor kSilver{192, 192, 192};
// Plain text, "[B]" and links; "[G]" and failures.
inline const QColor kTextBlack{0, 0, 0};
inline const QColor kTextBlue{0, 0, 255};
inline const QColor kTextRed{255, 0, 0};
// The donate dialog's headline and its wallet link.
inline const QColor kHeadlineBlue{0, 64, 128};
inline const QColor kWalletOrange{230, 110, 0};
// The rating stars: filled, empty, and the outline of an empty one.
inline const QColor kStarGold{245, 180, 0};
inline const QColor kStarEmpty{225, 225, 225};
inline const QColor kStarOutline{160, 160, 160};

} // namespace tamsel::ui
