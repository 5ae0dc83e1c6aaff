/*
 * Builds the palettes declared in the header. skinPalette starts from a default QPalette and fills
 * in the skin's colours. fieldPalette overwrites only the edit-field roles of the palette it is
 * given and leaves its other roles as they were.
 */
#include "ui/palette.h"

namespace ui {

QPalette skinPalette() {
    QPalette p;
    // Every role gets the same colour in all three groups, so an inactive window looks like an
    // active one; only the disabled greys below differ.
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
    // These must come after the loop: set before it, the loop would overwrite them with the normal
    // text colours.
    p.setColor(QPalette::Disabled, QPalette::WindowText, skin::kDisabledText);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, skin::kDisabledText);
    p.setColor(QPalette::Disabled, QPalette::Text, skin::kDisabledText);
    return p;
}

// The palette is taken by value and the changed copy is returned, so the caller's own palette is
// left unchanged.
QPalette fieldPalette(QPalette p) {
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Base, plain::kFieldBase);
        p.setColor(group, QPalette::Text, plain::kFieldText);
        p.setColor(group, QPalette::Highlight, plain::kFieldSelection);
        p.setColor(group, QPalette::HighlightedText, plain::kFieldSelectedText);
    }
    // A disabled field greys its base as well as its text, replacing the white the loop gave Base.
    p.setColor(QPalette::Disabled, QPalette::Text, plain::kFieldDisabledText);
    p.setColor(QPalette::Disabled, QPalette::Base, plain::kFieldDisabledBase);
    return p;
}

}  // namespace ui
