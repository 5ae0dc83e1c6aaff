// The fonts of the window, mapped to faces found on Linux.
//
// MS Sans Serif, Tahoma and Arial are not on Debian; Liberation Sans
// (fonts-liberation2) has Arial's metrics and is narrow enough in bold at
// 11 px for the labels at x 72 to end before the fields at x 207.
#pragma once

#include <QFont>

namespace ui {

// Labels: character height 11 px (8 pt at 96 dpi), bold.
QFont labelFont();
// Edit fields: Arial, cell height 14 px, regular.
QFont editFont();
// Skin texts (radio boxes, combo box, its list, group captions, menus):
// Arial, cell height 14 px.
QFont skinFont();
// Caption of the frame: Arial, cell height 16 px, bold.
QFont captionFont();

// The largest pixel size of `family` whose line height (ascent + descent)
// stays within `cellHeight` pixels: a Windows font of "cell height N".
QFont fontForCellHeight(const QString& family, int cellHeight, bool bold);

}  // namespace ui
