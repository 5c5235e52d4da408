/*
 * Paints two families of pictures: a lettered tile for each program in the more-software list, and
 * icons for the link kinds. A tile takes its letters and its colour from the list by ID, and
 * ProgramPicture checks that ID before the helpers use it. Link icons are drawn on a 24-unit
 * canvas and rendered in advance at fixed sizes, whereas a tile is drawn directly in its 48
 * pixels.
 */
#include "ui/pictures/program_pictures.h"

#include "ui/data/embedded_lists.h"
#include "ui/fonts.h"
#include "ui/pictures/icons.h"
#include "ui/text_conversion.h"

#include <QPainter>
#include <QPainterPath>

namespace tamsel::ui {
namespace {

QFont PictureFont(int pixelSize)
{
    return FontOf({"DejaVu Sans", "Arial", "Liberation Sans"}, pixelSize, true);
}

QString ProgramName(int id)
{
    // The index is not checked here; the caller must have ruled out IDs outside the list.
    const std::string_view line = MoreSoftwareLines()[static_cast<std::size_t>(id)];
    // The name is the text before the first tab. Without a tab, find returns npos and substr keeps
    // the whole line.
    return FromWindows1252(line.substr(0, line.find('\t')));
}

// The first letters of the first two words, or the first two letters of a
// single word; words such as "&" are skipped.
QString Initials(const QString& name)
{
    // "Disk & File Tools" gives "DF", and "Korvel" gives "K" first and then "Ko". Skipping empty
    // parts means word.front() always has a character to read.
    QString initials;
    for (const QString& word : name.split(u' ', Qt::SkipEmptyParts)) {
        if (word.front().isLetterOrNumber() && initials.size() < 2)
            initials += word.front().toUpper();
    }
    if (initials.size() == 1)
        initials = name.left(2);
    return initials;
}

// Neighbouring IDs differ in hue and in brightness, so that no two look alike.
QColor ProgramColour(int id)
{
    const int count = static_cast<int>(MoreSoftwareLines().size());
    // Multiplying before dividing keeps the integer hue from collapsing to 0. With 10 programs, ID
    // 3 gets hue 108 and, being odd, brightness 160. As the ID is below the count, the hue stays
    // under 360.
    return QColor::fromHsv(id * 360 / count, 190, id % 2 == 0 ? 200 : 160);
}

void DrawBadge(QPainter& p, QColor colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(1, 1, 22, 22), 4, 4);
}

void DrawLetters(QPainter& p, const QString& letters, int pixelSize, QRectF box = QRectF(1, 1, 22, 22))
{
    p.setPen(Qt::white);
    p.setFont(PictureFont(pixelSize));
    p.drawText(box, Qt::AlignCenter, letters);
}

void DrawWebsite(QPainter& p)
{
    DrawBadge(p, QColor(0, 140, 120));
    p.setPen(QPen(Qt::white, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(5, 5, 14, 14));
    p.drawEllipse(QRectF(9, 5, 6, 14));
    p.drawLine(QPointF(5, 12), QPointF(19, 12));
}

void DrawDownload(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 150, 60));
    p.drawEllipse(QRectF(1, 1, 22, 22));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(10, 5), QPointF(14, 5), QPointF(14, 11), QPointF(17.5, 11), QPointF(12, 16.5),
                             QPointF(6.5, 11), QPointF(10, 11)}));
    p.drawRect(QRectF(6.5, 17.5, 11, 1.8));
}

void Draw(LinkPicture picture, QPainter& p)
{
    switch (picture) {
    case LinkPicture::Website:
        return DrawWebsite(p);
    case LinkPicture::Facebook:
        DrawBadge(p, QColor(59, 89, 152));
        // This box has its centre at (13, 13.5) instead of (12, 12), which moves the narrow letter
        // a little right and down.
        return DrawLetters(p, QStringLiteral("f"), 17, QRectF(3, 3, 20, 21));
    case LinkPicture::Twitter:
        DrawBadge(p, QColor(29, 161, 242));
        return DrawLetters(p, QStringLiteral("t"), 16);
    case LinkPicture::GooglePlus:
        DrawBadge(p, QColor(211, 72, 54));
        return DrawLetters(p, QStringLiteral("g+"), 12);
    case LinkPicture::Download:
        return DrawDownload(p);
    }
}

QPixmap LinkPixmap(LinkPicture picture, int size, qreal devicePixelRatio)
{
    return DrawnPixmap(QSize(size, size), devicePixelRatio, [&](QPainter& painter) {
        painter.scale(size / 24.0, size / 24.0);
        Draw(picture, painter);
    });
}

} // namespace

QPixmap ProgramPicture(int id)
{
    // Guards both the list lookup and the division by the list's size: an empty list rejects every
    // ID here.
    if (id < 0 || id >= static_cast<int>(MoreSoftwareLines().size()))
        return {};
    QPixmap pixmap(kProgramPictureSize, kProgramPictureSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QColor colour = ProgramColour(id);
    QLinearGradient shade(0, 2, 0, 46);
    shade.setColorAt(0, colour.lighter(125));
    shade.setColorAt(1, colour);
    p.setPen(QPen(colour.darker(140), 1));
    p.setBrush(shade);
    // Edges on half pixels let the one-pixel outline cover whole pixels and stay crisp.
    p.drawRoundedRect(QRectF(2.5, 2.5, 43, 43), 9, 9);
    p.setPen(Qt::white);
    p.setFont(PictureFont(19));
    p.drawText(QRect(2, 2, 44, 44), Qt::AlignCenter, Initials(ProgramName(id)));
    return pixmap;
}

QIcon LinkIcon(LinkPicture picture)
{
    QIcon icon;
    // Paints ten pixmaps at once, each size at ratios 1 and 2, so that QIcon has a sharp one for
    // high-density screens too.
    for (int size : {16, 24, 32, 48, 64}) {
        icon.addPixmap(LinkPixmap(picture, size, 1.0));
        icon.addPixmap(LinkPixmap(picture, size, 2.0));
    }
    return icon;
}

} // namespace tamsel::ui
