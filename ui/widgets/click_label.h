#pragma once

#include <QLabel>

namespace tamsel::ui {

// A label that reports clicks and double clicks. Made a link, it is also a
// Tab stop with a focus frame that Enter and Space click.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // A link is reached by Tab; a picture link also wants an accessible
    // name that says what it opens ("Share on Facebook").
    void setLink(bool link);
    bool isLink() const { return focusPolicy() != Qt::NoFocus; }

signals:
    void clicked();
    void doubleClicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tamsel::ui
