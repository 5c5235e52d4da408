/*
 * Walks a window with simulated Tab presses and judges the stops it collects by where the controls
 * stand on the screen. TabStops makes the round and returns the list; the two checks take that
 * list and an area of the window, one comparing neighbouring stops by their places, the other
 * looking for clickable controls the list lacks. Neither check moves the focus, so one walk can
 * serve several areas.
 */
#include "tab_order.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QRadioButton>
#include <QTest>
#include <QWidget>

#include <algorithm>

namespace tamsel::test {
namespace {

// Bounds the walk when the focus circles without meeting the start again.
constexpr int kMostPresses = 300;

bool InArea(const QWidget* widget, const QWidget* area)
{
    // isAncestorOf is false for the area itself, hence the comparison.
    return widget == area || area->isAncestorOf(widget);
}

// Each centre lies within the other's height: the two stand in one row.
bool SameRow(const QRect& a, const QRect& b)
{
    // A list from 0 to 99 and a button from 0 to 19 beside it form no row: the list's centre, 49,
    // lies below the button.
    const int aMiddle = a.center().y();
    const int bMiddle = b.center().y();
    return aMiddle >= b.top() && aMiddle <= b.bottom() && bMiddle >= a.top() && bMiddle <= a.bottom();
}

bool FollowsOnScreen(const QRect& before, const QRect& after)
{
    if (SameRow(before, after))
        return after.center().x() > before.center().x();
    if (after.center().y() > before.center().y())
        return true;
    // A control 50 wide at 10 has its right() at 59, so a step up passes from a left edge of 58
    // on: the columns may overlap by two pixels.
    return after.left() >= before.right() - 1;
}

// The area's stops in Tab order, starting at the first one Tab reaches
// from outside; for a dialog, whose stops are all inside, at the one that
// comes first in its focus chain.
QList<QWidget*> AreaStops(const QList<QWidget*>& stops, const QWidget* area, QString* fault)
{
    QList<QWidget*> inside;
    qsizetype first = -1;
    for (qsizetype i = 0; i < stops.size(); ++i) {
        const bool in = InArea(stops[i], area);
        // Adding the size first lets stop 0 look back at the last one: of five stops, (0 + 4) % 5
        // is stop 4.
        const bool outBefore = !InArea(stops[(i + stops.size() - 1) % stops.size()], area);
        if (in && outBefore) {
            // A second entry from outside means that the round left the area and came back.
            if (first >= 0)
                *fault = "the stops of " + NameOf(area) + " do not follow one another";
            first = i;
        }
    }
    // A window's round starts where its focus chain does.
    for (const QWidget* link = area->nextInFocusChain(); first < 0 && link != area; link = link->nextInFocusChain())
        first = stops.indexOf(link);
    // Still -1 when no link of the chain is a stop; 0 keeps the index below in range.
    first = std::max<qsizetype>(first, 0);
    for (qsizetype i = 0; i < stops.size(); ++i) {
        QWidget* stop = stops[(first + i) % stops.size()];
        if (InArea(stop, area))
            inside.append(stop);
    }
    return inside;
}

} // namespace

QString NameOf(const QWidget* widget)
{
    return widget == nullptr ? QStringLiteral("(none)")
                             : widget->objectName() + " (" + widget->metaObject()->className() + ")";
}

QRect PlaceInWindow(const QWidget* widget)
{
    // Window coordinates make controls of different parents comparable.
    return {widget->mapTo(widget->window(), QPoint(0, 0)), widget->size()};
}

QList<QWidget*> TabStops(QWidget* start, QString* fault, bool backwards)
{
    start->setFocus(backwards ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    QList<QWidget*> stops{start};
    for (int press = 0; press < kMostPresses; ++press) {
        QWidget* before = QApplication::focusWidget();
        QTest::keyClick(before, backwards ? Qt::Key_Backtab : Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        // Tested before the return to the start, so a sole stop whose Tab leads to itself is a
        // fault and not a finished round.
        if (now == nullptr || now == before || !now->isVisible() || !now->isEnabled() ||
            now->window() != start->window()) {
            *fault = "Tab from " + NameOf(before) + " went to " + NameOf(now);
            return stops;
        }
        if (now == start)
            return stops;
        stops.append(now);
    }
    *fault = "the Tab round never came back to " + NameOf(start);
    return stops;
}

QStringList ReadingOrderFaults(const QList<QWidget*>& stops, const QWidget* area)
{
    QString fault;
    const QList<QWidget*> inside = AreaStops(stops, area, &fault);
    QStringList faults;
    if (!fault.isEmpty())
        faults << fault;
    for (qsizetype i = 1; i < inside.size(); ++i) {
        const QRect before = PlaceInWindow(inside[i - 1]);
        const QRect after = PlaceInWindow(inside[i]);
        if (!FollowsOnScreen(before, after)) {
            faults << QStringLiteral("%1 at (%2, %3) before %4 at (%5, %6)")
                          .arg(NameOf(inside[i - 1]))
                          .arg(before.x())
                          .arg(before.y())
                          .arg(NameOf(inside[i]))
                          .arg(after.x())
                          .arg(after.y());
        }
    }
    return faults;
}

QStringList ClickableControlsMissed(const QList<QWidget*>& stops, const QWidget* area)
{
    QStringList missed;
    for (QWidget* widget : area->findChildren<QWidget*>()) {
        if (!widget->isVisible() || !widget->isEnabled() || stops.contains(widget))
            continue;
        const auto* button = qobject_cast<QAbstractButton*>(widget);
        const auto* radio = qobject_cast<QRadioButton*>(widget);
        // A widget without a cursor of its own reports its parent's, so the attribute is asked
        // too; otherwise the children of a link would count as links.
        const bool link = widget->testAttribute(Qt::WA_SetCursor) && widget->cursor().shape() == Qt::PointingHandCursor;
        // Tab visits only the checked one of a group; the arrows move in it.
        const bool grouped = (radio != nullptr && radio->autoExclusive()) ||
                             (button != nullptr && button->group() != nullptr && button->group()->exclusive());
        // A radio button is a QAbstractButton as well, so button is not null whenever grouped is
        // true.
        const bool reachedThroughItsGroup = grouped && !button->isChecked();
        if ((button != nullptr || link) && !reachedThroughItsGroup)
            missed << NameOf(widget);
    }
    return missed;
}

} // namespace tamsel::test
