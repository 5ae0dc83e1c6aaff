// Plans for more LEDs than one string takes: parallel strings, each with a
// resistor of its own.
//
// One resistor shared by parallel LEDs does not share the current: the LED
// with the lowest forward voltage takes most of it. So every string gets
// its own resistor: the series value at or above the exact resistance the
// fields' inputs give with only the count changed, as the advice and the
// details window start from for the main window's count.
#pragma once

#include "core/advice.h"
#include "core/calculator.h"
#include "core/eseries.h"
#include "core/mode.h"
#include "core/tolerance.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace core {

// A plan holds 1 to this many LEDs.
inline constexpr std::int32_t kMostLedsInPlan = 1000;
// A battery's capacity is 1 to this many milliampere-hours: six digits,
// as the strings tab's field takes them.
inline constexpr std::int32_t kLargestBatteryCapacity = 999999;

struct StringRequest {
    std::int32_t totalLeds = 0;
    // LEDs per string as the user wants them; none lets the plan choose
    // the fewest strings. With a count that does not divide the total, the
    // last string holds the rest.
    std::optional<std::int32_t> ledsPerString;
    // A battery's capacity, to tell how long it lasts; none or not above
    // 0: no such figure.
    std::optional<double> batteryMilliampereHours;
    // The tolerances, supply range and current limit of the worst case
    // each string is planned for (the Tolerans tab's); none: every part at
    // its nominal value, the plan as long as the supply lets a string be.
    std::optional<Tolerances> tolerances = Tolerances{};
};

// What a string's resistor gives when no part is exact (the corners of
// the tolerances).
struct StringWorstCase {
    double least;                  // amperes
    double greatest;               // amperes
    double greatestPower;          // watts, in the resistor
    std::optional<double> rating;  // at least twice the greatest power
    // The current stays between half and one and a half times the one
    // asked for.
    bool withinBand;
};

// Equal strings of a plan and their resistor. The figures are exact;
// the numbers are their nearest doubles.
struct StringGroup {
    std::int32_t strings;                  // how many such strings
    std::int32_t ledsPerString;            // LEDs in series in each
    double resistance;                     // ohms the inputs give for that count
    double ohms;                           // the series value at or above it, one per string
    OperatingPoint point;                  // what that value gives: string current, power, rating
    std::string ohmsText;                  // the value: "200 Ω"
    std::optional<StringWorstCase> worst;  // with tolerances
};

struct StringPlan {
    Circuit circuit;         // supply, LED voltage and current of the mode (count: the longest string)
    std::string supplyText;  // "12 V"
    const ResistorSeries* series;
    StringRequest request;
    // The most LEDs a string can have and still leave voltage for its
    // resistor, up to the total (no plan needs a longer one); with
    // tolerances, and no length asked for, the most whose current stays
    // within the band over the worst case, where any length does.
    std::int32_t longestString;
    std::vector<StringGroup> groups;  // longest strings first; one or two groups
    double supplyCurrent;             // amperes, all strings together
    double supplyPower;               // watts taken from the supply
    double ledPower;                  // watts that reach the LEDs
    double ledShare;                  // ledPower / supplyPower
    std::optional<double> batteryHours;
    // What the user should know: strings beyond the band or the limit, a
    // resistor beyond its element voltage, a supply above 60 V; a
    // sentence or more each.
    std::vector<std::string> warnings;
    std::string text;  // planText

    std::int32_t stringCount() const;
};

enum class NoPlanReason {
    MissingInputs,         // a field of the mode is empty or no number
    InvalidInputs,         // an LED voltage or current not above 0
    TotalOutOfRange,       // the total is not within 1 ... kMostLedsInPlan
    NoVoltageForOneLed,    // even one LED takes the whole supply
    EmptyString,           // fewer than one LED per string asked for
    StringTooLong,         // the LEDs per string asked for leave nothing for the resistor
    BeyondStandardValues,  // a resistor above the largest standard value
};

struct NoPlan {
    NoPlanReason reason;
    std::string text;  // the reason in Turkish, one sentence or two
};

using StringPlanOutcome = std::variant<StringPlan, NoPlan>;

// The plan for the inputs of the fields' mode (their count is ignored:
// the request gives the LEDs) with resistors from `series`.
StringPlanOutcome planStrings(const CalculatorFields& f, const StringRequest& request, const ResistorSeries& series);

// The plan in Turkish, one line each: what it is, then one line a group,
// then the totals and the battery's hours:
//   "11 LED: 3 paralel dizi (bir dizide en çok 5 LED)" (or "tek dizi (hepsi seri)")
//   "2 dizi × 4 LED (hesap 200 Ω): E24 200 Ω → 20 mA (12,4–28,4 mA), en çok 0,15 W — ½ W direnç yeterli"
//   "1 dizi × 3 LED (hesap 300 Ω): E24 300 Ω → 20 mA (15,2–25,3 mA), en çok 0,18 W — ½ W direnç yeterli"
// (hesap: the resistance the inputs give, at four significant digits; the
// currents in brackets and the rating from the worst case; without
// tolerances "E24 200 Ω → 20 mA, 0,08 W — ¼ W direnç yeterli")
//   "Beslemeden 60 mA, 0,72 W; LED'lere 0,44 W (%61)"
//   "2.000 mAh pil: 33,3 saat"
// then the warnings, one line each.
// For no plan, its reason.
std::string planText(const StringPlanOutcome& outcome);

}  // namespace core
