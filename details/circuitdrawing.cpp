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
        supply_ = ui::fromCore(plan->supplyText);
        int total = 0;
        for (const core::StringGroup& group : plan->groups) {
            total += group.strings;
            const QString value = ui::fromCore(group.ohmsText);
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

// Where one painting puts things: the rails, the strings' columns and the
// LEDs' slots, from the widget's size and the strings drawn.
struct CircuitDrawing::Layout {
    int top, bottom;         // the + and the − rail
    int railStart, railEnd;  // the rails' solid part; the dashed one goes on into the note
    int noteWidth;           // room for the note of the strings left out, or 0
    int first, column;       // the first column's left edge and the columns' width
    int ledTop;              // where a string's first LED slot starts
    int ledSlot, ledRoom;    // a slot's height and how many slots fit
};

CircuitDrawing::Layout CircuitDrawing::layout() const {
    Layout l{};
    l.top = kRailInset;
    l.bottom = height() - kRailInset;
    l.noteWidth = hidden_ > 0 ? kNoteWidth : 0;
    const int columns = int(strings_.size());
    const int room = width() - kLeftMargin - kRightMargin - l.noteWidth;
    l.column = std::min(kWidestColumn, room / columns);
    // The strings in the middle of the room, the rails from the labels on.
    l.first = kLeftMargin + (room - l.column * columns) / 2;
    l.railStart = 8;
    l.railEnd = l.first + l.column * columns;
    l.ledTop = l.top + kResistorTop + kResistorHeight + kValueHeight + 4;
    int longest = 0;
    for (const DrawnString& string : strings_) longest = std::max(longest, string.leds);
    l.ledSlot = std::clamp((l.bottom - 6 - l.ledTop) / std::max(longest, 1), kShortestLedSlot, kTallestLedSlot);
    l.ledRoom = std::max(2, (l.bottom - 6 - l.ledTop) / l.ledSlot);
    return l;
}

void CircuitDrawing::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), ui::skin::kWindow);
    p.setPen(ui::skin::kButtonShadow);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    if (strings_.empty()) return;

    const Layout l = layout();
    paintRails(p, l);
    p.setRenderHint(QPainter::Antialiasing);
    for (std::size_t i = 0; i < strings_.size(); ++i)
        paintString(p, l, strings_[i], l.first + l.column * int(i) + l.column / 2);
}

// The rails, with the supply at the + rail; dashed on into the note of the
// strings left out, when there are any.
void CircuitDrawing::paintRails(QPainter& p, const Layout& l) const {
    const QPen rail(ui::skin::kDark, 2);
    p.setPen(rail);
    p.drawLine(l.railStart, l.top, l.railEnd, l.top);
    p.drawLine(l.railStart, l.bottom, l.railEnd, l.bottom);
    if (hidden_ > 0) {
        QPen dashed = rail;
        dashed.setStyle(Qt::DashLine);
        p.setPen(dashed);
        p.drawLine(l.railEnd, l.top, l.railEnd + l.noteWidth - 8, l.top);
        p.drawLine(l.railEnd, l.bottom, l.railEnd + l.noteWidth - 8, l.bottom);
        p.setPen(ui::skin::kWindowText);
        p.drawText(QRect(l.railEnd, l.top + 8, l.noteWidth - 4, l.bottom - l.top - 16),
                   Qt::AlignCenter | Qt::TextWordWrap, QStringLiteral("ve %1 dizi daha").arg(hidden_));
    }
    p.setPen(ui::skin::kWindowText);
    QFont bold = font();
    bold.setBold(true);
    p.setFont(bold);
    const QFontMetrics boldMetrics(bold);
    const QRect label(l.railStart, 0, kLeftMargin - l.railStart, boldMetrics.height());
    p.drawText(label.translated(0, l.top - boldMetrics.height() - 1), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("+ ") + supply_);
    p.drawText(label.translated(0, l.bottom + 1), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("− 0 V"));
    p.setFont(font());
}

// One string in the column centred on `x`: its joints on the rails, its
// resistor and its LEDs.
void CircuitDrawing::paintString(QPainter& p, const Layout& l, const DrawnString& string, int x) const {
    const QPen wire(ui::skin::kDark, 1);
    p.setPen(wire);
    p.setBrush(ui::skin::kDark);
    p.drawEllipse(QPointF(x, l.top), 2.5, 2.5);
    p.drawEllipse(QPointF(x, l.bottom), 2.5, 2.5);

    // The resistor, filled in the skin's yellow, its value below it.
    const QRect resistor(x - kResistorWidth / 2, l.top + kResistorTop, kResistorWidth, kResistorHeight);
    p.drawLine(x, l.top, x, resistor.top());
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(resistor, ui::skin::kHighlight);
    p.setBrush(Qt::NoBrush);
    p.drawRect(resistor);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(ui::skin::kWindowText);
    p.drawText(QRect(x - l.column / 2, resistor.bottom() + 2, l.column, kValueHeight), Qt::AlignCenter,
               string.resistor);
    p.setPen(wire);
    p.drawLine(x, resistor.bottom() + 1, x, resistor.bottom() + 3);
    p.drawLine(x, resistor.bottom() + kValueHeight + 1, x, l.ledTop);

    // The LEDs; a string longer than the room shows its first LEDs, the
    // shortened run and its last LED.
    const bool shortened = string.leds > l.ledRoom;
    const int drawn = shortened ? l.ledRoom - 1 : string.leds;
    int y = l.ledTop;
    for (int led = 0; led < drawn; ++led) {
        if (shortened && led == drawn - 1) {
            paintShortenedRun(p, l, string.leds, x, y);
            y += l.ledSlot;
        }
        const int ledY = y + (l.ledSlot - kLedHeight) / 2;
        p.drawLine(x, y, x, ledY);
        paintLed(p, x, ledY);
        p.drawLine(x, ledY + kLedHeight, x, y + l.ledSlot);
        y += l.ledSlot;
    }
    p.drawLine(x, y, x, l.bottom);
}

// The LEDs a shortened string leaves out, in the slot at `y`: a dotted
// wire with the string's count of LEDs on it.
void CircuitDrawing::paintShortenedRun(QPainter& p, const Layout& l, int leds, int x, int y) const {
    const QPen wire(ui::skin::kDark, 1);
    QPen dotted = wire;
    dotted.setStyle(Qt::DotLine);
    p.setPen(dotted);
    p.drawLine(x, y, x, y + l.ledSlot);
    p.setPen(ui::skin::kWindowText);
    const QFontMetrics metrics(font());
    const QString count = QStringLiteral("×") + QString::number(leds);
    const QRect box(x - l.column / 2 + 1, y + (l.ledSlot - metrics.height()) / 2, l.column - 2, metrics.height());
    p.fillRect(QRect(x - metrics.horizontalAdvance(count) / 2 - 1, box.top(), metrics.horizontalAdvance(count) + 2,
                     box.height()),
               ui::skin::kWindow);
    p.drawText(box, Qt::AlignCenter, count);
    p.setPen(wire);
}

}  // namespace details
