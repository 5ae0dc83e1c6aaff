// The current the LEDs really get when no part is exact: the supply is
// good to ±s %, the LEDs' forward voltage spreads ±v % across a batch and
// the resistor keeps to its series' tolerance. The current grows with the
// supply and falls with the LED voltage and the resistance, so its least
// and greatest value lie at two known corners of the eight.
#pragma once

#include "core/advice.h"
#include "core/calculator.h"
#include "core/eseries.h"
#include "core/resistance.h"
#include "core/supplyrange.h"

#include <optional>
#include <string>
#include <string_view>

namespace core {

// The tolerances the user gives, each ± in percent of the nominal value.
// A percent counts as the decimal it was read from (the shortest text of
// the double), so 0,1 % is exactly a thousandth. A supply range, when
// given, takes the place of the supply ± its tolerance at the corners
// (the nominal current stays the main window's supply's).
struct Tolerances {
    double supplyPercent = 5;
    double ledVoltagePercent = 10;
    std::optional<SupplyRange> supplyRange;
    // A current the LEDs must never exceed, in mA; none: no limit.
    std::optional<double> currentLimitMilliamperes;

    bool operator==(const Tolerances&) const = default;
};

// A tolerance is taken from 0 to this; beyond it the parts are no longer
// what their nominal value says, and the figures would mean nothing.
inline constexpr double kLargestTolerancePercent = 50;

// Whether `percent` lies within 0 ... 50 (a NaN does not).
bool isAcceptedTolerance(double percent);

// The two tolerance fields and their readings: the percent (the double
// nearest to the text's value), or why the text is refused, in Turkish
// ("Besleme toleransı %60 olamaz: %0 ile %50 arasında bir değer
// giriniz."). A refused value is never clamped.
enum class ToleranceInput { Supply, LedVoltage };
struct ToleranceReading {
    std::optional<double> percent;  // when accepted
    std::string refusal;            // when refused
};
ToleranceReading readTolerance(ToleranceInput input, std::string_view text);

// The worst-case value: the smallest value of the series whose greatest
// current stays at or below the current asked for, and what it gives.
struct WorstCaseValue {
    double ohms;
    double least;                  // amperes
    double greatest;               // amperes
    double greatestPower;          // watts
    std::optional<double> rating;  // at least twice the greatest power
};

// The figures for the value of the series at or above the resistance the
// inputs give, worked out exactly; these are their nearest doubles.
struct WorstCase {
    double ohms;                   // the resistor the figures are for
    double resistorTolerance;      // its tolerance, a fraction (0,05 for ±5 %)
    double nominal;                // amperes, every part at its nominal value
    double least;                  // amperes; 0 when the LEDs may stay dark
    double greatest;               // amperes
    double greatestPower;          // watts, in the resistor, at the greatest current
    std::optional<double> rating;  // at least twice the greatest power
    double percentAbove;           // greatest over the current asked for (the typed
                                   // one or the LED type's), percent; below it negative
    bool mayStayDark;              // no voltage left for the resistor at the least corner
    double leastSupply;            // volts, the supply at the least corner
    double greatestLedVoltage;     // volts, all LEDs together at the least corner
    double greatestSupply;         // volts, the supply at the greatest corner
    double leastDrop;              // volts across the resistor at the least corner
    bool dimmerThanBand;           // the least current below half the current asked for
    bool brighterThanBand;         // the greatest above one and a half times it
    bool aboveLimit;               // the greatest above the limit given
    // None when no current flows even at the greatest corner, or the value
    // lies beyond 10 MΩ.
    std::optional<WorstCaseValue> worstCaseValue;
};

// None when a tolerance is not accepted, the main window has no result for
// the fields, or the resistance has no standard value in the series.
std::optional<WorstCase> worstCase(const CalculatorFields& f, const ResistorSeries& series,
                                   const Tolerances& tolerances);

// The figures as the window shows them; "—" for each when there are none.
struct ToleranceTexts {
    std::string resistor;           // "300 Ω"
    std::string resistorTolerance;  // "±%5"
    std::string seriesTolerance;    // the series with it: "E24 (±%5)", also without figures
    std::string least;              // "15,2 mA"
    std::string nominal;            // "20,0 mA"
    std::string greatest;           // "25,3 mA"
    std::string greatestPower;      // "0,18 W"
    std::string rating;             // "½ W"
    std::string warning;            // what the user should know, a sentence or more,
                                    // or why there are no figures
    std::string supplyRange;        // the supply at the corners: "11,4–12,6 V"
    // The worst-case value and its figures: "390 Ω", "11,7–19,4 mA",
    // "0,14 W", "½ W".
    std::string safeResistor;
    std::string safeCurrents;
    std::string safePower;
    std::string safeRating;
};

// What the window shows after every change. `tolerances` is none while a
// tolerance field is refused: the figures the tolerances give are then
// "—", and the refusal says why.
ToleranceTexts toleranceTexts(const CalculatorFields& f, const ResistorSeries& series,
                              const std::optional<Tolerances>& tolerances);

// The worst-case value and its figures on one line, as the command line
// prints it under the tolerance figures: "En kötü durumda da en çok 20 mA:
// 390 Ω → 11,7–19,4 mA, en çok 0,14 W — ½ W"; empty when there is none.
std::string worstCaseValueLine(const CalculatorFields& f, const ResistorSeries& series, const Tolerances& tolerances);

}  // namespace core
