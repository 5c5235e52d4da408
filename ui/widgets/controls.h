#pragma once

#include "ui/widgets/focus_frame.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace tamsel::ui {

// Every page fills the same fixed area of the main window.
inline constexpr QSize kPageSize(585, 499);

// The content of every page keeps the same margins, so that nothing moves
// sideways when the user switches pages.
inline constexpr int kPageLeft = 16;
inline constexpr int kPageContentWidth = 553;

// The pages are laid out by hand, each control at its fixed place (the
// window has a fixed size; Qt scales the places on high-density screens).
template <typename Widget> Widget* Place(Widget* widget, const char* name, QRect geometry)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    return widget;
}

// Only the weight (and a size in pixels when given) is set; the family
// follows the page.
inline QFont BoldFont(int pixelSize = 0)
{
    QFont font;
    font.setBold(true);
    if (pixelSize > 0)
        font.setPixelSize(pixelSize);
    return font;
}

// A label as wide as its text, so that the whole caption always shows. A
// null `name` leaves the label unnamed.
inline QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QPoint position, bool bold = true)
{
    auto* label = new QLabel(text, parent);
    if (name != nullptr)
        label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    if (bold)
        label->setFont(BoldFont());
    label->move(position);
    label->adjustSize();
    return label;
}

// Sizes the labels and check boxes of `parent` to their captions again, as
// after a change of font; check boxes keep their height.
inline void FitCaptions(QWidget* parent)
{
    for (QLabel* label : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        label->adjustSize();
    for (QCheckBox* box : parent->findChildren<QCheckBox*>(Qt::FindDirectChildrenOnly))
        box->resize(box->sizeHint().width(), box->height());
}

// The arrows of a spin box without its text field: the number stands in a
// read-only box beside them.
class SpinArrows : public QSpinBox {
public:
    explicit SpinArrows(QWidget* parent) : QSpinBox(parent)
    {
        lineEdit()->hide();
        // A spin box hands its focus to its text field; hidden, that field
        // would swallow the focus, and Tab would seem to go nowhere.
        setFocusProxy(nullptr);
        setFrame(false);
        setWrapping(false);
    }

protected:
    // Without its frame and text field the style marks no focus.
    void paintEvent(QPaintEvent* event) override
    {
        QSpinBox::paintEvent(event);
        if (hasFocus())
            DrawFocusFrame(this, rect());
    }
};

// A read-only number box with its arrows to the right; the arrows set the
// number.
struct CountChooser {
    QLineEdit* box;
    QSpinBox* arrows;
};

inline CountChooser MakeCountChooser(QWidget* parent, const char* boxName, const char* arrowsName, QRect boxPlace,
                                     int minimum, int maximum, int start)
{
    auto* box = Place(new QLineEdit(QString::number(start), parent), boxName, boxPlace);
    box->setReadOnly(true);
    auto* arrows =
        Place(new SpinArrows(parent), arrowsName, {boxPlace.topRight() + QPoint(1, 0), QSize(16, boxPlace.height())});
    arrows->setRange(minimum, maximum);
    arrows->setValue(start);
    QObject::connect(arrows, &QSpinBox::valueChanged, box, [box](int value) { box->setText(QString::number(value)); });
    return {box, arrows};
}

} // namespace tamsel::ui
