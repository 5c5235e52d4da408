#pragma once

#include <QLabel>

namespace tamsel::ui {

// A one-line label that keeps its whole text but, when the text is wider
// than the label, shows it with its middle left out. It never asks for more
// room than it is given, so a long text cannot push its neighbours aside.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(const QString& text, QWidget* parent = nullptr);

    // The text as it is drawn at the present width. It is worked out again
    // only when the text, the width or the font has changed: eliding a very
    // long text costs far more than drawing it.
    QString shownText() const;
    // How often the text was elided: the work the label did.
    int elisions() const { return elisions_; }

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    mutable QString shown_;
    mutable QString shownFrom_;
    mutable QFont shownFont_;
    mutable int shownWidth_ = -1;
    mutable int elisions_ = 0;
};

} // namespace tamsel::ui
