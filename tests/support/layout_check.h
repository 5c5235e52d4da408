#pragma once

#include <QStringList>

class QWidget;

namespace tamsel::test {

// What is wrong with the fixed positions of a window's shown controls, one
// line per fault naming the controls: a caption cut short (a button, check
// box or text label narrower or lower than its text needs), a captioned
// control reaching out of its parent or covering another shown control (bare
// frames, the outlines and panels under controls, aside).
// Empty when every caption shows whole. Run on each window at 100 % and, with
// QT_SCALE_FACTOR=2, at 200 %.
QStringList LayoutFaults(const QWidget* window);

} // namespace tamsel::test
