#pragma once

#include <QLabel>

namespace tamsel::ui {

// A caption such as "Homepage        :", padded with blanks so that its colon
// lines up with those of the captions above and below it. Blanks line up
// only in the font they were counted for; this label keeps the text as
// given but draws the words at its left edge and the colon at its right
// edge, so captions of one width line up in any font.
class ColonCaptionLabel : public QLabel {
    Q_OBJECT
public:
    ColonCaptionLabel(const QString& text, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tamsel::ui
