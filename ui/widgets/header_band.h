#pragma once

#include <QWidget>

class QToolButton;

namespace tamsel::ui {

class ClickLabel;

// The coloured band across the top of the main window: icon, title, version
// and the four small buttons. The window wires the buttons and labels.
class HeaderBand : public QWidget {
    Q_OBJECT
public:
    explicit HeaderBand(QWidget* parent);

    ClickLabel* Icon() const { return icon_; }
    ClickLabel* Version() const { return lu_; }
    QWidget* Title() const { return title_; }
    QWidget* Copyright() const { return cpr_; }
    QToolButton* HomeButton() const { return btnHome_; }
    QToolButton* AboutButton() const { return btnAbout_; }
    QToolButton* UpdateButton() const { return btnUpdate_; }
    QToolButton* DonateButton() const { return btnDonate_; }

    static QColor BandColour() { return QColor(89, 141, 211); }

private:
    QToolButton* AddButton(const char* name, const QString& hint, int x, int y);

    ClickLabel* icon_;
    QWidget* title_;
    ClickLabel* lu_;
    QWidget* cpr_;
    QToolButton* btnHome_;
    QToolButton* btnAbout_;
    QToolButton* btnUpdate_;
    QToolButton* btnDonate_;
};

} // namespace tamsel::ui
