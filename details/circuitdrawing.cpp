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
constexpr int kValueHeight = 16;      // a line of values under the resistors
constexpr int kShortestLedSlot = 28;  // a LED and its wires; taller when there is room
constexpr int kTallestLedSlot = 40;
constexpr int kLedHalfWidth = 8;
constexpr int kLedHeight = 13;
// Room around the texts: between two texts side by side, and between a
// value and the wire of a string beside it, which runs on past it.
constexpr int kLabelGap = 10;
constexpr int kWireClearance = 3;
// The values' smaller face, for strings too close for the window's text
// face even staggered: still legible, as on a printed schematic.
constexpr int kSmallValuePixels = 10;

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

namespace {

// How the values stand: in one row or two, in which face, and the widest a
// value may be.
struct ValueFit {
    int rows;
    QFont font;
    int widest;
};

// One row while every value fits its column with a gap to the next; else
// two, every other value a row lower, each clear of the wires beside it;
// the same in the smaller face; on a drawing narrower still, two rows of
// the smaller face with the values cut to fit.
ValueFit fitValues(const std::vector<DrawnString>& strings, const QFont& font, int column) {
    QFont small = font;
    small.setPixelSize(std::min(kSmallValuePixels, font.pixelSize() > 0 ? font.pixelSize() : kSmallValuePixels));
    const int oneRow = column - kLabelGap, twoRows = 2 * column - 2 * kWireClearance;
    const bool staggers = strings.size() > 1;
    for (const QFont& face : {font, small}) {
        const QFontMetrics metrics(face);
        int widest = 0;
        for (const DrawnString& string : strings) widest = std::max(widest, metrics.horizontalAdvance(string.resistor));
        if (widest <= oneRow || !staggers) return {1, face, staggers ? oneRow : std::max(oneRow, widest)};
        if (widest <= twoRows) return {2, face, twoRows};
    }
    return {2, small, twoRows};
}

// A one-line text of `width` at most, centred on `x` and in the middle of
// the band from `top` of `height`.
CircuitLabel centredLabel(CircuitLabel::Kind kind, int column, const QString& text, const QFont& font, int width, int x,
                          int top, int height) {
    const QFontMetrics metrics(font);
    const QString shown =
        metrics.horizontalAdvance(text) <= width ? text : metrics.elidedText(text, Qt::ElideRight, width);
    const int w = metrics.horizontalAdvance(shown), h = metrics.height();
    return {kind, column, shown, QRect(x - w / 2, top + (height - h) / 2, w, h), font};
}

}  // namespace

CircuitLayout circuitLayout(QSize size, const QFont& font, const std::vector<DrawnString>& strings, int hidden,
                            const QString& supply) {
    CircuitLayout l{};
    l.top = kRailInset;
    l.bottom = size.height() - kRailInset;
    l.noteWidth = hidden > 0 ? kNoteWidth : 0;
    const int columns = int(strings.size());
    const int room = size.width() - kLeftMargin - kRightMargin - l.noteWidth;
    l.column = columns > 0 ? std::min(kWidestColumn, room / columns) : kWidestColumn;
    // The strings in the middle of the room, the rails from the labels on.
    l.first = kLeftMargin + (room - l.column * columns) / 2;
    l.railStart = 8;
    l.railEnd = l.first + l.column * columns;
    l.resistorTop = l.top + kResistorTop;
    l.resistorBottom = l.resistorTop + kResistorHeight - 1;
    const ValueFit values = fitValues(strings, font, l.column);
    l.valueRows = values.rows;
    l.ledTop = l.resistorBottom + 1 + l.valueRows * kValueHeight + 4;
    int longest = 0;
    for (const DrawnString& string : strings) longest = std::max(longest, string.leds);
    l.ledSlot = std::clamp((l.bottom - 6 - l.ledTop) / std::max(longest, 1), kShortestLedSlot, kTallestLedSlot);
    l.ledRoom = std::max(2, (l.bottom - 6 - l.ledTop) / l.ledSlot);

    // The supply at the + rail, 0 V at the − rail, in bold at the left.
    QFont bold = font;
    bold.setBold(true);
    const QFontMetrics boldMetrics(bold);
    const auto railLabel = [&](CircuitLabel::Kind kind, const QString& text, int y) {
        l.labels.push_back(
            {kind, -1, text, QRect(l.railStart, y, boldMetrics.horizontalAdvance(text), boldMetrics.height()), bold});
    };
    railLabel(CircuitLabel::Kind::Supply, QStringLiteral("+ ") + supply, l.top - boldMetrics.height() - 1);
    railLabel(CircuitLabel::Kind::Ground, QStringLiteral("− 0 V"), l.bottom + 1);
    for (int i = 0; i < columns; ++i) {
        const int rowTop = l.resistorBottom + 2 + l.valueRowOf(i) * kValueHeight;
        l.labels.push_back(centredLabel(CircuitLabel::Kind::Value, i, strings[std::size_t(i)].resistor, values.font,
                                        values.widest, l.wireX(i), rowTop, kValueHeight));
        // A string longer than the room: its count on the shortened run,
        // the slot before its last LED.
        if (strings[std::size_t(i)].leds > l.ledRoom)
            l.labels.push_back(centredLabel(
                CircuitLabel::Kind::Count, i, QStringLiteral("×") + QString::number(strings[std::size_t(i)].leds), font,
                l.column - kLabelGap, l.wireX(i), l.ledTop + (l.ledRoom - 2) * l.ledSlot, l.ledSlot));
    }
    // The note of the strings left out, clear of the last values, which
    // may reach past the last column.
    if (hidden > 0) {
        int left = l.railEnd;
        for (const CircuitLabel& label : l.labels)
            if (label.column >= 0) left = std::max(left, label.box.right() + 1 + kLabelGap);
        const QString note = QStringLiteral("ve %1 dizi daha").arg(hidden);
        const QRect area(left, l.top + 8, l.railEnd + l.noteWidth - 4 - left, l.bottom - l.top - 16);
        l.labels.push_back({CircuitLabel::Kind::Note, -1, note,
                            QFontMetrics(font).boundingRect(area, Qt::AlignCenter | Qt::TextWordWrap, note), font});
    }
    return l;
}

void CircuitDrawing::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), ui::skin::kWindow);
    p.setPen(ui::skin::kButtonShadow);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    if (strings_.empty()) return;

    const CircuitLayout l = layout();
    paintRails(p, l);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < int(strings_.size()); ++i) paintString(p, l, i);
    for (const CircuitLabel& label : l.labels) {
        // A count stands on the dotted wire of its run, on the background.
        if (label.kind == CircuitLabel::Kind::Count) p.fillRect(label.box.adjusted(-1, 0, 1, 0), ui::skin::kWindow);
        p.setPen(ui::skin::kWindowText);
        p.setFont(label.font);
        // A little wider than the text: the note wraps as it was laid out.
        p.drawText(label.box.adjusted(-2, 0, 2, 0), Qt::AlignCenter | Qt::TextWordWrap, label.text);
    }
}

// The rails; dashed on into the note of the strings left out, when there
// are any.
void CircuitDrawing::paintRails(QPainter& p, const CircuitLayout& l) const {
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
    }
}

// One string in its column: its joints on the rails, its resistor, the
// gap in its wire for its value, and its LEDs.
void CircuitDrawing::paintString(QPainter& p, const CircuitLayout& l, int column) const {
    const DrawnString& string = strings_[std::size_t(column)];
    const int x = l.wireX(column);
    const QPen wire(ui::skin::kDark, 1);
    p.setPen(wire);
    p.setBrush(ui::skin::kDark);
    p.drawEllipse(QPointF(x, l.top), 2.5, 2.5);
    p.drawEllipse(QPointF(x, l.bottom), 2.5, 2.5);

    // The resistor, filled in the skin's yellow; its value stands in the
    // gap of the wire below it.
    const QRect resistor(x - kResistorWidth / 2, l.resistorTop, kResistorWidth, kResistorHeight);
    p.drawLine(x, l.top, x, resistor.top());
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(resistor, ui::skin::kHighlight);
    p.setBrush(Qt::NoBrush);
    p.drawRect(resistor);
    p.setRenderHint(QPainter::Antialiasing);
    const int valueTop = resistor.bottom() + 2 + l.valueRowOf(column) * kValueHeight;
    p.drawLine(x, resistor.bottom() + 1, x, valueTop + 1);
    p.drawLine(x, valueTop + kValueHeight - 1, x, l.ledTop);

    // The LEDs; a string longer than the room shows its first LEDs, the
    // shortened run and its last LED.
    const bool shortened = string.leds > l.ledRoom;
    const int drawn = shortened ? l.ledRoom - 1 : string.leds;
    int y = l.ledTop;
    for (int led = 0; led < drawn; ++led) {
        if (shortened && led == drawn - 1) {
            QPen dotted = wire;
            dotted.setStyle(Qt::DotLine);
            p.setPen(dotted);
            p.drawLine(x, y, x, y + l.ledSlot);
            p.setPen(wire);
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

}  // namespace details
