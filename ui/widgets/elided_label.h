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

    // The text as it is drawn at the present width.
    QString shownText() const;

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tamsel::ui
