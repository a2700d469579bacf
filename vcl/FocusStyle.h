// SPDX-License-Identifier: MIT
#pragma once

// How every control shows the focus, the message boxes' buttons included:
// by a solid frame in black or white, whichever stands out more from the
// colours on both its sides, two pixels wide along the edge of a button or
// an edit box, one pixel inside the grid's current cell. It is drawn whenever
// the control has the focus, however the focus came there: by Tab, by a
// click, or given back when its window became active again. (Qt's styles
// draw a faint mark, and on buttons only after a Tab in that window.) A
// button under the pointer keeps its caption legible too, which Qt 6.8's
// Windows 11 style alone does not in its dark colours.

// Once, after the toolkit's application exists; the style in use stays
// the same in all else.
void DrawFocusClearly();
