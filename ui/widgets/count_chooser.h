#pragma once

#include "ui/widgets/controls.h"
#include "ui/widgets/focus_frame.h"

#include <QLineEdit>
#include <QSpinBox>

namespace tamsel::ui {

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

inline CountChooser PlaceCountChooser(QWidget* parent, const char* boxName, const char* arrowsName, QRect boxPlace,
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
