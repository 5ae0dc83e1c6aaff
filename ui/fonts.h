// The fonts of the window.
//
// The window's design names MS Sans Serif for the labels and Arial for the
// fields and the skin's texts; neither is on Linux. The program carries its
// own faces instead, Ledcalc Sans Regular and Bold: Liberation Sans cut down
// to the glyphs the program shows (made at build time, see
// tools/subset-fonts.py). Liberation Sans has Arial's metrics and is narrow
// enough in bold at 11 px for the labels at x 72 to end before the fields at
// x 207. Every widget asks for the faces by their own family name, so
// neither the fonts a machine has installed nor its font aliases change the
// layout.
#pragma once

#include <QFont>

namespace ui {

// The family of the embedded faces; every font of the window uses it.
inline constexpr char kSansFamily[] = "Ledcalc Sans";

// Registers the embedded faces with the application's font database (once;
// later calls do nothing). Needs the application object. The font functions
// below call it themselves, so the faces are in place before the first
// control takes its font. False when a face could not be loaded: the window
// then falls back to whatever the machine offers.
bool registerFonts();

// Labels: character height 11 px (8 pt at 96 dpi), bold.
QFont labelFont();
// Edit fields and the skin's texts (radio boxes, combo box and its list,
// group captions, menus): cell height 14 px, regular.
QFont textFont();
// Caption of the frame: cell height 16 px, bold.
QFont captionFont();

}  // namespace ui
