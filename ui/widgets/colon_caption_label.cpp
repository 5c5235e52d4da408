/*
 * Splits the caption at its last colon and paints both pieces into the same rectangle, one aligned
 * left and one right, while text() keeps the padded original.
 */
#include "ui/widgets/colon_caption_label.h"

#include <QPainter>
#include <QStyle>

namespace tamsel::ui {

ColonCaptionLabel::ColonCaptionLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
}

void ColonCaptionLabel::paintEvent(QPaintEvent*)
{
    const QString caption = text();
    const qsizetype colon = caption.lastIndexOf(u':');
    // "Homepage   :" gives "Homepage" and ":"; a caption without a colon is drawn whole at the
    // left.
    const QString words = colon < 0 ? caption : caption.left(colon).trimmed();
    const QString tail = colon < 0 ? QString() : caption.mid(colon);
    QPainter painter(this);
    // QLabel's own painting is not called, as it would draw the padded text too, so the frame is
    // drawn here.
    drawFrame(&painter);
    const QRect area = contentsRect();
    style()->drawItemText(&painter, area, Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(), words,
                          foregroundRole());
    style()->drawItemText(&painter, area, Qt::AlignRight | Qt::AlignVCenter, palette(), isEnabled(), tail,
                          foregroundRole());
}

} // namespace tamsel::ui
