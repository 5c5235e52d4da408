/*
 * Draws the buttons, badges and logos of the donation and sharing links at whatever size is asked
 * for. SupportPixmapOf passes the full rectangle to Draw, which picks the colours, words and marks
 * and builds each picture from a few shared helpers. Measures are mostly fractions of the
 * rectangle's height, so wide and narrow pictures need no common canvas or painter scaling. The
 * helpers share one painter and set the pen, brush or font they need, and backgrounds must be
 * painted before marks and words.
 */
#include "ui/pictures/support_pictures.h"

#include "ui/fonts.h"
#include "ui/pictures/icons.h"

#include <QPainter>
#include <QPainterPath>

namespace tamsel::ui {
namespace {

const QColor kFacebookBlue(59, 89, 152);
const QColor kTweetBlue(29, 161, 242);
const QColor kBitcoinOrange(247, 147, 26);
const QColor kCoinPaymentsBlue(34, 82, 148);
const QColor kSkrillPurple(134, 38, 99);
const QColor kPayeerBlue(0, 112, 192);
const QColor kAlternativeBlue(0, 140, 186);
const QColor kOperatorDark(40, 36, 44);
const QColor kOperatorPink(230, 0, 126);

QFont BadgeFont(qreal height, bool bold)
{
    // Never goes below 7 pixels: a height of 5.5 rounds to 6 and is raised to 7, while 11 stays
    // 11.
    return FontOf({"DejaVu Sans", "Liberation Sans", "Arial"}, qMax(7, qRound(height)), bold);
}

void FillButton(QPainter& p, const QRectF& area, const QColor& colour)
{
    QLinearGradient shade(area.topLeft(), area.bottomLeft());
    shade.setColorAt(0, colour.lighter(118));
    shade.setColorAt(1, colour);
    p.setPen(QPen(colour.darker(125), 1));
    p.setBrush(shade);
    // The corner radius is a quarter of the height, capped at 6: a height of 20 gives 5, a height
    // of 40 gives 6. Insetting by half a pixel keeps the one-pixel outline inside the area.
    const qreal radius = qMin(area.height() / 4, 6.0);
    p.drawRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

void DrawWord(QPainter& p, const QRectF& area, const QString& word, const QColor& colour, bool bold = true)
{
    p.setPen(colour);
    // The letter size depends on the height alone, so a long word in a narrow area is not shrunk
    // to fit.
    p.setFont(BadgeFont(area.height() * 0.55, bold));
    p.drawText(area, Qt::AlignCenter, word);
}

// A word under a smaller one, as on a two-line badge.
void DrawTwoLines(QPainter& p, const QRectF& area, const QString& small, const QString& big, const QColor& colour)
{
    // In an area 40 high, half is 20: the small word is 12 pixels in a box from 3 to 23, the big
    // one 15 pixels in a box from 17 to 37. The boxes overlap by 6, which pulls the lines
    // together, but the centred words stay apart.
    const qreal half = area.height() / 2;
    p.setPen(colour);
    p.setFont(BadgeFont(half * 0.6, false));
    p.drawText(QRectF(area.left(), area.top() + half * 0.15, area.width(), half), Qt::AlignCenter, small);
    p.setFont(BadgeFont(half * 0.75, true));
    p.drawText(QRectF(area.left(), area.top() + half * 0.85, area.width(), half), Qt::AlignCenter, big);
}

// The square mark at the left end of a button; returns the room left for a word.
QRectF MarkSquare(const QRectF& area)
{
    // For a button 50 high the side is 32 and the gap 9, so the square starts 9 down and 12.6 in
    // from the left. The result is the square itself; callers pass it to RightOf to get the room
    // for the word.
    const qreal side = area.height() * 0.64;
    const qreal gap = (area.height() - side) / 2;
    return {area.left() + gap * 1.4, area.top() + gap, side, side};
}

// Keeps the full height of the area, so a word centred in the result lines up with the button and
// not just with the mark.
QRectF RightOf(const QRectF& area, const QRectF& mark)
{
    return {mark.right(), area.top(), area.right() - mark.right(), area.height()};
}

// Given the button's own colour as ink, the letter looks cut out of the white square.
void DrawLetterMark(QPainter& p, const QRectF& mark, const QString& letter, const QColor& ink)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(mark, mark.width() / 5, mark.width() / 5);
    p.setPen(ink);
    p.setFont(BadgeFont(mark.height() * 0.85, true));
    p.drawText(mark, Qt::AlignHCenter | Qt::AlignBottom, letter);
}

void DrawThumb(QPainter& p, const QRectF& mark)
{
    // One unit is a tenth of the mark. The marks from MarkSquare are square, so the same unit
    // serves both directions.
    const qreal u = mark.width() / 10;
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(mark.left(), mark.top() + 4.5 * u, 2 * u, 5.5 * u));
    QPainterPath hand;
    // The hand starts at 2.6 units and the cuff ends at 2, so a strip of the button's colour
    // separates the two.
    hand.moveTo(mark.left() + 2.6 * u, mark.top() + 4.5 * u);
    hand.lineTo(mark.left() + 5 * u, mark.top());
    hand.lineTo(mark.left() + 6.2 * u, mark.top() + 0.6 * u);
    hand.lineTo(mark.left() + 5.6 * u, mark.top() + 3.8 * u);
    hand.lineTo(mark.right(), mark.top() + 3.8 * u);
    hand.lineTo(mark.right() - 0.8 * u, mark.bottom());
    hand.lineTo(mark.left() + 2.6 * u, mark.bottom());
    hand.closeSubpath();
    p.drawPath(hand);
}

void DrawBird(QPainter& p, const QRectF& mark)
{
    const qreal u = mark.width() / 10;
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // Body, head and beak overlap in plain white without outlines, so they merge into one
    // silhouette.
    p.drawEllipse(QRectF(mark.left() + 1 * u, mark.top() + 3.5 * u, 7 * u, 5 * u));
    p.drawEllipse(QRectF(mark.left() + 5.5 * u, mark.top() + 1.5 * u, 3.5 * u, 3.5 * u));
    p.drawPolygon(
        QPolygonF({QPointF(mark.left() + 8.6 * u, mark.top() + 2.6 * u), QPointF(mark.right(), mark.top() + 2.4 * u),
                   QPointF(mark.left() + 8.8 * u, mark.top() + 4 * u)}));
}

void DrawCoin(QPainter& p, const QRectF& mark)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(mark);
    p.setPen(kBitcoinOrange.darker(110));
    p.setFont(BadgeFont(mark.height() * 0.75, true));
    p.drawText(mark, Qt::AlignCenter, "B");
}

// The background has to come first, as FillButton would cover the mark. A mark routine is a plain
// function pointer and gets just the painter and the square, so any colour or letter it needs must
// be fixed inside it.
void DrawSocialButton(QPainter& p, const QRectF& area, const QColor& colour, const QString& word,
                      void (*drawMark)(QPainter&, const QRectF&))
{
    FillButton(p, area, colour);
    const QRectF mark = MarkSquare(area);
    drawMark(p, mark);
    DrawWord(p, RightOf(area, mark), word, Qt::white);
}

// Fixes the letter and the ink so that DrawLetterMark fits the two-argument form DrawSocialButton
// expects.
void DrawFacebookMark(QPainter& p, const QRectF& mark)
{
    DrawLetterMark(p, mark, "f", kFacebookBlue);
}

void DrawPayeerLogo(QPainter& p, const QRectF& area)
{
    p.setPen(QPen(kPayeerBlue, 1.5));
    p.setBrush(Qt::white);
    // The inset of 1 leaves room for the 1.5-wide outline, which reaches 0.75 beyond the path.
    p.drawRoundedRect(area.adjusted(1, 1, -1, -1), 5, 5);
    DrawWord(p, area, "PAYEER", kPayeerBlue);
}

void DrawMobileOperatorLogo(QPainter& p, const QRectF& area)
{
    FillButton(p, area, kOperatorDark);
    const qreal side = area.height() * 0.7;
    // Centres the disc vertically and starts it 12 percent in. In an area of 100 by 40 it is 28
    // wide, from x = 12 to 40 and y = 6 to 34, and the word gets the remaining 60.
    const QRectF disc(area.left() + area.width() * 0.12, area.center().y() - side / 2, side, side);
    p.setPen(Qt::NoPen);
    p.setBrush(kOperatorPink);
    p.drawEllipse(disc);
    p.setPen(Qt::white);
    p.setFont(BadgeFont(side * 0.7, true));
    p.drawText(disc, Qt::AlignCenter, "3");
    DrawWord(p, RightOf(area, disc), "Tri", Qt::white);
}

// Pictures built by DrawSocialButton or a logo routine paint their own background; the others call
// FillButton here before their words.
void Draw(SupportPicture picture, QPainter& p, const QRectF& area)
{
    switch (picture) {
    case SupportPicture::FacebookLike:
        return DrawSocialButton(p, area, kFacebookBlue, "Like", DrawThumb);
    case SupportPicture::FacebookShare:
        return DrawSocialButton(p, area, kFacebookBlue, "Share", DrawFacebookMark);
    case SupportPicture::TwitterTweet:
        return DrawSocialButton(p, area, kTweetBlue, "Tweet", DrawBird);
    case SupportPicture::BitcoinDonate:
        return DrawSocialButton(p, area, kBitcoinOrange, "Donate", DrawCoin);
    case SupportPicture::CoinPaymentsDonate:
        FillButton(p, area, kCoinPaymentsBlue);
        return DrawTwoLines(p, area, "CoinPayments", "Donate", Qt::white);
    case SupportPicture::SkrillDonate:
        FillButton(p, area, kSkrillPurple);
        return DrawTwoLines(p, area, "Skrill", "Donate", Qt::white);
    case SupportPicture::PayeerLogo:
        return DrawPayeerLogo(p, area);
    case SupportPicture::AlternativeToBadge:
        FillButton(p, area, kAlternativeBlue);
        return DrawWord(p, area, "AlternativeTo", Qt::white);
    case SupportPicture::MobileOperatorLogo:
        return DrawMobileOperatorLogo(p, area);
    }
}

} // namespace

QPixmap SupportPixmapOf(SupportPicture picture, QSize size, qreal devicePixelRatio)
{
    // The rectangle is in logical units, since DrawnPixmap already accounts for the pixel ratio;
    // multiplying by it here would enlarge the picture twice.
    return DrawnPixmap(size, devicePixelRatio,
                       [&](QPainter& painter) { Draw(picture, painter, QRectF(QPointF(0, 0), QSizeF(size))); });
}

} // namespace tamsel::ui
