// The current the LEDs really get when no part is exact: the supply is
// good to ±s %, the LEDs' forward voltage spreads ±v % across a batch and
// the resistor keeps to its series' tolerance. The current grows with the
// supply and falls with the LED voltage and the resistance, so its least
// and greatest value lie at two known corners of the eight.
#pragma once

#include "core/advice.h"
#include "core/calculator.h"
#include "core/mode.h"

#include <optional>
#include <string>
#include <string_view>

namespace core {

// The tolerances the user gives, each ± in percent of the nominal value.
struct Tolerances {
    double supplyPercent = 5;
    double ledVoltagePercent = 10;
};

// A tolerance is taken from 0 to this; beyond it the parts are no longer
// what their nominal value says, and the figures would mean nothing.
inline constexpr double kLargestTolerancePercent = 50;

// Whether `percent` lies within 0 ... 50 (a NaN does not).
bool isAcceptedTolerance(double percent);

// The two tolerance fields and their readings: the percent, or why the
// text is refused, in Turkish ("Besleme toleransı %60 olamaz: %0 ile %50
// arasında bir değer giriniz."). A refused value is never clamped.
enum class ToleranceInput { Supply, LedVoltage };
struct ToleranceReading {
    std::optional<double> percent;  // when accepted
    std::string refusal;            // when refused
};
ToleranceReading readTolerance(ToleranceInput input, std::string_view text);

// The figures for one resistor and the tolerances.
struct WorstCase {
    double ohms;                   // the resistor the figures are for
    double resistorTolerance;      // its tolerance, a fraction (0,05 for ±5 %)
    double nominal;                // amperes, every part at its nominal value
    double least;                  // amperes; 0 when the LEDs may stay dark
    double greatest;               // amperes
    double greatestPower;          // watts, in the resistor, at the greatest current
    std::optional<double> rating;  // powerRatingFor(greatestPower)
    double percentAbove;           // greatest over the current asked for (the typed
                                   // one or the LED type's), percent; below it negative
    bool mayStayDark;              // no voltage left for the resistor at the least corner
    double leastSupply;            // volts, the supply at the least corner
    double greatestLedVoltage;     // volts, all LEDs together at the least corner
};

// None when a tolerance is not accepted (the resistor's: 0 up to below 1),
// the resistance is not above 0, the nominal parts leave no voltage for the
// resistor, the current asked for is not above 0, or a figure is not finite.
std::optional<WorstCase> worstCase(const Circuit& circuit, double ohms, double resistorTolerance,
                                   const Tolerances& tolerances);

// The worst case for the fields as a calculation tick left them, with the
// value of `series` at or above the ohm result; none as above, and when
// the fields give no circuit or the ohm result has no standard value.
std::optional<WorstCase> worstCase(const CalculatorFields& f, const ResistorSeries& series,
                                   const Tolerances& tolerances);

// The figures as the window shows them; "—" for each when there are none
// (and no warning).
// The fields' version names the series and its tolerance even then.
struct ToleranceTexts {
    std::string resistor;           // "300 Ω"
    std::string resistorTolerance;  // "±%5"; the fields' version "E24 (±%5)"
    std::string least;              // "15,2 mA"
    std::string nominal;            // "20,0 mA"
    std::string greatest;           // "25,3 mA"
    std::string greatestPower;      // "0,18 W"
    std::string rating;             // "½ W direnç yeterli"
    std::string warning;            // what the user should know, one or two sentences
};
ToleranceTexts toleranceTexts(const std::optional<WorstCase>& worst, Mode mode);

// Both steps at once: what the window shows after every change.
ToleranceTexts toleranceTexts(const CalculatorFields& f, const ResistorSeries& series, const Tolerances& tolerances);

}  // namespace core
