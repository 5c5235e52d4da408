#include "ui/fonts.h"

namespace tamsel::ui {

QFont FontOf(const QStringList& families, int pixelSize, bool bold, bool italic)
{
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

} // namespace tamsel::ui
