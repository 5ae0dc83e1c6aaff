// The skin components of the window: the colour scheme of
// "Energy_Yellow.skn" and the English texts of the skinned parts (caption
// buttons, system menu, the edit fields' context menu).
//
// The skin is drawn by the program itself; the stored skin's container
// format is not read. These objects carry what the drawing needs.
#pragma once

#include <QColor>
#include <QObject>
#include <QPalette>
#include <QString>

class QAction;
class QMenu;

namespace ui {

// Colours of the Energy_Yellow skin.
namespace skin {
inline const QColor kBorder{254, 203, 26};        // frame yellow
inline const QColor kBorderLight{255, 226, 120};  // frame highlight edge
inline const QColor kBorderDark{196, 148, 8};     // frame shadow edge
inline const QColor kDark{40, 40, 40};            // caption plate, strips, buttons
inline const QColor kDarker{16, 16, 16};
inline const QColor kFace{192, 192, 192};
inline const QColor kFaceText{0, 0, 0};
inline const QColor kWindow{255, 255, 255};
inline const QColor kWindowText{0, 0, 0};
inline const QColor kHighlight{255, 212, 37};
inline const QColor kHighlightText{0, 0, 0};
inline const QColor kButtonHighlight{215, 215, 215};
inline const QColor kButtonShadow{135, 135, 135};
inline const QColor kDisabledText{128, 128, 128};
inline const QColor kCaptionActive{255, 255, 255};
inline const QColor kCaptionInactive{128, 128, 128};
}  // namespace skin

// Gives a menu the skin's menu look: items in the skin font, black, the
// item under the mouse on the skin's yellow, disabled items grey 128.
void applyMenuSkin(QMenu* menu);
// Adds the item of text key `key` (SkinData::defaultText) to `menu`; the
// item is named after its key, so that it can be found whatever its text.
QAction* addMenuItem(QMenu* menu, const char* key);

// `bsCompressedStoredSkin1`: the stored skin "Energy_Yellow.skn", whose
// colours are those of `skin::` above.
class StoredSkin : public QObject {
    Q_OBJECT
public:
    explicit StoredSkin(QObject* parent);
};

// `bsSkinData1`: the skin in use; gives the palette of the skinned parts.
class SkinData : public QObject {
    Q_OBJECT
public:
    explicit SkinData(QObject* parent);
    // Face, window, highlight and button colours of the skin.
    QPalette palette() const;
    // The English text of one of the skinned parts, by key: the caption
    // buttons' names (MENUBUTTON_HINT, ...), the system menu's items
    // (MI_MINCAPTION, MI_CLOSECAPTION) and the edit fields' context menu
    // (EDIT_UNDO, ...); empty for an unknown key.
    static QString defaultText(const QString& key);
};

// `bsResourceStrData1`: the window's text-table component. It holds no
// texts; the skinned parts take theirs from SkinData::defaultText.
class ResourceStrData : public QObject {
    Q_OBJECT
public:
    explicit ResourceStrData(QObject* parent);
};

}  // namespace ui
