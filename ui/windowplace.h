// Where the program's windows open: a second copy of the program shifts its
// windows off the first's, and the details window goes beside the main
// window. Pure geometry, in the screen's logical pixels, on the windows'
// frames as the window system has them.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace ui {

// How far the windows of the copy of the program that runs as `instance`
// (0 for the first, 1 for a second started beside it, ...) stand off the
// first copy's: 32 px right and down for each, so that every copy's caption
// stays in sight.
QPoint instanceOffset(int instance);

// Where a window of `size` goes beside the window `main` on a screen whose
// free area is `room`, without covering `keepClear` (the part of the main
// window the user reads while the other window is open) where that can be
// helped.
struct BesidePlacement {
    enum class Side { Right, Left, Below };
    QPoint topLeft;
    Side side;
    bool overMain;  // the screen has no room beside the main window
};

// Right of the main window when the screen has room there, else left of
// it, else below it, at `gap` pixels from it and aligned with its top (or
// its left edge); each slid into the screen along the main window's side.
// Where none of them fits, the one that covers `keepClear` least, and then
// the main window least, slid into the screen. `instance` keeps a second
// copy's window off the first's where the screen's edge holds both.
BesidePlacement placeBeside(const QRect& room, const QRect& main, const QRect& keepClear, const QSize& size,
                            int instance = 0, int gap = 8);

}  // namespace ui
