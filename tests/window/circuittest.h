// What the circuit tests ask of the drawing's texts: each inside the
// drawing, no two overlapping, and none of the strings' texts on the wire
// of another string (the wires run on through the values' rows and past
// the counts).
#pragma once

#include "details/circuitdrawing.h"

#include <QString>

namespace circuittest {

inline QString describe(const details::CircuitLabel& label) {
    return QStringLiteral("\"%1\" at %2,%3 %4×%5")
        .arg(label.text)
        .arg(label.box.x())
        .arg(label.box.y())
        .arg(label.box.width())
        .arg(label.box.height());
}

// The first fault of the layout's texts on a drawing of `size`, or an
// empty text.
inline QString firstClash(const details::CircuitLayout& layout, QSize size) {
    const auto& labels = layout.labels;
    const int columns = (layout.railEnd - layout.first) / std::max(layout.column, 1);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const details::CircuitLabel& label = labels[i];
        if (!QRect(QPoint(0, 0), size).contains(label.box)) return describe(label) + " sticks out";
        for (std::size_t j = i + 1; j < labels.size(); ++j)
            if (label.box.intersects(labels[j].box)) return describe(label) + " overlaps " + describe(labels[j]);
        if (label.column < 0) continue;
        for (int other = 0; other < columns; ++other) {
            const int x = layout.wireX(other);
            if (other != label.column && x >= label.box.left() && x <= label.box.right())
                return describe(label) + QStringLiteral(" stands on the wire of string %1").arg(other + 1);
        }
    }
    return {};
}

}  // namespace circuittest
