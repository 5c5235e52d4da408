/*
 * Turns a Picture value into vector drawing calls and hands the result out as a pixmap or as an
 * icon. Both ways go through PixmapOf, which scales the canvas to the wanted size and lets Draw
 * pick the routine, while DrawnPixmap supplies the surface and the antialiasing. An icon keeps
 * just the Picture value and paints again on each request, so nothing is cached here. The routines
 * work on one shared painter: each sets the pen and brush it depends on, and later shapes cover
 * earlier ones.
 */
#include "ui/pictures/icons.h"

#include "ui/colours.h"
#include "ui/pictures/star_path.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace tamsel::ui {
namespace {

const QColor kBlue = kBandBlue;
const QColor kDarkBlue(40, 80, 150);
const QColor kGreen = kProgramGreen;
const QColor kRed(200, 40, 60);
const QColor kGold(230, 160, 20);

// Every picture is drawn on a 24 x 24 canvas and scaled.
void DrawBook(QPainter& p, QColor cover)
{
    // The two pages mirror each other about x = 12, the spine: a left x of 3 matches a right x of
    // 21. Change one side and the other must follow.
    p.setPen(QPen(cover, 1.5));
    p.setBrush(Qt::white);
    QPainterPath left, right;
    left.moveTo(12, 6);
    left.cubicTo(9, 4, 5, 4, 3, 5);
    left.lineTo(3, 19);
    left.cubicTo(5, 18, 9, 18, 12, 20);
    left.closeSubpath();
    right.moveTo(12, 6);
    right.cubicTo(15, 4, 19, 4, 21, 5);
    right.lineTo(21, 19);
    right.cubicTo(19, 18, 15, 18, 12, 20);
    right.closeSubpath();
    p.drawPath(left);
    p.drawPath(right);
    p.setPen(QPen(cover, 1));
    // The text lines drop 0.8 towards the spine on both pages, following the slant of the paper.
    for (int y : {9, 12, 15}) {
        p.drawLine(QPointF(5.5, y), QPointF(9.5, y + 0.8));
        p.drawLine(QPointF(14.5, y + 0.8), QPointF(18.5, y));
    }
}

void DrawProgram(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawRoundedRect(QRectF(1, 1, 22, 22), 5, 5);
    DrawBook(p, kDarkBlue);
}

// The roof is an open path, so it is drawn with no brush; with one, the painter would fill the
// triangle under it. The white wall comes next and the door last, on top of it.
void DrawHome(QPainter& p)
{
    QPainterPath roof;
    roof.moveTo(2, 12);
    roof.lineTo(12, 3);
    roof.lineTo(22, 12);
    p.setPen(QPen(kDarkBlue, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(roof);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(5.5, 11, 13, 10));
    p.setBrush(kDarkBlue);
    p.drawRect(QRectF(10.5, 15, 3, 6));
}

void DrawAbout(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kDarkBlue);
    p.drawEllipse(QRectF(2, 2, 20, 20));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(10.5, 5.5, 3, 3));
    p.drawRoundedRect(QRectF(10.5, 10, 3, 9), 1, 1);
}

void DrawUpdate(QPainter& p)
{
    p.setPen(QPen(kGreen, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Arc angles are in sixteenths of a degree, counted anticlockwise from three o'clock. The
    // first arc runs from 30 to 180 degrees and the second from 210 to 360, which leaves two gaps
    // of 30 degrees.
    p.drawArc(QRectF(4, 4, 16, 16), 30 * 16, 150 * 16);
    p.drawArc(QRectF(4, 4, 16, 16), 210 * 16, 150 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    // The arrowheads sit on the arc starts at 30 and 210 degrees. They are half-turn copies of
    // each other: (19.5, 2.5) and (4.5, 21.5) add up to (24, 24), as do the other pairs.
    p.drawPolygon(QPolygonF({QPointF(19.5, 2.5), QPointF(21.5, 10), QPointF(14, 8.5)}));
    p.drawPolygon(QPolygonF({QPointF(4.5, 21.5), QPointF(2.5, 14), QPointF(10, 15.5)}));
}

// Four curves run from the bottom tip up the left side, through the notch at (12, 7), and down the
// right side back to the tip. The path ends where it began, so the outline has no open edge.
QPainterPath HeartPath()
{
    QPainterPath heart;
    heart.moveTo(12, 21);
    heart.cubicTo(4, 15, 1, 11, 3, 6.5);
    heart.cubicTo(5, 3, 10, 3, 12, 7);
    heart.cubicTo(14, 3, 19, 3, 21, 6.5);
    heart.cubicTo(23, 11, 20, 15, 12, 21);
    return heart;
}

void DrawDonate(QPainter& p)
{
    p.setPen(QPen(kRed.darker(130), 1));
    p.setBrush(kRed);
    p.drawPath(HeartPath());
}

void DrawSearch(QPainter& p)
{
    p.setPen(QPen(kDarkBlue, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(QColor(220, 235, 255));
    p.drawEllipse(QRectF(3, 3, 12, 12));
    // The handle starts just outside the lens: the circle has its centre at (9, 9) and a radius of
    // 6, so its rim crosses the diagonal at about 13.2.
    p.drawLine(QPointF(14, 14), QPointF(21, 21));
}

void DrawOptions(QPainter& p)
{
    p.setPen(QPen(Qt::darkGray, 2, Qt::SolidLine, Qt::RoundCap));
    for (int y : {6, 12, 18})
        p.drawLine(QPointF(3, y), QPointF(21, y));
    p.setPen(QPen(kDarkBlue, 1.2));
    p.setBrush(Qt::white);
    // The knobs come after the bars so that their white fill hides the bar beneath. Their y values
    // must match the 6, 12 and 18 of the loop.
    p.drawEllipse(QPointF(8, 6), 2.6, 2.6);
    p.drawEllipse(QPointF(16, 12), 2.6, 2.6);
    p.drawEllipse(QPointF(10, 18), 2.6, 2.6);
}

void DrawCopy(QPainter& p)
{
    p.setPen(QPen(kDarkBlue, 1.5));
    p.setBrush(QColor(225, 235, 250));
    p.drawRect(QRectF(3.5, 3.5, 11, 13));
    // The front sheet needs a solid fill, or the edges of the sheet behind would show through it.
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9.5, 7.5, 11, 13));
}

void DrawSave(QPainter& p)
{
    p.setPen(QPen(kDarkBlue, 1.5));
    p.setBrush(kBlue);
    p.drawRoundedRect(QRectF(3, 3, 18, 18), 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(7, 3, 10, 6));
    p.drawRect(QRectF(6, 13, 12, 8));
}

void DrawGenerator(QPainter& p)
{
    p.setPen(QPen(kDarkBlue, 1.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(2.5, 6.5, 12, 12), 2.5, 2.5);
    // The second die overlaps the first one's top right corner, so it is drawn later. The dots
    // wait until both dice are there, and those of the first die lie clear of the overlap.
    p.setBrush(QColor(255, 240, 200));
    p.drawRoundedRect(QRectF(10.5, 2.5, 11, 11), 2.5, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(kDarkBlue);
    for (QPointF dot : {QPointF(5.5, 9.5), QPointF(8.5, 12.5), QPointF(11.5, 15.5)})
        p.drawEllipse(dot, 1.2, 1.2);
    p.setBrush(kRed);
    for (QPointF dot : {QPointF(13.5, 5.5), QPointF(18.5, 10.5)})
        p.drawEllipse(dot, 1.2, 1.2);
}

void DrawSupport(QPainter& p)
{
    // DrawDonate sets a pen of its own, so the white pen for the plus sign has to be set after
    // this call.
    DrawDonate(p);
    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(12, 8.5), QPointF(12, 15.5));
    p.drawLine(QPointF(8.5, 12), QPointF(15.5, 12));
}

void DrawMoreSoftware(QPainter& p)
{
    p.setPen(Qt::NoPen);
    const QColor colours[] = {kBlue, kGreen, kGold, kRed};
    // The index runs on through both loops, giving blue and green in the top row, gold and red in
    // the bottom one. Another row or column would need more colours, as the array holds exactly
    // four.
    int i = 0;
    for (qreal y : {3.0, 13.0}) {
        for (qreal x : {3.0, 13.0}) {
            p.setBrush(colours[i++]);
            p.drawRoundedRect(QRectF(x, y, 8, 8), 2, 2);
        }
    }
}

void DrawFavourites(QPainter& p)
{
    p.setPen(QPen(kGold.darker(140), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 200, 40));
    // The centre is below the middle because a star reaches further up than down: its tip is at
    // 12.8 - 10.5 = 2.3, its feet at about 12.8 + 8.5 = 21.3, which leaves nearly equal margins.
    p.drawPath(StarPath({12, 12.8}, 10.5, 4.4));
}

void DrawRemove(QPainter& p)
{
    p.setPen(QPen(kRed, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6, 6), QPointF(18, 18));
    p.drawLine(QPointF(18, 6), QPointF(6, 18));
}

// A small chart: two axes, a red and a blue line.
void DrawPopularity(QPainter& p)
{
    p.setPen(QPen(kDarkBlue, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(3, 3), QPointF(3, 21), QPointF(21, 21)}));
    p.setPen(QPen(kRed, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(5, 17), QPointF(9, 14), QPointF(13, 15), QPointF(17, 8), QPointF(21, 5)}));
    p.setPen(QPen(kBlue, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(5, 10), QPointF(9, 8), QPointF(13, 11), QPointF(17, 15), QPointF(21, 17)}));
}

// There is no default case, so a compiler can warn when a new Picture has no routine. A value
// without a case would draw nothing and leave the pixmap transparent.
void Draw(Picture picture, QPainter& p)
{
    switch (picture) {
    case Picture::Program:
        return DrawProgram(p);
    case Picture::Home:
        return DrawHome(p);
    case Picture::About:
        return DrawAbout(p);
    case Picture::Update:
        return DrawUpdate(p);
    case Picture::Donate:
        return DrawDonate(p);
    case Picture::Search:
        return DrawSearch(p);
    case Picture::Options:
        return DrawOptions(p);
    case Picture::Copy:
        return DrawCopy(p);
    case Picture::Save:
        return DrawSave(p);
    case Picture::Dictionary:
        return DrawBook(p, kDarkBlue);
    case Picture::Generator:
        return DrawGenerator(p);
    case Picture::Support:
        return DrawSupport(p);
    case Picture::MoreSoftware:
        return DrawMoreSoftware(p);
    case Picture::Favourites:
        return DrawFavourites(p);
    case Picture::Remove:
        return DrawRemove(p);
    case Picture::Popularity:
        return DrawPopularity(p);
    }
}

} // namespace

QPixmap DrawnPixmap(QSize size, qreal devicePixelRatio, const std::function<void(QPainter&)>& draw)
{
    // The buffer is sized in device pixels, while the ratio set next lets the painter work in
    // logical units. A size of 24 by 24 at ratio 2 gives 48 by 48 pixels, yet `draw` still sees 24
    // by 24. The ratio must be set before the painter is opened.
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    // A new pixmap has undefined contents, so it is cleared before anything is painted.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    draw(painter);
    return pixmap;
}

QPixmap PixmapOf(Picture picture, int size, qreal devicePixelRatio)
{
    return DrawnPixmap(QSize(size, size), devicePixelRatio, [&](QPainter& painter) {
        // Maps the 24-unit canvas to the requested size: 48 gives a factor of 2, 16 one of about
        // 0.67. Pen widths scale along with the shapes.
        painter.scale(size / 24.0, size / 24.0);
        Draw(picture, painter);
    });
}

namespace {

// Draws the picture at whatever size and scale it is asked for, when it is
// asked for: no pixmaps are made for sizes never shown.
class PaintedIconEngine : public QIconEngine {
public:
    explicit PaintedIconEngine(Picture picture) : picture_(picture) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        // Takes the ratio from the device being painted on, so that the picture is made with
        // enough pixels for it; a painter without a device counts as ratio 1.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, Pixmap(rect.size(), mode, ratio));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override { return Pixmap(size, mode, 1.0); }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        return Pixmap(size, mode, scale);
    }

    // The caller owns the copy. The Picture value is the engine's whole state, so nothing else has
    // to be carried over.
    QIconEngine* clone() const override { return new PaintedIconEngine(picture_); }

private:
    QPixmap Pixmap(const QSize& size, QIcon::Mode mode, qreal ratio) const
    {
        // Pictures are square, so the shorter side decides: a request for 32 by 20 makes a picture
        // of 20 by 20. Modes other than Disabled get the normal colours.
        QPixmap pixmap = PixmapOf(picture_, std::min(size.width(), size.height()), ratio);
        if (mode == QIcon::Disabled)
            pixmap = Greyed(pixmap);
        return pixmap;
    }

    static QPixmap Greyed(const QPixmap& pixmap)
    {
        // This format stores colour apart from alpha, so the loop can halve the alpha without
        // rescaling the colour. It also has 32 bits a pixel, which the cast to QRgb relies on.
        QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const int grey = qGray(line[x]);
                // An opaque (200, 40, 60) becomes grey 98 with alpha 127; transparent pixels stay
                // transparent.
                line[x] = qRgba(grey, grey, grey, qAlpha(line[x]) / 2);
            }
        }
        QPixmap greyed = QPixmap::fromImage(image);
        greyed.setDevicePixelRatio(pixmap.devicePixelRatio());
        return greyed;
    }

    Picture picture_;
};

} // namespace

QIcon IconOf(Picture picture)
{
    // QIcon takes ownership of the engine, so it is not deleted here.
    return QIcon(new PaintedIconEngine(picture));
}

} // namespace tamsel::ui
