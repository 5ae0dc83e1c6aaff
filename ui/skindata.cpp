/*
 * Supplies the skin's menus and texts. Popup menus get a style sheet built from the skin colours,
 * set on their first show. Menu items take both their text and object name from one key, looked up
 * in a fixed table of default texts. The skin objects' palette is built here too.
 */
#include "ui/skindata.h"

#include "ui/fonts.h"

#include <QHash>
#include <QMenu>

namespace ui {

namespace {
// QString::arg with seven strings fills %1 to %7 in one pass, each colour written as #rrggbb by
// QColor::name. Selected items take the skin's highlight, disabled ones the grey text, separators
// the button shadow.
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
    // The font takes effect at once; only the style sheet waits for the first show.
    menu->setFont(textFont());
    // With SingleShotConnection the connection is dropped after its first emission, so the sheet
    // is built and set on the first aboutToShow only and later openings keep it. With the menu as
    // context object, the connection also goes if the menu is destroyed first.
    QObject::connect(
        menu, &QMenu::aboutToShow, menu, [menu] { menu->setStyleSheet(menuStyleSheet()); }, Qt::SingleShotConnection);
}

// The key must be Latin-1. It names the action and selects its text; the menu owns the new action.
QAction* addMenuItem(QMenu* menu, const char* key) {
    const QString name = QString::fromLatin1(key);
    // A key the table lacks gives an item with empty text, though the key still becomes its object
    // name.
    QAction* action = menu->addAction(SkinData::defaultText(name));
    action->setObjectName(name);
    return action;
}

// The parent owns each of these stateless components and deletes it along with itself.
StoredSkin::StoredSkin(QObject* parent) : QObject(parent) {}

SkinData::SkinData(QObject* parent) : QObject(parent) {}

QPalette SkinData::palette() const {
    QPalette p;
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Window, skin::kFace);
        p.setColor(group, QPalette::Button, skin::kFace);
        p.setColor(group, QPalette::WindowText, skin::kFaceText);
        p.setColor(group, QPalette::ButtonText, skin::kFaceText);
        p.setColor(group, QPalette::Base, skin::kWindow);
        p.setColor(group, QPalette::Text, skin::kWindowText);
        p.setColor(group, QPalette::Highlight, skin::kHighlight);
        p.setColor(group, QPalette::HighlightedText, skin::kHighlightText);
        p.setColor(group, QPalette::Light, skin::kButtonHighlight);
        p.setColor(group, QPalette::Midlight, skin::kButtonHighlight);
        p.setColor(group, QPalette::Mid, skin::kButtonShadow);
        p.setColor(group, QPalette::Dark, skin::kButtonShadow);
        p.setColor(group, QPalette::Shadow, skin::kDarker);
    }
    // Set after the loop, which would otherwise overwrite these disabled greys with the normal
    // colours.
    p.setColor(QPalette::Disabled, QPalette::WindowText, skin::kDisabledText);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, skin::kDisabledText);
    p.setColor(QPalette::Disabled, QPalette::Text, skin::kDisabledText);
    return p;
}

QString SkinData::defaultText(const QString& key) {
    // Built once, on the first call. The '&' in a menu text marks the letter that selects the
    // item, as the n in Mi&nimize.
    static const QHash<QString, QString> texts = {
        {QStringLiteral("MI_MINCAPTION"), QStringLiteral("Mi&nimize")},
        {QStringLiteral("MI_CLOSECAPTION"), QStringLiteral("&Close")},
        {QStringLiteral("MINBUTTON_HINT"), QStringLiteral("Minimize")},
        {QStringLiteral("CLOSEBUTTON_HINT"), QStringLiteral("Close")},
        {QStringLiteral("MENUBUTTON_HINT"), QStringLiteral("System menu")},
        {QStringLiteral("EDIT_UNDO"), QStringLiteral("Undo")},
        {QStringLiteral("EDIT_CUT"), QStringLiteral("Cut")},
        {QStringLiteral("EDIT_COPY"), QStringLiteral("Copy")},
        {QStringLiteral("EDIT_PASTE"), QStringLiteral("Paste")},
        {QStringLiteral("EDIT_DELETE"), QStringLiteral("Delete")},
        {QStringLiteral("EDIT_SELECTALL"), QStringLiteral("Select All")},
    };
    // A missing key yields an empty QString; keys match exactly, case included.
    return texts.value(key);
}

ResourceStrData::ResourceStrData(QObject* parent) : QObject(parent) {}

}  // namespace ui
