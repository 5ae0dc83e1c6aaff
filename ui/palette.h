// The window's colours, all in one place: the skin's scheme, which the
// frame and every skinned control are drawn in, and the plain colours of
// the parts the skin leaves alone (the edit fields, the labels).
#pragma once

#include <QColor>
#include <QPalette>

namespace ui {

// The skin's scheme: a yellow frame around dark plates and grey faces.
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
inline const QColor kCaptionShadow{0, 0, 0};     // the caption's text, one pixel down and right
inline const QColor kCaptionButton{52, 52, 52};  // the caption buttons' ball
inline const QColor kCaptionButtonHot{105, 105, 105};
inline const QColor kCaptionButtonPressed{8, 8, 8};
inline const QColor kListSelectedText{255, 255, 255};  // the LED type list's item on kDark
}  // namespace skin

// The parts the skin does not draw: the edit fields and the labels, in the
// system's classic colours, and the red of the result group's labels.
namespace plain {
inline const QColor kFieldBase{255, 255, 255};
inline const QColor kFieldText{0, 0, 0};
inline const QColor kFieldSelection{0, 120, 215};
inline const QColor kFieldSelectedText{255, 255, 255};
inline const QColor kFieldDisabledBase{240, 240, 240};
inline const QColor kFieldDisabledText{109, 109, 109};
inline const QColor kButtonFace{240, 240, 240};       // a field's inner frame line
inline const QColor kButtonShadow{160, 160, 160};     // a field's outer frame line; disabled label text
inline const QColor kButtonHighlight{255, 255, 255};  // the emboss under disabled label text
inline const QColor kResultLabelText{255, 0, 0};
}  // namespace plain

// Face, window, highlight and button colours of the skin, for the client
// area and the skinned controls.
QPalette skinPalette();

// `base` with the edit fields' colours: white, black text, the system's
// blue selection; greyed when disabled.
QPalette fieldPalette(QPalette base);

}  // namespace ui
