// The window's skin components. The program draws the skin itself, in the
// colours of ui/palette.h; these objects stand for the components of the
// window's design and give the skinned parts what they take from them.
#pragma once

#include "ui/palette.h"

#include <QObject>
#include <QPalette>

namespace ui {

// `bsCompressedStoredSkin1`: the skin the window is drawn in. The scheme
// itself is `skin::` in ui/palette.h.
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
    // skinPalette(): face, window, highlight and button colours.
    QPalette palette() const { return skinPalette(); }
};

// `bsResourceStrData1`: the window's text-table component. It holds no
// texts; the skinned parts take theirs from skinText (ui/skintexts.h).
class ResourceStrData : public QObject {
    Q_OBJECT
public:
    explicit ResourceStrData(QObject* parent);
};

}  // namespace ui
