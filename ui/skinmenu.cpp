#include "ui/skinmenu.h"

#include "ui/fonts.h"
#include "ui/palette.h"
#include "ui/skintexts.h"

#include <QMenu>

namespace ui {

void applyMenuSkin(QMenu* menu) {
    menu->setFont(skinFont());
    menu->setStyleSheet(QStringLiteral("QMenu { background-color: %1; border: 1px solid %2; padding: 2px; }"
                                       "QMenu::item { color: %3; background-color: transparent;"
                                       " padding: 3px 22px 3px 22px; }"
                                       "QMenu::item:selected { background-color: %4; color: %5; }"
                                       "QMenu::item:disabled { color: %6; }"
                                       "QMenu::separator { height: 1px; background-color: %7; margin: 3px 4px; }")
                            .arg(skin::kFace.name(), skin::kDark.name(), skin::kFaceText.name(),
                                 skin::kHighlight.name(), skin::kHighlightText.name(), skin::kDisabledText.name(),
                                 skin::kButtonShadow.name()));
}

QAction* addMenuItem(QMenu* menu, const char* key) {
    const QString name = QString::fromLatin1(key);
    QAction* action = menu->addAction(skinText(name));
    action->setObjectName(name);
    return action;
}

}  // namespace ui
