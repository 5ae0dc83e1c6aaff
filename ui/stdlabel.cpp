#include "ui/stdlabel.h"

#include "ui/fonts.h"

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
    if (autoSize_) adjustSize();
}

void StdLabel::setTextIfChanged(const QString& newText) {
    if (text() == newText) return;
    setText(newText);
    if (autoSize_) adjustSize();
    emit textChanged(newText);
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
    painter.setPen(QColor(255, 255, 255));
    painter.drawText(box.translated(1, 1), flags, text());
    painter.setPen(QColor(160, 160, 160));
    painter.drawText(box, flags, text());
}

}  // namespace ui
