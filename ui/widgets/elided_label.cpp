/*
 * Draws the text shortened to the present width while text() keeps the whole: paintEvent asks
 * shownText, which stores its last result with the text, font and width it came from.
 */
#include "ui/widgets/elided_label.h"

#include <QPainter>
#include <QStyle>

namespace tamsel::ui {

ElidedLabel::ElidedLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
}

QString ElidedLabel::shownText() const
{
    const int width = contentsRect().width();
    if (width != shownWidth_ || font() != shownFont_ || text() != shownFrom_) {
        shownFrom_ = text();
        shownFont_ = font();
        shownWidth_ = width;
        shown_ = fontMetrics().elidedText(shownFrom_, Qt::ElideMiddle, width);
        ++elisions_;
    }
    return shown_;
}

QSize ElidedLabel::minimumSizeHint() const
{
    // Zero width lets a layout squeeze the label below the width of its text.
    return {0, QLabel::minimumSizeHint().height()};
}

void ElidedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(&painter, contentsRect(), static_cast<int>(alignment()), palette(), isEnabled(), shownText(),
                          foregroundRole());
}

} // namespace tamsel::ui
