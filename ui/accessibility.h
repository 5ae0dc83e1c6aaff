// What assistive technology (screen readers) learns of the window's own
// widgets beyond what Qt tells by itself.
#pragma once

#include <QString>

class QTabBar;

namespace ui {

// A field's accessible name from its label's text: without the mnemonic's
// "&", the padding blanks and the colon ("Ledin Akım Şiddeti      :" ->
// "Ledin Akım Şiddeti", "&Besleme toleransı :" -> "Besleme toleransı").
QString accessibleNameOf(QString labelText);

// Installs, once, the accessible interfaces of the skinned combo box (named
// after its label, the shown item as its value), of the preview picture (a
// graphic) and of the labels (their text offered as text, so that a change
// of it can be announced). Call before the first of these widgets exists:
// Qt keeps the interface it made first.
void installAccessibility();

// Names the scroll buttons of `bar` for screen readers in the window's
// language ("Sola kaydır", "Sağa kaydır"): Qt names them in English.
void nameScrollButtons(QTabBar* bar);

}  // namespace ui
