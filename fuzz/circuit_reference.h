// Independent references for the targets that fuzz the figures of a
// circuit: the inputs decoded from the fuzzer's bytes into field texts and
// the exact values those texts stand for, the series' values in order, and
// the current at every corner of the tolerances.
//
// The exact values come from the field grammar as oracle.h reads it and
// from fractions of whole numbers (Boost's), never from the core's own
// readers or its exact figures; what the core holds as data (the LED
// table, the series' decade figures, the power ratings) is taken from it.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>
#include <boost/multiprecision/cpp_int.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/advice.h"
#include "core/calculator.h"
#include "core/eseries.h"
#include "core/mode.h"
#include "core/supplyrange.h"
#include "core/tolerance.h"
#include "fuzz/oracle.h"

namespace oracle {

using Integer = boost::multiprecision::cpp_int;
using Rational = boost::multiprecision::cpp_rational;

inline Rational tenTo(long exponent) {
    const Integer power =
        boost::multiprecision::pow(Integer(10), static_cast<unsigned>(exponent < 0 ? -exponent : exponent));
    return exponent >= 0 ? Rational(power) : Rational(Integer(1), power);
}

// The exact value of a field text; none for a text that is no number.
inline std::optional<Rational> exactValue(std::string_view text) {
    const auto r = readRealText(text);
    if (!r) return std::nullopt;
    const Rational magnitude = r->digits.empty() ? Rational(0) : Rational(Integer(r->digits)) * tenTo(r->exponent10);
    return r->negative ? Rational(-magnitude) : magnitude;
}

// The decimal a double of the LED table or a tolerance stands for: its
// fifteen significant digits, which every such value round-trips through.
inline Rational decimalOfDouble(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    std::string text(buffer);
    std::replace(text.begin(), text.end(), '.', ',');
    std::replace(text.begin(), text.end(), 'e', 'E');
    return exactValue(text).value();
}

inline long double approximate(const Rational& value) { return value.convert_to<long double>(); }

// Whether `got` is `want` to the last bit or two of a double.
inline bool nearDouble(double got, const Rational& want) {
    if (want == 0) return got == 0;
    const Rational error = Rational(got) - want;
    return (error < 0 ? Rational(-error) : error) <= (want < 0 ? Rational(-want) : want) / (Integer(1) << 52);
}

// A decimal as a user types it: up to `maxDigits` digits with the comma
// anywhere among them or none, now and then an exponent.
inline std::string decimalText(FuzzedDataProvider& p, int maxDigits) {
    const int count = p.ConsumeIntegralInRange(1, maxDigits);
    std::string text;
    for (int i = 0; i < count; ++i) text += static_cast<char>('0' + p.ConsumeIntegralInRange(0, 9));
    const int comma = p.ConsumeIntegralInRange(0, count);
    if (comma < count) text.insert(static_cast<std::size_t>(comma), 1, ',');
    if (p.ConsumeIntegralInRange(0, 7) == 0) {
        text += p.ConsumeBool() ? "E-" : "E";
        text += static_cast<char>('0' + p.ConsumeIntegralInRange(0, 9));
    }
    return text;
}

// A field text: mostly a decimal; now and then any bytes at all.
inline std::string fieldText(FuzzedDataProvider& p, int maxDigits) {
    if (p.ConsumeIntegralInRange(0, 15) == 0) return p.ConsumeRandomLengthString(12);
    return decimalText(p, maxDigits);
}

// The main window's inputs of one mode, and their exact values (none for a
// text that is no number, and the count when it is not asked for).
struct CircuitInput {
    core::CalculatorFields fields;
    std::optional<Rational> supply, ledVoltage, current;  // volts, volts, amperes
    // The count as the check tick reads it, a real number ("9 " is 9).
    std::optional<Rational> count;
    std::string describe() const;
};

inline CircuitInput consumeCircuit(FuzzedDataProvider& p, bool withCount) {
    CircuitInput in;
    const bool typed = p.ConsumeBool();
    core::TypedInputs t;
    if (typed) {
        t.milliamperes = fieldText(p, 6);
        t.ledVoltage = fieldText(p, 5);
        in.current = exactValue(t.milliamperes);
        if (in.current) *in.current /= 1000;
        in.ledVoltage = exactValue(t.ledVoltage);
    } else {
        const core::LedType& type = core::LedTypes[p.ConsumeIntegralInRange<std::size_t>(0, core::LedTypes.size() - 1)];
        t.ledType = type.text;
        in.ledVoltage = decimalOfDouble(type.voltage);
        in.current = decimalOfDouble(type.current);
    }
    if (withCount) {
        t.count = p.ConsumeIntegralInRange(0, 7) == 0 ? p.ConsumeRandomLengthString(8)
                                                      : std::to_string(p.ConsumeIntegralInRange(0, 1200));
        in.count = exactValue(t.count);
    }
    t.supply = fieldText(p, 6);
    in.supply = exactValue(t.supply);
    in.fields = core::fieldsWith(typed ? core::Mode::KnownValues : core::Mode::LedType, t);
    return in;
}

inline std::string CircuitInput::describe() const {
    const core::CalculatorFields& f = fields;
    if (core::modeOf(f) == core::Mode::KnownValues)
        return "known values: " + f.LEDI + " mA, " + f.LEDU + " V, count " + f.LEDs + ", supply " + f.Gerilim;
    return "LED type: " + f.LEdtip + ", count " + f.Ledss + ", supply " + f.gerilim2;
}

// Every value of a series from 1 Ω to 10 MΩ, ascending: each decade
// figure at each of the seven decades, then 10 MΩ. Made once a series.
inline const std::vector<Rational>& seriesValues(const core::ResistorSeries& series) {
    static std::map<const core::ResistorSeries*, std::vector<Rational>> made;
    std::vector<Rational>& values = made[&series];
    if (values.empty()) {
        for (long decade = 0; decade < 7; ++decade)
            for (int figures : series.decade) values.push_back(figures * tenTo(decade - (series.digits - 1)));
        values.push_back(tenTo(7));
    }
    return values;
}

// The position of the smallest value at or above `ohms` (values.size()
// above the last).
inline std::size_t indexAtOrAbove(const std::vector<Rational>& values, const Rational& ohms) {
    return static_cast<std::size_t>(std::lower_bound(values.begin(), values.end(), ohms) - values.begin());
}

// The series' tolerance as the window names it ("±%0,5"), as a fraction.
inline Rational toleranceOfSeries(const core::ResistorSeries& series) {
    std::string_view text = series.toleranceText;
    const std::string_view sign = "±%";
    require(text.starts_with(sign), "a series' tolerance text is not ±%…", text);
    return exactValue(text.substr(sign.size())).value() / 100;
}

// The current a resistor gives at each of the eight corners of supply, LED
// voltage and resistor, each at either end of its spread; no current where
// the LEDs take the supply's whole voltage or more.
struct Corners {
    Rational least, greatest;  // amperes
    Rational greatestPower;    // watts in the resistor
    Rational leastDrop;        // volts across the resistor, below 0 where the LEDs take more
    Rational greatestDrop;     // volts, at least 0
};

inline Corners cornersOf(const Rational& lowestSupply, const Rational& highestSupply, const Rational& leds,
                         const Rational& ledSpread, const Rational& ohms, const Rational& resistorSpread) {
    Corners c;
    bool first = true;
    const Rational supplies[] = {lowestSupply, highestSupply};
    const Rational ledVoltages[] = {leds * (1 - ledSpread), leds * (1 + ledSpread)};
    const Rational resistances[] = {ohms * (1 - resistorSpread), ohms * (1 + resistorSpread)};
    for (const Rational& supply : supplies)
        for (const Rational& ledVoltage : ledVoltages)
            for (const Rational& resistance : resistances) {
                const Rational drop = supply - ledVoltage;
                const Rational current = drop > 0 ? Rational(drop / resistance) : Rational(0);
                const Rational power = current * current * resistance;
                if (first || current < c.least) c.least = current;
                if (first || current > c.greatest) c.greatest = current;
                if (first || power > c.greatestPower) c.greatestPower = power;
                if (first || drop < c.leastDrop) c.leastDrop = drop;
                if (first || drop > c.greatestDrop) c.greatestDrop = drop;
                first = false;
            }
    if (c.greatestDrop < 0) c.greatestDrop = 0;
    return c;
}

// The Tolerans tab's inputs as the user gives them, and the spread they
// allow exactly: each percent a decimal of two places, a supply range of
// two voltages now and then, a current limit now and then.
struct ToleranceInput {
    core::Tolerances tolerances;
    Rational supplyPercent, ledPercent;
    std::optional<Rational> lowestSupply, highestSupply;  // volts, with a range
    std::optional<Rational> limit;                        // amperes
};

inline ToleranceInput consumeTolerances(FuzzedDataProvider& p) {
    ToleranceInput in;
    // Now and then beyond the accepted 0 ... 50 %.
    const auto percent = [&p](double& value, Rational& exact) {
        const int hundredths = p.ConsumeIntegralInRange(0, 7) == 0 ? p.ConsumeIntegralInRange(-100, 10000)
                                                                   : p.ConsumeIntegralInRange(0, 5000);
        value = hundredths / 100.0;
        exact = Rational(hundredths, 100);
    };
    percent(in.tolerances.supplyPercent, in.supplyPercent);
    percent(in.tolerances.ledVoltagePercent, in.ledPercent);
    if (p.ConsumeIntegralInRange(0, 3) == 0) {
        const int lowest = p.ConsumeIntegralInRange(0, 5000), highest = p.ConsumeIntegralInRange(0, 5000);
        in.tolerances.supplyRange = core::SupplyRange{lowest / 100.0, highest / 100.0};
        in.lowestSupply = Rational(lowest, 100);
        in.highestSupply = Rational(highest, 100);
    }
    if (p.ConsumeIntegralInRange(0, 3) == 0) {
        const int hundredths = p.ConsumeIntegralInRange(1, 10000);
        in.tolerances.currentLimitMilliamperes = hundredths / 100.0;
        in.limit = Rational(hundredths, 100 * 1000);
    }
    return in;
}

// The supply's two ends and the LEDs' spread the tolerances allow for a
// supply of `supply`; none when a percent lies beyond 0 ... 50 or the range
// is not above 0 and ascending.
struct ExactSpread {
    Rational lowestSupply, highestSupply, ledSpread;
};

inline std::optional<ExactSpread> spreadOf(const ToleranceInput& in, const Rational& supply) {
    const auto accepted = [](const Rational& percent) { return percent >= 0 && percent <= 50; };
    if (!accepted(in.ledPercent)) return std::nullopt;
    ExactSpread s;
    s.ledSpread = in.ledPercent / 100;
    if (in.lowestSupply) {
        if (!(*in.lowestSupply > 0) || *in.lowestSupply > *in.highestSupply) return std::nullopt;
        s.lowestSupply = *in.lowestSupply;
        s.highestSupply = *in.highestSupply;
    } else {
        if (!accepted(in.supplyPercent)) return std::nullopt;
        s.lowestSupply = supply * (1 - in.supplyPercent / 100);
        s.highestSupply = supply * (1 + in.supplyPercent / 100);
    }
    return s;
}

// The smallest rating at least twice `watts`; none when 5 W falls short.
inline std::optional<double> ratingFor(const Rational& watts) {
    for (double rating : core::PowerRatings)
        if (Rational(rating) >= 2 * watts) return rating;
    return std::nullopt;
}

// The most LEDs in series that leave a voltage for the resistor.
inline Integer longestLeavingVoltage(const Rational& supply, const Rational& ledVoltage) {
    const Rational quotient = supply / ledVoltage;
    Integer whole = boost::multiprecision::numerator(quotient) / boost::multiprecision::denominator(quotient);
    if (whole * ledVoltage >= supply) --whole;
    return whole;
}

// The count the figures use: the typed one, or the one the check tick
// lowers it to where it lies above the supply's quotient. The tick works
// that quotient out in its own precision (66 V over 2,2 V LEDs is just
// under 30 there), so its count is taken from the tick, and only checked
// to lie within one of the exact quotient rounded down.
inline std::int64_t countOfFigures(const CircuitInput& in) {
    core::CalculatorFields f = in.fields;
    core::checkTick(f);
    const std::string& text = core::modeOf(f) == core::Mode::KnownValues ? f.LEDs : f.Ledss;
    const auto count = readIntegerText(text);
    require(count && in.count && *count <= *in.count, "the check tick raised the count or left no number", text);
    if (*count != *in.count) {
        const Rational quotient = *in.supply / *in.ledVoltage;
        const Integer whole = boost::multiprecision::numerator(quotient) / boost::multiprecision::denominator(quotient);
        require(whole - 1 <= *count && *count <= whole, "the check tick lowered the count to another than the quotient",
                text);
    }
    return *count;
}

// A figure's text ("18,2 mA") read back: its number, once the unit is cut
// off; none when the text does not end in the unit or holds no number.
inline std::optional<long double> shownNumber(std::string_view text, std::string_view unit) {
    if (!text.ends_with(unit)) return std::nullopt;
    const std::string_view number = text.substr(0, text.size() - unit.size());
    if (number.empty() || number.find_first_not_of("0123456789.,") != std::string_view::npos) return std::nullopt;
    return readWrittenNumber(number);
}

// Whether `shown` is `exact` rounded to `digits` significant digits: within
// half a unit of the last, and a little for the reading back.
inline bool roundsTo(long double shown, const Rational& exact, int digits) {
    const long double value = approximate(exact);
    if (value == 0) return shown == 0;
    const long double unit = std::pow(10.0L, std::floor(std::log10(value)) - (digits - 1));
    return std::fabs(shown - value) <= unit * 0.5L + value * 1e-15L;
}

}  // namespace oracle
