#pragma once

#include <QWidget>

class QLabel;
class QToolButton;

namespace tamsel::ui {

class ClickLabel;

// The coloured band across the top of the main window: icon, title, version
// and the four small buttons. The window wires the buttons and labels.
class HeaderBand : public QWidget {
    Q_OBJECT
public:
    explicit HeaderBand(QWidget* parent);

    ClickLabel* icon() const { return icon_; }
    ClickLabel* version() const { return version_; }
    QLabel* title() const { return title_; }
    QLabel* copyright() const { return copyright_; }
    QToolButton* homeButton() const { return homeButton_; }
    QToolButton* aboutButton() const { return aboutButton_; }
    QToolButton* updateButton() const { return updateButton_; }
    QToolButton* donateButton() const { return donateButton_; }

private:
    QToolButton* placeButton(const char* name, const QString& hint, QPoint position);

    ClickLabel* icon_;
    QLabel* title_;
    ClickLabel* version_;
    QLabel* copyright_;
    QToolButton* homeButton_;
    QToolButton* aboutButton_;
    QToolButton* updateButton_;
    QToolButton* donateButton_;
};

} // namespace tamsel::ui
