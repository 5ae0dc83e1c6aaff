// The circuit of a plan of LED strings: the supply's + and − rails and,
// side by side between them, each string as its resistor (the IEC
// rectangle, with its value) and its LEDs in series.
#pragma once

#include "core/ledstrings.h"

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include <vector>

class QPainter;

namespace details {

// A string as the drawing shows it: its LEDs and its resistor's value.
struct DrawnString {
    int leds;
    QString resistor;
};

// A text of the drawing, where it stands and in which font.
struct CircuitLabel {
    enum class Kind { Supply, Ground, Value, Count, Note };
    Kind kind;
    int column;  // the string's column of a value or a count, else -1
    QString text;
    QRect box;  // the text's own extent
    QFont font;
};

// Where one painting puts things: the rails, the strings' columns, the
// LEDs' slots and every text.
struct CircuitLayout {
    int top, bottom;         // the + and the − rail
    int railStart, railEnd;  // the rails' solid part; the dashed one goes on into the note
    int noteWidth;           // room for the note of the strings left out, or 0
    int first, column;       // the first column's left edge and the columns' width
    int resistorTop, resistorBottom;
    int valueRows;         // 1, or 2 when the values stand staggered, every other one a row lower
    int ledTop;            // where a string's first LED slot starts
    int ledSlot, ledRoom;  // a slot's height and how many slots fit
    std::vector<CircuitLabel> labels;

    // The middle of a string's column: its wire.
    int wireX(int column) const { return first + this->column * column + this->column / 2; }
    // The value row a string's value stands in.
    int valueRowOf(int column) const { return column % valueRows; }
};

// The layout of `strings` (and a note of `hidden` more) on a drawing of
// `size` whose texts are in `font`, with `supply` at the + rail. No two
// texts overlap, and no value stands on another string's wire: values
// that do not fit side by side go into two staggered rows, then into a
// smaller font, and only on a drawing too narrow for that are they cut.
CircuitLayout circuitLayout(QSize size, const QFont& font, const std::vector<DrawnString>& strings, int hidden,
                            const QString& supply);

class CircuitDrawing : public QWidget {
    Q_OBJECT
public:
    // At most this many strings are drawn; beyond that the first ones and
    // a note of how many more.
    static constexpr int kMostStringsDrawn = 12;

    using DrawnString = details::DrawnString;

    explicit CircuitDrawing(QWidget* parent = nullptr);

    // Draws `outcome` (nothing but the frame and the rails for no plan);
    // the accessible description becomes `text`, the plan as words.
    void setPlan(const core::StringPlanOutcome& outcome, const QString& text);

    // The strings drawn: LEDs and resistor value of each.
    const std::vector<DrawnString>& drawnStrings() const { return strings_; }
    // How many strings the drawing leaves out.
    int hiddenStrings() const { return hidden_; }
    // The layout at the drawing's present size.
    CircuitLayout layout() const { return circuitLayout(size(), font(), strings_, hidden_, supply_); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintRails(QPainter& p, const CircuitLayout& l) const;
    void paintString(QPainter& p, const CircuitLayout& l, int column) const;

    std::vector<DrawnString> strings_;
    int hidden_ = 0;
    QString supply_;
};

}  // namespace details
