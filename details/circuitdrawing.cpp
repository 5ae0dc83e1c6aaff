#include "details/circuitdrawing.h"

#include "core/figuretext.h"
#include "ui/coretext.h"
#include "ui/fonts.h"
#include "ui/skindata.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace details {

namespace {

// The drawing's grid, in pixels: the rails' labels on the left, one column
// a string, a slot a LED.
constexpr int kLeftMargin = 64;
constexpr int kRightMargin = 16;
constexpr int kRailInset = 22;  // top rail from the top, bottom rail from the bottom
constexpr int kWidestColumn = 60;
constexpr int kNoteWidth = 84;      // room for "ve 190 dizi daha"
constexpr int kResistorTop = 14;    // below the top rail
constexpr int kResistorWidth = 12;  // the IEC rectangle
constexpr int kResistorHeight = 32;
constexpr int kValueHeight = 16;      // the value's line under the resistor
constexpr int kShortestLedSlot = 28;  // a LED and its wires; taller when there is room
constexpr int kTallestLedSlot = 40;
constexpr int kLedHalfWidth = 8;
constexpr int kLedHeight = 13;

// The LED symbol with its anode at `top`: a triangle pointing down the
// string (the way the current flows), the bar of the cathode and two
// arrows of the light it gives.
void paintLed(QPainter& p, double x, double top) {
    const double bottom = top + kLedHeight;
    QPainterPath triangle;
    triangle.moveTo(x - kLedHalfWidth, top);
    triangle.lineTo(x + kLedHalfWidth, top);
    triangle.lineTo(x, bottom);
    triangle.closeSubpath();
    p.setBrush(ui::skin::kWindow);
    p.drawPath(triangle);
    p.drawLine(QPointF(x - kLedHalfWidth, bottom), QPointF(x + kLedHalfWidth, bottom));
    p.setBrush(ui::skin::kDark);
    for (const double dy : {1.0, 6.0}) {
        const QPointF from(x + 6, top + dy + 2), to(x + 12, top + dy - 4);
        p.drawLine(from, to);
        QPainterPath head;
        head.moveTo(to);
        head.lineTo(to + QPointF(-4, 1));
        head.lineTo(to + QPointF(-1, 4));
        head.closeSubpath();
        p.drawPath(head);
    }
}

}  // namespace

CircuitDrawing::CircuitDrawing(QWidget* parent) : QWidget(parent) {
    setFont(ui::textFont());
    setAccessibleName(QStringLiteral("Devre çizimi"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize CircuitDrawing::sizeHint() const { return {600, 300}; }

void CircuitDrawing::setPlan(const core::StringPlanOutcome& outcome, const QString& text) {
    strings_.clear();
    hidden_ = 0;
    supply_.clear();
    if (const auto* plan = std::get_if<core::StringPlan>(&outcome)) {
        supply_ = ui::fromCore(core::significantText(plan->circuit.supply, 4)) + QStringLiteral(" V");
        int total = 0;
        for (const core::StringGroup& group : plan->groups) {
            total += group.strings;
            const QString value = ui::fromCore(core::ohmsText(group.ohms, plan->series->digits));
            for (int i = 0; i < group.strings && int(strings_.size()) < kMostStringsDrawn; ++i)
                strings_.push_back({group.ledsPerString, value});
        }
        // With more strings than fit, the last two columns make room for
        // the note.
        if (total > kMostStringsDrawn) strings_.resize(kMostStringsDrawn - 2);
        hidden_ = total - int(strings_.size());
    }
    setAccessibleDescription(text);
    update();
}

void CircuitDrawing::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), ui::skin::kWindow);
    p.setPen(ui::skin::kButtonShadow);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    if (strings_.empty()) return;

    const int top = kRailInset, bottom = height() - kRailInset;
    const int noteWidth = hidden_ > 0 ? kNoteWidth : 0;
    const int columns = int(strings_.size());
    const int room = width() - kLeftMargin - kRightMargin - noteWidth;
    const int column = std::min(kWidestColumn, room / columns);
    // The strings in the middle of the room, the rails from the labels on.
    const int first = kLeftMargin + (room - column * columns) / 2;
    const int railStart = 8, railEnd = first + column * columns;
    const QPen wire(ui::skin::kDark, 1), rail(ui::skin::kDark, 2);
    const QFontMetrics metrics(font());

    // The rails, with the supply at the + rail.
    p.setPen(rail);
    p.drawLine(railStart, top, railEnd, top);
    p.drawLine(railStart, bottom, railEnd, bottom);
    if (hidden_ > 0) {
        QPen dashed = rail;
        dashed.setStyle(Qt::DashLine);
        p.setPen(dashed);
        p.drawLine(railEnd, top, railEnd + noteWidth - 8, top);
        p.drawLine(railEnd, bottom, railEnd + noteWidth - 8, bottom);
        p.setPen(ui::skin::kWindowText);
        p.drawText(QRect(railEnd, top + 8, noteWidth - 4, bottom - top - 16), Qt::AlignCenter | Qt::TextWordWrap,
                   QStringLiteral("ve %1 dizi daha").arg(hidden_));
    }
    p.setPen(ui::skin::kWindowText);
    QFont bold = font();
    bold.setBold(true);
    p.setFont(bold);
    const QFontMetrics boldMetrics(bold);
    const QRect label(railStart, 0, kLeftMargin - railStart, boldMetrics.height());
    p.drawText(label.translated(0, top - boldMetrics.height() - 1), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("+ ") + supply_);
    p.drawText(label.translated(0, bottom + 1), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("− 0 V"));
    p.setFont(font());

    p.setRenderHint(QPainter::Antialiasing);
    const int ledTop = top + kResistorTop + kResistorHeight + kValueHeight + 4;
    int longest = 0;
    for (const DrawnString& string : strings_) longest = std::max(longest, string.leds);
    const int ledSlot = std::clamp((bottom - 6 - ledTop) / std::max(longest, 1), kShortestLedSlot, kTallestLedSlot);
    const int ledRoom = std::max(2, (bottom - 6 - ledTop) / ledSlot);
    for (int i = 0; i < columns; ++i) {
        const DrawnString& string = strings_[std::size_t(i)];
        const int x = first + column * i + column / 2;
        p.setPen(wire);
        p.setBrush(ui::skin::kDark);
        p.drawEllipse(QPointF(x, top), 2.5, 2.5);
        p.drawEllipse(QPointF(x, bottom), 2.5, 2.5);

        // The resistor, filled in the skin's yellow, its value below it.
        const QRect resistor(x - kResistorWidth / 2, top + kResistorTop, kResistorWidth, kResistorHeight);
        p.drawLine(x, top, x, resistor.top());
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(resistor, ui::skin::kHighlight);
        p.setBrush(Qt::NoBrush);
        p.drawRect(resistor);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(ui::skin::kWindowText);
        p.drawText(QRect(x - column / 2, resistor.bottom() + 2, column, kValueHeight), Qt::AlignCenter,
                   string.resistor);
        p.setPen(wire);
        p.drawLine(x, resistor.bottom() + 1, x, resistor.bottom() + 3);
        p.drawLine(x, resistor.bottom() + kValueHeight + 1, x, ledTop);

        // The LEDs; a string longer than the room shows its first LEDs,
        // a gap with the count, and its last LED.
        const bool shortened = string.leds > ledRoom;
        const int drawn = shortened ? ledRoom - 1 : string.leds;
        int y = ledTop;
        for (int led = 0; led < drawn; ++led) {
            if (shortened && led == drawn - 1) {
                QPen dotted = wire;
                dotted.setStyle(Qt::DotLine);
                p.setPen(dotted);
                p.drawLine(x, y, x, y + ledSlot);
                p.setPen(ui::skin::kWindowText);
                const QString count = QStringLiteral("×") + QString::number(string.leds);
                const QRect box(x - column / 2 + 1, y + (ledSlot - metrics.height()) / 2, column - 2, metrics.height());
                p.fillRect(QRect(x - metrics.horizontalAdvance(count) / 2 - 1, box.top(),
                                 metrics.horizontalAdvance(count) + 2, box.height()),
                           ui::skin::kWindow);
                p.drawText(box, Qt::AlignCenter, count);
                p.setPen(wire);
                y += ledSlot;
            }
            const int ledY = y + (ledSlot - kLedHeight) / 2;
            p.drawLine(x, y, x, ledY);
            paintLed(p, x, ledY);
            p.drawLine(x, ledY + kLedHeight, x, y + ledSlot);
            y += ledSlot;
        }
        p.drawLine(x, y, x, bottom);
    }
}

}  // namespace details
