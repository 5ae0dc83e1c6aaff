#include "ui/windowplace.h"

#include <algorithm>
#include <array>

namespace ui {

QPoint instanceOffset(int instance) {
    constexpr int kStep = 32;
    return {instance * kStep, instance * kStep};
}

namespace {

// The area a rectangle covers of another.
qint64 coveredArea(const QRect& a, const QRect& b) {
    const QRect both = a.intersected(b);
    return both.isEmpty() ? 0 : qint64(both.width()) * both.height();
}

// `start` moved so that a window of `size` lies within `room` where it can
// (against its top-left corner when the window is larger than the room).
QPoint slidInto(QPoint start, const QSize& size, const QRect& room) {
    const int x = std::max(room.left(), std::min(start.x(), room.right() + 1 - size.width()));
    const int y = std::max(room.top(), std::min(start.y(), room.bottom() + 1 - size.height()));
    return {x, y};
}

}  // namespace

BesidePlacement placeBeside(const QRect& room, const QRect& main, const QRect& keepClear, const QSize& size,
                            int instance, int gap) {
    using Side = BesidePlacement::Side;
    // A later copy keeps its offset from the screen's top and left edges,
    // so that its window does not land on the first copy's at an edge.
    const QPoint offset = instanceOffset(instance);
    const QRect area = room.adjusted(std::min(offset.x(), std::max(0, room.width() - size.width())),
                                     std::min(offset.y(), std::max(0, room.height() - size.height())), 0, 0);
    struct Candidate {
        Side side;
        QPoint topLeft;
    };
    const std::array<Candidate, 3> candidates{{
        {Side::Right, slidInto({main.right() + 1 + gap, main.top()}, size, area)},
        {Side::Left, slidInto({main.left() - gap - size.width(), main.top()}, size, area)},
        {Side::Below, slidInto({main.left(), main.bottom() + 1 + gap}, size, area)},
    }};
    for (const Candidate& c : candidates)
        if (!QRect(c.topLeft, size).intersects(main)) return {c.topLeft, c.side, false};
    const auto cost = [&](const Candidate& c) {
        const QRect placed(c.topLeft, size);
        return std::pair(coveredArea(placed, keepClear), coveredArea(placed, main));
    };
    const Candidate& best =
        *std::min_element(candidates.begin(), candidates.end(),
                          [&](const Candidate& a, const Candidate& b) { return cost(a) < cost(b); });
    return {best.topLeft, best.side, true};
}

}  // namespace ui
