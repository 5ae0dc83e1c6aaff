// A resistor drawn as it looks on the bench: its leads, a beige body and
// the colour bands of its code, the figures and the multiplier from the
// left, the tolerance band apart at the right.
#pragma once

#include "core/colourcode.h"

#include <QWidget>

#include <vector>

namespace details {

class ResistorPicture : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 150, kHeight = 56;

    explicit ResistorPicture(QWidget* parent);

    // The bands to paint; none draws the body alone, greyed.
    void setBands(std::span<const core::BandColour> bands);
    const std::vector<core::BandColour>& bands() const { return bands_; }
    // Where band `index` is painted, in the widget's coordinates.
    QRect bandRect(std::size_t index) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF bodyRect() const;

    std::vector<core::BandColour> bands_;
};

}  // namespace details
