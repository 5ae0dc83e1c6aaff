// Inside the core only: the current a resistor gives when no part is
// exact, worked out exactly, and the value that keeps even the greatest
// current at or below the one asked for.
#pragma once

#include "core/eseries.h"
#include "core/exactcircuit.h"
#include "core/tolerance.h"

#include <optional>
#include <string>

namespace core::exact {

// How far the parts may be off: the supply's lowest and highest voltage,
// and the LEDs' and the resistor's spread as fractions.
struct Spread {
    Rational lowestSupply, highestSupply;  // volts
    Rational ledVoltage;                   // 1/10 for ±10 %
    Rational resistor;                     // the series' tolerance: 1/20 for ±5 %
};

// The spread of accepted tolerances in `series`; none when a tolerance or
// the range is not accepted.
std::optional<Spread> spreadOf(const Circuit& c, const Tolerances& tolerances, const ResistorSeries& series);

// A resistor's current at its two corners. The current grows with the
// supply and falls with the LED voltage and the resistance, so the least
// lies at low supply, high LED voltage and high resistance, the greatest
// at the other end; the power drop² / R is greatest there too.
struct Extremes {
    Rational least;                // amperes; 0 when the LEDs may stay dark
    Rational greatest;             // amperes
    Rational greatestPower;        // watts
    Rational leastDrop;            // volts across the resistor at the least corner (not above 0: dark)
    Rational greatestDrop;         // volts across it at the greatest corner
    Rational greatestLedVoltage;   // all LEDs together at the least corner
    std::optional<double> rating;  // at least twice the greatest power

    bool mayStayDark() const { return !(leastDrop > 0); }
};
Extremes extremesOf(const Circuit& c, const Rational& ohms, const Spread& spread);

// The LEDs are within their band when over the worst case their current
// stays between half and one and a half times the current asked for.
bool dimmerThanBand(const Extremes& extremes, const Rational& asked);
bool brighterThanBand(const Extremes& extremes, const Rational& asked);

// The smallest value of `series` whose greatest current stays at or below
// the current asked for; none when no current flows even at the greatest
// corner or the value lies above 10 MΩ.
std::optional<Rational> worstCaseValue(const Circuit& c, const Spread& spread, const ResistorSeries& series);

// The worst-case value as the advice names it, with the current asked
// for: "En kötü durumda da en çok 20 mA: 390 Ω".
std::string worstCaseValueHead(const Rational& asked, const Rational& ohms, const ResistorSeries& series);

// The sentences for a resistor's extremes beyond the band and the limit,
// each ending with a full stop; empty when there is nothing to say.
// `limit` in amperes. bandWarning is the first two, joined by a blank.
// `with` names the resistor where it is not the one the figures are for:
// "330 Ω ile en düşük beslemede …".
std::string dimWarning(const Extremes& extremes, const Rational& asked, const std::string& with = {});
std::string brightWarning(const Extremes& extremes, const Rational& asked);
std::string bandWarning(const Extremes& extremes, const Rational& asked);
std::string limitWarning(const Extremes& extremes, const std::optional<Rational>& limit);

// When `volts` across one resistor of `rating` exceed its element
// voltage: "Dirençte 398 V var; ½ W bir direnç en çok 350 V'a dayanır:
// 2 eş direnci seri bağlayın."; else empty. A missing rating (5 W falls
// short) counts as 5 W.
std::string elementVoltageWarning(const Rational& volts, const std::optional<double>& rating);

// The current between the two corners: "11,7–19,4 mA" (a current of none
// is a plain 0).
std::string currentRangeText(const Extremes& extremes);

// A supply from `lowest` to `highest` volts: "12–14,4 V", or "5 V" for one
// voltage.
std::string voltageRangeText(const Rational& lowest, const Rational& highest);

// Above the touch-safe limit (kTouchSafeVolts).
bool aboveTouchSafe(const Rational& volts);

// The limit of accepted tolerances, in amperes.
std::optional<Rational> currentLimitOf(const Tolerances& tolerances);

}  // namespace core::exact
