// The fonts of the window, mapped to faces found on Linux.
//
// MS Sans Serif, Tahoma and Arial are not on Debian; Liberation Sans has
// Arial's metrics and is narrow enough in bold at 11 px for the labels at
// x 72 to end before the fields at x 207. Its Regular and Bold faces are
// compiled into the program, so the layout does not depend on the fonts a
// machine has installed.
#pragma once

#include <QFont>

namespace ui {

// The family every font of the window uses.
inline constexpr char kSansFamily[] = "Liberation Sans";

// Registers the embedded faces with the application's font database (once;
// later calls do nothing). Needs the application object. The font functions
// below call it themselves, so the faces are in place before the first
// control takes its font. False when a face could not be loaded: the window
// then falls back to whatever the machine offers.
bool registerFonts();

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
