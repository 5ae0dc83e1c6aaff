/*
 * Keeps the given image and builds from it a pixmap in which every pixel of the bottom-left
 * pixel's colour is fully transparent. pictureRect centres that pixmap in the box, and paintEvent
 * draws it there.
 */
#include "ui/imagebox.h"

#include <QPainter>

namespace ui {

ImageBox::ImageBox(const QString& objectName, QWidget* parent, const QRect& designRect) : QWidget(parent) {
    setObjectName(objectName);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(designRect);
}

void ImageBox::setPicture(const QImage& picture) {
    picture_ = picture;
    // Cleared first, so that a null picture leaves nothing to draw.
    pixmap_ = QPixmap();
    if (!picture_.isNull()) {
        // Transparent drawing: every pixel of the bottom-left pixel's colour
        // is left out.
        QImage drawn = picture_.convertToFormat(QImage::Format_ARGB32);
        const QRgb transparent = drawn.pixel(0, drawn.height() - 1);
        for (int y = 0; y < drawn.height(); ++y) {
            // Format_ARGB32 holds one 32-bit QRgb per pixel, so each scan line can be read as a
            // QRgb array.
            auto* line = reinterpret_cast<QRgb*>(drawn.scanLine(y));
            for (int x = 0; x < drawn.width(); ++x)
                if (line[x] == transparent) line[x] = qRgba(0, 0, 0, 0);
        }
        pixmap_ = QPixmap::fromImage(drawn);
    }
    update();
}

QRect ImageBox::pictureRect() const {
    if (pixmap_.isNull()) return {};
    const QSize size = pixmap_.size();
    // Integer halves: a 40 px picture in a 101 px box starts at x 30; a larger picture gets a
    // negative offset and is clipped on both sides.
    return {QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size};
}

void ImageBox::paintEvent(QPaintEvent*) {
    if (pixmap_.isNull()) return;
    QPainter painter(this);
    painter.drawPixmap(pictureRect().topLeft(), pixmap_);
}

}  // namespace ui
