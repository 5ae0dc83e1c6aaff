// The skinned menus: the frame's system menu and the edit fields' context
// menu.
#pragma once

class QAction;
class QMenu;

namespace ui {

// Gives a menu the skin's menu look: items in the skin font, black, the
// item under the mouse on the skin's yellow, disabled items grey 128.
void applyMenuSkin(QMenu* menu);

// Adds the item of text key `key` (skinText) to `menu`; the item is named
// after its key, so that it can be found whatever its text.
QAction* addMenuItem(QMenu* menu, const char* key);

// The same item in Turkish (Geri Al, Yinele, Kes, Kopyala, Yapıştır, Sil,
// Tümünü Seç for EDIT_UNDO … EDIT_SELECTALL), with the platform's shortcut
// shown beside its text; the widget the menu is for answers the keys.
QAction* addTurkishMenuItem(QMenu* menu, const char* key);

}  // namespace ui
