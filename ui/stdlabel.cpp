#include "ui/stdlabel.h"

#include "ui/fonts.h"
#include "ui/palette.h"

#include <QAccessible>
#include <QPainter>

namespace ui {

StdLabel::StdLabel(const QString& objectName, QWidget* parent, const QRect& designRect, const QString& text,
                   bool autoSize, Qt::Alignment alignment)
    : QLabel(parent), autoSize_(autoSize) {
    setObjectName(objectName);
    setFont(labelFont());
    setAlignment(alignment);
    setWordWrap(false);
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(designRect);
    setText(text);
    if (autoSize_) fitToText();
}

void StdLabel::setTextIfChanged(const QString& newText) {
    if (text() == newText) return;
    const QString oldText = text();
    setText(newText);
    if (autoSize_) fitToText();
    // A screen reader hears the new text where it listens for text changes
    // (the warning line changes while the focus stays in a field).
    QAccessibleTextUpdateEvent changed(this, 0, oldText, newText);
    QAccessible::updateAccessibility(&changed);
    emit textChanged(newText);
}

// The size QLabel's own hint gives a plain one-line text without margin,
// indent or frame: the text's bounding box, laid out with the label's
// alignment (centring left out, as QLabel does) and tabs expanded. Worked
// out here in one layout of the text, where adjustSize() lays it out three
// times over; the layout test compares the result with the label's hint.
void StdLabel::fitToText() {
    const int flags = int((alignment() & ~(Qt::AlignVCenter | Qt::AlignHCenter)) | Qt::TextExpandTabs);
    resize(fontMetrics().boundingRect(QRect(0, 0, 2000, 2000), flags, text()).size());
}

void StdLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    const QRect box = contentsRect();
    const int flags = int(alignment()) | Qt::TextSingleLine;
    if (isEnabled()) {
        painter.setPen(palette().color(QPalette::Active, QPalette::WindowText));
        painter.drawText(box, flags, text());
        return;
    }
    // Windows' disabled text: highlight offset by one pixel, shadow on top.
    painter.setPen(plain::kButtonHighlight);
    painter.drawText(box.translated(1, 1), flags, text());
    painter.setPen(plain::kButtonShadow);
    painter.drawText(box, flags, text());
}

}  // namespace ui
