// The window's labels: transparent, one line,
// bold 11 px; auto-sized to their text unless fixed; a disabled label is
// drawn embossed (highlight one pixel right and down, shadow in place).
#pragma once

#include <QLabel>

namespace ui {

class StdLabel : public QLabel {
    Q_OBJECT
public:
    StdLabel(const QString& objectName, QWidget* parent, const QRect& designRect, const QString& text,
             bool autoSize = true, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);

    // Replaces the text only when it differs (an equal text changes
    // nothing), re-sizes an auto-size label to the new text and emits
    // textChanged.
    void setTextIfChanged(const QString& text);
    bool autoSize() const { return autoSize_; }

signals:
    void textChanged(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fitToText();
    bool autoSize_;
};

}  // namespace ui
