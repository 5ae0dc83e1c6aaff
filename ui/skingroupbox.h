// The skinned group box: a frame with a dark
// caption strip and the caption in white, centred; the inside shows the
// window's background. Never takes the focus.
#pragma once

#include <QGroupBox>

namespace ui {

class SkinGroupBox : public QGroupBox {
    Q_OBJECT
public:
    static constexpr int kCaptionHeight = 22;

    SkinGroupBox(const QString& objectName, QWidget* parent, const QRect& designRect, const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace ui
