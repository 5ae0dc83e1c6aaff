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

#include <QByteArray>
#include <QFont>
#include <QList>

namespace ui {

// The family of the embedded faces; every font of the window uses it.
inline constexpr char kSansFamily[] = "Ledcalc Sans";

// The embedded faces' bytes, Regular then Bold, read in place from the
// program file (empty where a face is missing).
QList<QByteArray> embeddedFaces();

// Call before the application object exists. Where Qt draws text through
// fontconfig (Linux and other Unix systems, not Windows), makes a font setup
// of the program's own the current one: no font and no rule file of the
// machine, only the rendering rules of the embedded faces, which
// registerFonts() then adds. Every text of the program, the tool tips and
// the details window included, is drawn with those faces, and start-up
// skips reading the machine's font list and rules. Does nothing and gives
// false where the setup of the machine stays: when FONTCONFIG_FILE or
// FONTCONFIG_PATH names a setup for this run, or when `faces` (by default
// the embedded ones) are not all readable faces of the program's family,
// so that the window then falls back to the machine's fonts.
bool useOwnFontSetup();
bool useOwnFontSetup(const QList<QByteArray>& faces);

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
