/*
 * Builds the hand-placed controls of the windows. The Place helpers create a widget, hand it to
 * Place for its object name and, where given, its geometry, then set what that kind of control
 * needs. The Qt parent owns the widget, and the caller gets a plain pointer to it. FitCaptions
 * resizes such controls again later.
 */
#include "ui/widgets/controls.h"

#include "ui/caption_text.h"
#include "ui/colours.h"
#include "ui/fonts.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace tamsel::ui {

QLabel* PlaceLabel(QWidget* parent, const char* name, const QString& text, QPoint position, bool bold)
{
    auto* label = Place(new QLabel(text, parent), name, {position, QSize(0, 0)});
    label->setTextFormat(Qt::PlainText);
    if (bold)
        label->setFont(BoldFont());
    // Measured last: bold text is wider, so a size taken before setFont would cut the caption off.
    label->adjustSize();
    return label;
}

QLabel* PlaceCaption(QWidget* parent, const char* name, const QString& caption, QRect geometry)
{
    auto* label = Place(new QLabel(parent), name, geometry);
    SetLabelCaption(label, caption);
    return label;
}

QLabel* PlaceText(QWidget* parent, const char* name, const QString& text, QRect geometry)
{
    auto* label = Place(new QLabel(text, parent), name, geometry);
    // Left to guess, QLabel would show a name such as "<b>x</b>" as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QPushButton* PlaceGreenButton(QWidget* parent, const char* name, const QString& caption, QRect geometry)
{
    auto* button = Place(new QPushButton(caption, parent), name, geometry);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; color: white; font-weight: bold; font-size: 14px;"
                       " border: 1px solid rgb(0, 90, 0); border-radius: 4px; }"
                       "QPushButton:hover { background-color: rgb(0, 150, 0); }"
                       "QPushButton:pressed { background-color: rgb(0, 100, 0); }"
                       "QPushButton:focus { border: 2px solid rgb(0, 60, 0); }")
            .arg(kProgramGreen.name()));
    return button;
}

QWidget* PlaceTab(QTabWidget* tabs, const char* name, const QString& caption)
{
    // The page starts without a parent; addTab puts it into the tab widget, which then owns it.
    auto* page = Place(new QWidget, name);
    tabs->addTab(page, caption);
    return page;
}

void FitCaptions(QWidget* parent)
{
    // Labels given a fixed geometry by PlaceCaption or PlaceText are resized to their text too.
    for (QLabel* label : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        label->adjustSize();
    for (QCheckBox* box : parent->findChildren<QCheckBox*>(Qt::FindDirectChildrenOnly))
        box->resize(box->sizeHint().width(), box->height());
}

} // namespace tamsel::ui
