#pragma once

#include <QLabel>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

class QPushButton;
class QTabWidget;

namespace tamsel::ui {

// Every page fills the same fixed area of the main window.
inline constexpr QSize kPageSize(585, 499);

// The content of every page keeps the same margins, so that nothing moves
// sideways when the user switches pages.
inline constexpr int kPageLeft = 16;
inline constexpr int kPageContentWidth = 553;

// The windows are laid out by hand, each control at its fixed place (the
// windows have a fixed size; Qt scales the places on high-density screens).
// Every control is made through one of the Place helpers below: the plain
// Place for any widget, the others for controls that need more than a name
// and a place. A null `name` leaves the control unnamed; without a place, a
// layout or the control's owner places it later.
template <typename Widget> Widget* Place(Widget* widget, const char* name)
{
    if (name != nullptr)
        widget->setObjectName(QLatin1String(name));
    return widget;
}

template <typename Widget> Widget* Place(Widget* widget, const char* name, QRect geometry)
{
    Place(widget, name);
    widget->setGeometry(geometry);
    return widget;
}

// A caption as wide as its text, so that it always shows whole; bold unless
// `bold` is false. An "&" marks the shortcut of its buddy.
QLabel* PlaceLabel(QWidget* parent, const char* name, const QString& text, QPoint position, bool bold = true);

// A label showing `caption` without its accelerator marks ("&&" shows one
// ampersand), the caption kept aside (see SetLabelCaption).
QLabel* PlaceCaption(QWidget* parent, const char* name, const QString& caption, QRect geometry);

// Text from outside (a list, a file) or holding one, shown as it is: "&" is
// one ampersand and marks no shortcut.
QLabel* PlaceText(QWidget* parent, const char* name, const QString& text, QRect geometry);

// The wide green buttons that lead from the support page to the contributor
// page and back: white bold text on green, a hand cursor.
QPushButton* PlaceGreenButton(QWidget* parent, const char* name, const QString& caption, QRect geometry);

// A new last tab of `tabs`, with its page named `name`; the tab widget
// places the page.
QWidget* PlaceTab(QTabWidget* tabs, const char* name, const QString& caption);

// Sizes the labels and check boxes of `parent` to their captions again, as
// after a change of font; check boxes keep their height.
void FitCaptions(QWidget* parent);

} // namespace tamsel::ui
