// Buying advice for the resistor the calculator found: the standard value
// to buy from the E24 and E12 series, the LED current it gives, the power
// it dissipates and the power rating it needs.
//
// The whole-ohm result is only what the LEDs need at the least; the
// advice picks the next value a shop sells. It rounds up only, so the LED
// current never rises above the one the user asked for.
#pragma once

#include "core/calculator.h"
#include "core/eseries.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// The common power ratings of through-hole resistors, in watts.
inline constexpr std::array<double, 7> PowerRatings = {0.125, 0.25, 0.5, 1, 2, 3, 5};

// The smallest common rating that is at least twice `watts`, which keeps a
// resistor cool enough to last; none when even 5 W falls short.
std::optional<double> powerRatingFor(double watts);

// What a resistor gives in the circuit: the current through the LEDs, the
// power the resistor turns into heat and the rating it needs. The figures
// are worked out exactly; these are their nearest doubles, for output that
// machines read.
struct OperatingPoint {
    double current;                // amperes
    double power;                  // watts
    std::optional<double> rating;  // watts; none when 5 W falls short
};

// The advice for one series: the value to buy and what it gives, with
// its text "300 Ω → 20 mA, 0,12 W — ¼ W direnç yeterli".
struct ResistorChoice {
    const ResistorSeries* series;
    double ohms;
    OperatingPoint point;
    std::string text;
};

struct ResistorAdvice {
    ResistorChoice e24, e12;
};

// The advice for the resistance the fields' inputs give exactly, not the
// whole ohms the window shows rounded up (12 V, three 3,2 V LEDs at 20 mA
// need 120 Ω, shown as 121, and 120 Ω is in both series). None when the
// fields give no circuit, the resistance is not above 0 or lies beyond
// 10 MΩ.
std::optional<ResistorAdvice> resistorAdvice(const CalculatorFields& f);

// The advice's last line: the details window (F2) has every series, the
// value below, the colour bands and the power split.
inline constexpr std::string_view kDetailsHint = "Ayrıntılar için F2";

// What the advice adds for real parts, a line each: the E24 value that
// keeps the current at or below the one asked for even in the worst case
// of the details window's default tolerances (supply ±5 %, LEDs ±10 %),
// where it differs from the E24 advice ("En kötü durumda da en çok 20 mA:
// 390 Ω"); a voltage beyond what one resistor of the E24 advice's rating
// takes; the touch-safety note above 60 V.
std::vector<std::string> adviceWarnings(const CalculatorFields& f, const ResistorAdvice& advice);

// The touch-safety note when the fields' supply lies above 60 V; else
// empty. Every output that names a resistor for such a supply carries it.
std::string_view touchSafetyNoteFor(const CalculatorFields& f);

// The advice as the window shows it, one line a series, E24 first, in
// Turkish with the decimal comma:
// "E24 (±%5): 300 Ω → 20 mA, 0,12 W — ¼ W direnç yeterli",
// then the warnings, then kDetailsHint on a line of its own. Currents have
// three significant digits, powers two, both rounded half up from the
// exact value; the rating comes from the exact power. The calculation tick
// writes it to CalculatorFields::advice.
std::string adviceText(const ResistorAdvice& advice, const std::vector<std::string>& warnings = {});

}  // namespace core
