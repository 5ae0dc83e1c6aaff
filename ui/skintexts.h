// The English texts of the skinned parts.
#pragma once

#include <QString>

namespace ui {

// The text of one of the skinned parts, by key: the caption buttons' names
// (MENUBUTTON_HINT, ...), the system menu's items (MI_MINCAPTION,
// MI_CLOSECAPTION) and the edit fields' context menu (EDIT_UNDO, ...);
// empty for an unknown key.
QString skinText(const QString& key);

}  // namespace ui
