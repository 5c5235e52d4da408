#pragma once

#include <QFont>
#include <QStringList>

namespace tamsel::ui {

// Fonts by their usual family names, each followed by look-alikes found on
// other desktops, at a size in pixels.
QFont FontOf(const QStringList& families, int pixelSize, bool bold = false, bool italic = false);

// Only the weight (and a size in pixels when given) is set; the family
// follows the widget.
inline QFont BoldFont(int pixelSize = 0)
{
    QFont font;
    font.setBold(true);
    if (pixelSize > 0)
        font.setPixelSize(pixelSize);
    return font;
}

// Only the size in pixels (and the weight) is set; the family follows the
// widget.
inline QFont SizedFont(int pixelSize, bool bold = false)
{
    QFont font = BoldFont(pixelSize);
    font.setBold(bold);
    return font;
}

inline QFont WindowFont()
{
    return FontOf({"MS Sans Serif", "Arial", "Liberation Sans", "Nimbus Sans", "DejaVu Sans"}, 11);
}

inline QFont ComicFont(int pixelSize, bool bold = false)
{
    return FontOf({"Comic Sans MS", "Comic Neue", "DejaVu Sans"}, pixelSize, bold);
}

inline QFont TahomaFont(int pixelSize, bool bold = false, bool italic = false)
{
    return FontOf({"Tahoma", "DejaVu Sans", "Verdana"}, pixelSize, bold, italic);
}

} // namespace tamsel::ui
