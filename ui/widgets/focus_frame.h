#pragma once

class QRect;
class QWidget;

namespace tamsel::ui {

// How far the focus frame reaches in from the edge of its area.
inline constexpr int kFocusFrameWidth = 3;

// Draws the program's focus mark, a two-pixel frame in the highlight colour
// with a white line inside, just inside `area` of `widget`: plain on
// pictures and at any scale, where the style's own mark is faint or only
// appears after the first Tab.
void DrawFocusFrame(QWidget* widget, const QRect& area);

// Every control of `window` shows its focus mark from the start, not only
// after the first Tab, as keyboard users expect of a window that opens with
// a control focused; a focused default button, too, shows the frame.
void ShowFocusAlways(QWidget* window);

} // namespace tamsel::ui
