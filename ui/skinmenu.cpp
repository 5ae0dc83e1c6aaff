/*
 * Builds the skinned menus: a style sheet in the skin's colours, set on a menu's first opening,
 * and items named after their text keys; Turkish edit items keep the key as their name but take
 * their text and shortcuts from a fixed table.
 */
#include "ui/skinmenu.h"

#include "ui/fonts.h"
#include "ui/palette.h"
#include "ui/skintexts.h"

#include <QKeySequence>
#include <QMenu>

namespace ui {

namespace {

// Fills the seven placeholders %1 to %7 in order with the palette colours' names, as #rrggbb
// strings.
QString menuStyleSheet() {
    return QStringLiteral(
               "QMenu { background-color: %1; border: 1px solid %2; padding: 2px; }"
               "QMenu::item { color: %3; background-color: transparent;"
               " padding: 3px 22px 3px 22px; }"
               "QMenu::item:selected { background-color: %4; color: %5; }"
               "QMenu::item:disabled { color: %6; }"
               "QMenu::separator { height: 1px; background-color: %7; margin: 3px 4px; }")
        .arg(skin::kFace.name(), skin::kDark.name(), skin::kFaceText.name(), skin::kHighlight.name(),
             skin::kHighlightText.name(), skin::kDisabledText.name(), skin::kButtonShadow.name());
}

// The Turkish items: their texts and the platform's shortcut for each.
struct TurkishItem {
    const char* key;
    QString text;
    QKeySequence::StandardKey shortcut;
};

// Looks a key up by a linear scan over the seven entries; an unknown key gets the first entry,
// Geri Al with the Undo shortcut.
const TurkishItem& turkishItem(const char* key) {
    static const TurkishItem items[] = {
        {"EDIT_UNDO", QStringLiteral("Geri Al"), QKeySequence::Undo},
        {"EDIT_REDO", QStringLiteral("Yinele"), QKeySequence::Redo},
        {"EDIT_CUT", QStringLiteral("Kes"), QKeySequence::Cut},
        {"EDIT_COPY", QStringLiteral("Kopyala"), QKeySequence::Copy},
        {"EDIT_PASTE", QStringLiteral("Yapıştır"), QKeySequence::Paste},
        {"EDIT_DELETE", QStringLiteral("Sil"), QKeySequence::Delete},
        {"EDIT_SELECTALL", QStringLiteral("Tümünü Seç"), QKeySequence::SelectAll},
    };
    for (const TurkishItem& item : items)
        if (qstrcmp(item.key, key) == 0) return item;
    return items[0];
}

}  // namespace

// The style sheet costs half a MiB and a millisecond when it is set: the
// system menu, made with the window, takes it when it is first opened,
// before its items are laid out.
void applyMenuSkin(QMenu* menu) {
    menu->setFont(textFont());
    // The single-shot connection drops itself after the first aboutToShow, so the sheet is built
    // and set only once per menu.
    QObject::connect(
        menu, &QMenu::aboutToShow, menu, [menu] { menu->setStyleSheet(menuStyleSheet()); }, Qt::SingleShotConnection);
}

QAction* addMenuItem(QMenu* menu, const char* key) {
    const QString name = QString::fromLatin1(key);
    QAction* action = menu->addAction(skinText(name));
    action->setObjectName(name);
    return action;
}

// The key sets the object name through addMenuItem; the text and shortcuts then come from the
// Turkish table, and the widget-only context keeps the keys from acting as window-wide shortcuts.
QAction* addTurkishMenuItem(QMenu* menu, const char* key) {
    QAction* action = addMenuItem(menu, key);
    const TurkishItem& item = turkishItem(key);
    action->setText(item.text);
    action->setShortcuts(item.shortcut);
    action->setShortcutContext(Qt::WidgetShortcut);
    action->setShortcutVisibleInContextMenu(true);
    return action;
}

}  // namespace ui
