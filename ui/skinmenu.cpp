#include "ui/skinmenu.h"

#include "ui/fonts.h"
#include "ui/palette.h"
#include "ui/skintexts.h"

#include <QMenu>

namespace ui {

namespace {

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

}  // namespace

// The style sheet costs half a MiB and a millisecond when it is set: the
// system menu, made with the window, takes it when it is first opened,
// before its items are laid out.
void applyMenuSkin(QMenu* menu) {
    menu->setFont(textFont());
    QObject::connect(
        menu, &QMenu::aboutToShow, menu, [menu] { menu->setStyleSheet(menuStyleSheet()); }, Qt::SingleShotConnection);
}

QAction* addMenuItem(QMenu* menu, const char* key) {
    const QString name = QString::fromLatin1(key);
    QAction* action = menu->addAction(skinText(name));
    action->setObjectName(name);
    return action;
}

}  // namespace ui
