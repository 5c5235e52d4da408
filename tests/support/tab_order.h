#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

class QWidget;

namespace tamsel::test {

// The controls Tab (or Shift+Tab with `backwards`) visits, pressed from
// `start` until the focus comes back to it. `fault` says where the walk went
// wrong (the focus stayed, went nowhere or to a hidden or disabled control,
// never came back); the stops up to there are returned.
QList<QWidget*> TabStops(QWidget* start, QString* fault, bool backwards = false);

// A control's place in its window's coordinates.
QRect PlaceInWindow(const QWidget* widget);

// Where the Tab order of the stops inside `area` (a page or a dialog) goes
// against the screen: read top to bottom, and left to right within a row; a
// step up is right only into a new column to the right (a column of check
// boxes, then the buttons beside it). Stops outside `area` (the header, the
// sidebar) are left out, but the area's stops must follow one another; a
// dialog's round starts where its focus chain does. One
// line per fault, naming both controls; empty when the order is right.
QStringList ReadingOrderFaults(const QList<QWidget*>& stops, const QWidget* area);

// The visible, enabled controls of `area` a user can click that are no Tab
// stop: buttons (of a group of radio buttons, or of an exclusive button
// group, only the checked one, as Tab visits only that one), and the pictures and labels that act as links (the
// hand cursor tells them).
QStringList ClickableControlsMissed(const QList<QWidget*>& stops, const QWidget* area);

QString NameOf(const QWidget* widget);

} // namespace tamsel::test
