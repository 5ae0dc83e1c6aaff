#include "ui/skingroupbox.h"

#include "ui/fonts.h"
#include "ui/palette.h"

#include <QPainter>
#include <QPainterPath>

namespace ui {

SkinGroupBox::SkinGroupBox(const QString& objectName, QWidget* parent, const QRect& designRect, const QString& caption)
    : QGroupBox(caption, parent) {
    setObjectName(objectName);
    setFont(textFont());
    setFocusPolicy(Qt::NoFocus);
    setFlat(true);
    setGeometry(designRect);
}

void SkinGroupBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);

    // Frame: dark outer line, light inner line, as the skin's bevel.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(skin::kButtonShadow, 1));
    painter.drawRoundedRect(box, 3, 3);
    painter.setPen(QPen(skin::kButtonHighlight, 1));
    painter.drawRoundedRect(box.adjusted(1, 1, -1, -1), 2, 2);

    // Caption strip: dark, rounded at the top, with a yellow edge below.
    QPainterPath strip;
    const QRectF stripBox(0, 0, width(), kCaptionHeight);
    strip.addRoundedRect(stripBox, 3, 3);
    strip.addRect(QRectF(0, kCaptionHeight / 2.0, width(), kCaptionHeight / 2.0));
    // The two pieces overlap in the lower half: with the odd-even rule the
    // overlap would be a hole and the strip only half dark.
    strip.setFillRule(Qt::WindingFill);
    painter.setPen(Qt::NoPen);
    painter.setBrush(skin::kDark);
    painter.drawPath(strip.simplified());
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(isEnabled() ? skin::kBorder : skin::kButtonShadow);
    painter.drawLine(1, kCaptionHeight - 1, width() - 2, kCaptionHeight - 1);

    painter.setFont(font());
    painter.setPen(isEnabled() ? skin::kCaptionActive : skin::kDisabledText);
    painter.drawText(QRect(0, 0, width(), kCaptionHeight - 1), Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip,
                     title());
}

}  // namespace ui
