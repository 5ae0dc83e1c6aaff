// Image1: shows one picture centred and unscaled,
// transparently: the colour of the picture's bottom-left pixel is left out.
// Drawn the same when disabled.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace ui {

class ImageBox : public QWidget {
    Q_OBJECT
public:
    ImageBox(const QString& objectName, QWidget* parent, const QRect& designRect);

    // Takes the picture over, releasing the previous one; a null image
    // leaves the box empty.
    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }
    // Where the picture is drawn, in the box's coordinates.
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
    QPixmap pixmap_;
};

}  // namespace ui
