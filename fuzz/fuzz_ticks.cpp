// Both ticks on calculator fields whose texts come from the input, in
// either mode and with neither mode.
//
// Input: one control byte (byte % 3: known values, LED type, neither;
// bit 2: calculation enabled at the start), then the fields
// LEDI|LEDU|LEDs|Gerilim|Ledss|gerilim2|LEdtip separated by '|'. A LEdtip
// of one byte picks a row of the LED table, a longer one is taken as text.
//
// After every tick: the nine results are all empty or all written, there
// is advice only beside written results, a tick touches only what it may,
// a repeated tick changes nothing more, and written results agree with the
// ohm row and with the resistance formula.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/calculator.h"
#include "core/mode.h"
#include "core/numbertext.h"
#include "core/warningtexts.h"
#include "fuzz/oracle.h"

namespace {

using core::CalculatorFields;
using core::Mode;
using core::modeOf;
using oracle::require;

using core::kMaximumAfter;
using core::kMaximumBefore;
using core::kNoResistor;
using core::kPleaseFill;
// Both note texts are compared whole against the warning line and ToEdit, so a change to either
// constant changes what the checks accept.
constexpr std::string_view kTolerance = core::kToleranceNote;
constexpr std::string_view kInvalid = core::kInvalidValues;

// The nine result fields, ohm row first; sameResults compares them pairwise in this fixed order,
// so a field added here is checked everywhere at once.
std::vector<const std::string*> results(const CalculatorFields& f) {
    return {&f.OEdit, &f.KEdit, &f.MEdit, &f.GEdit, &f.MeEdit, &f.MiEdit, &f.Nedit, &f.PEdit, &f.ToEdit};
}

// True only when every result is empty; resultsWritten is its counterpart, and a state where
// neither holds is the half-written case the ticks must never leave.
bool resultsEmpty(const CalculatorFields& f) {
    for (const std::string* r : results(f))
        if (!r->empty()) return false;
    return true;
}

bool resultsWritten(const CalculatorFields& f) {
    for (const std::string* r : results(f))
        if (r->empty()) return false;
    return true;
}

// The nine results and the advice that goes with them.
bool sameResults(const CalculatorFields& a, const CalculatorFields& b) {
    const auto ra = results(a), rb = results(b);
    for (std::size_t i = 0; i < ra.size(); ++i)
        if (*ra[i] != *rb[i]) return false;
    return a.advice == b.advice;
}

// The typed texts and both mode boxes, but not the results, warning or timer, so the checks can
// allow those to change while the inputs stay fixed.
bool sameInputs(const CalculatorFields& a, const CalculatorFields& b) {
    return a.LEDI == b.LEDI && a.LEDU == b.LEDU && a.LEDs == b.LEDs && a.Gerilim == b.Gerilim && a.LEdtip == b.LEdtip &&
           a.Ledss == b.Ledss && a.gerilim2 == b.gerilim2 && a.bsSkinCheckRadioBox1 == b.bsSkinCheckRadioBox1 &&
           a.bsSkinCheckRadioBox2 == b.bsSkinCheckRadioBox2;
}

// Every field a tick may touch; used to prove a tick with no mode, or a repeated tick, changed
// nothing at all.
bool sameFields(const CalculatorFields& a, const CalculatorFields& b) {
    return sameInputs(a, b) && sameResults(a, b) && a.uyari == b.uyari && a.Timer1Enabled == b.Timer1Enabled;
}

// A lone zero counts as unfilled whatever its comma: "0", "0,", ",0" and "," are unfilled, while
// "00" and "0,0" count as filled.
bool filled(const std::string& t) { return !(t.empty() || t == "0" || t == "0," || t == ",0" || t == ","); }

// In LED type mode the table row supplies voltage and current, so only the count and supply must
// be typed; Mode::None also takes this second branch.
bool requiredFilled(const CalculatorFields& f) {
    if (modeOf(f) == Mode::KnownValues) return filled(f.LEDI) && filled(f.LEDU) && filled(f.LEDs) && filled(f.Gerilim);
    return filled(f.Ledss) && filled(f.gerilim2);
}

// A text outside the grammar becomes NaN, so later isfinite tests skip the comparisons that need
// it.
long double readReal(const std::string& text) {
    const auto r = oracle::readRealText(text);
    if (!r) return NAN;
    const long double m = oracle::referenceMagnitude(*r);
    return r->negative ? -m : m;
}

// The resistance the inputs describe, (supply − count × LED voltage) /
// current, as the range it can take once the supply, the product, the
// current and the quotient are each stored as a double (relative error
// 2^-53, and up to half the smallest double where one underflows).
struct Estimate {
    // NaN bounds mean no estimate could be made; checkWrittenResults compares only when both are
    // finite.
    long double low = NAN, high = NAN;
};

// The current is typed in milliamperes in known-values mode, hence the division by 1000; an
// unreadable count counts as 0, and an LEdtip naming no table row gives no estimate.
Estimate estimateResistance(const CalculatorFields& f) {
    long double supply, voltage, current, count;
    if (modeOf(f) == Mode::KnownValues) {
        supply = readReal(f.Gerilim);
        voltage = readReal(f.LEDU);
        current = readReal(f.LEDI) / 1000;
        count = static_cast<long double>(oracle::readIntegerText(f.LEDs).value_or(0));
    } else {
        const core::LedType* type = nullptr;
        for (const core::LedType& t : core::LedTypes)
            if (t.text == f.LEdtip) type = &t;
        if (!type) return {};
        supply = readReal(f.gerilim2);
        voltage = type->voltage;
        current = type->current;
        count = static_cast<long double>(oracle::readIntegerText(f.Ledss).value_or(0));
    }
    // eps is 2^-52, twice a double's rounding unit, leaving a margin; tiny is the smallest
    // subnormal and covers underflow.
    const long double eps = std::ldexp(1.0L, -52), tiny = std::ldexp(1.0L, -1074);
    const long double product = count * voltage;
    const long double numerator = supply - product;
    // Covers the rounding of the supply, of the product and of the subtraction, each bounded by
    // the larger operand.
    const long double numeratorError = (std::fabs(supply) + std::fabs(product)) * eps + 2 * tiny;
    const long double currentError = std::fabs(current) * eps + tiny;
    // Written as a negated comparison so a NaN current also returns; if the current's interval
    // reaches zero the quotient has no finite bound.
    if (!(std::fabs(current) > currentError)) return {};  // the current could round to zero
    Estimate e;
    e.low = e.high = numerator / current;
    // While the current's interval excludes zero the quotient is monotone in each operand, so its
    // extremes lie at the four corners tried here.
    for (long double n : {numerator - numeratorError, numerator + numeratorError})
        for (long double i : {current - currentError, current + currentError}) {
            e.low = std::min(e.low, n / i);
            e.high = std::max(e.high, n / i);
        }
    // Widens once more for the rounding of the stored quotient itself.
    e.low -= std::fabs(e.low) * eps + tiny;
    e.high += std::fabs(e.high) * eps + tiny;
    return e;
}

void checkWrittenResults(const CalculatorFields& f, std::string_view input) {
    const std::string& o = f.OEdit;
    const auto ohms = oracle::readIntegerText(o);
    // The ohm row must be canonical digits: "007", "+7", "-0" and texts with blanks fail, "-12"
    // and "0" pass.
    require(ohms.has_value() && (o == "0" || (o[0] == '-' ? o[1] : o[0]) != '0') && o.find(' ') == std::string::npos &&
                o[0] != '+' && o != "-0",
            "OEdit is not the plain digits of a 32-bit integer", input);
    require(f.KEdit == oracle::shiftedDecimal(o, 3), "KEdit is not OEdit / 10^3", input);
    require(f.MEdit == oracle::shiftedDecimal(o, 6), "MEdit is not OEdit / 10^6", input);
    require(f.GEdit == oracle::shiftedDecimal(o, 9), "GEdit is not OEdit / 10^9", input);
    const std::string zeros3 = o == "0" ? "" : "000";
    // Each smaller unit appends three zeros to the one before: OEdit "47" gives MeEdit "47000" and
    // MiEdit "47000000", while a zero row stays "0" throughout.
    require(f.MeEdit == (o == "0" ? "0" : o + "000"), "MeEdit is not OEdit followed by three zeros", input);
    require(f.MiEdit == (o == "0" ? "0" : f.MeEdit + zeros3), "MiEdit is not MeEdit followed by three zeros", input);
    require(f.Nedit == (o == "0" ? "0" : f.MiEdit + zeros3), "Nedit is not MiEdit followed by three zeros", input);
    require(f.PEdit == (o == "0" ? "0" : f.Nedit + zeros3), "PEdit is not Nedit followed by three zeros", input);
    require(f.ToEdit == kTolerance, "ToEdit is not the tolerance note", input);

    // The ohm row is the resistance rounded up to whole ohms.
    const Estimate e = estimateResistance(f);
    if (std::isfinite(e.low) && std::isfinite(e.high)) {
        const long double w = static_cast<long double>(*ohms);
        // Rounding up adds less than one, so the row lies in [low, high + 1]: an estimate of
        // [47.2, 47.3] admits only 48.
        require(w >= e.low && w <= e.high + 1, "OEdit is not the resistance rounded up", input);
    }
}

void calculation(CalculatorFields& f, std::string_view input) {
    // The snapshot lets the checks below tell what the tick changed.
    const CalculatorFields before = f;
    const bool ok = core::calculationTick(f);
    require(sameInputs(f, before) && f.uyari == before.uyari && f.Timer1Enabled == before.Timer1Enabled,
            "the calculation tick changed more than the results", input);
    require(resultsEmpty(f) || resultsWritten(f), "the calculation tick left the results half written", input);
    require(f.advice.empty() || resultsWritten(f), "the calculation tick left advice without results", input);

    // With no mode chosen the tick must succeed and change nothing.
    if (modeOf(f) == Mode::None) {
        require(ok && sameFields(f, before), "the calculation tick changed a field with no mode chosen", input);
        return;
    }
    // A failure clears; a success either writes for filled inputs or clears because an input is
    // unfilled.
    if (!ok) {
        require(resultsEmpty(f), "a failed calculation tick did not clear the results", input);
    } else if (resultsWritten(f)) {
        require(requiredFilled(f), "the calculation tick wrote results for an unfilled input", input);
        checkWrittenResults(f, input);
    } else {
        require(!requiredFilled(f), "the calculation tick cleared the results of filled inputs", input);
    }

    // Running the tick again on its own output must report the same and change nothing.
    CalculatorFields again = f;
    require(core::calculationTick(again) == ok && sameFields(again, f), "a repeated calculation tick changed something",
            input);
}

void check(CalculatorFields& f, std::string_view input) {
    const CalculatorFields before = f;
    const bool ok = core::checkTick(f);
    // The check tick may only clear results, never rewrite them.
    require(resultsEmpty(f) || sameResults(f, before), "the check tick changed results other than clearing them",
            input);
    require(resultsEmpty(f) || resultsWritten(f), "the check tick left the results half written", input);
    require(f.advice.empty() || resultsWritten(f), "the check tick left advice without results", input);

    const Mode mode = modeOf(f);
    if (mode == Mode::None) {
        require(ok && sameFields(f, before), "the check tick changed a field with no mode chosen", input);
        return;
    }
    const std::string& count = mode == Mode::KnownValues ? f.LEDs : f.Ledss;
    const std::string& countBefore = mode == Mode::KnownValues ? before.LEDs : before.Ledss;
    // Putting back the old count lets every other input be compared, since lowering the count is
    // the one input change this tick may make.
    CalculatorFields withoutCount = f;
    (mode == Mode::KnownValues ? withoutCount.LEDs : withoutCount.Ledss) = countBefore;
    require(sameInputs(withoutCount, before), "the check tick changed an input other than the count", input);

    // The outcome is read from the warning line: invalid values, a request to fill, no resistor
    // needed, or a maximum count.
    if (!ok) {
        require(f.uyari == kInvalid && !f.Timer1Enabled && resultsEmpty(f),
                "a failed check tick did not ask for valid values, stop and clear", input);
    } else if (f.uyari == kPleaseFill) {
        require(f.Timer1Enabled == before.Timer1Enabled && count == countBefore && sameResults(f, before),
                "the request to fill in the fields changed the calculation or the count", input);
    } else if (f.uyari == kNoResistor) {
        require(!f.Timer1Enabled && resultsEmpty(f) && count == countBefore,
                "no resistor needed, but the calculation is on or the results stay", input);
    } else {
        // The maximum warning is kMaximumBefore, the digits, then kMaximumAfter; anything else on
        // the line fails.
        const std::string& u = f.uyari;
        require(u.size() > kMaximumBefore.size() + kMaximumAfter.size() && u.starts_with(kMaximumBefore) &&
                    u.ends_with(kMaximumAfter),
                "the warning line is none of its texts", input);
        const std::string maximum =
            u.substr(kMaximumBefore.size(), u.size() - kMaximumBefore.size() - kMaximumAfter.size());
        const auto n = oracle::readIntegerText(maximum);
        require(n && *n != 0 && maximum.find_first_of(" +") == std::string::npos && maximum[0] != '0',
                "the maximum is not the digits of a non-zero integer", input);
        require(f.Timer1Enabled, "a maximum is shown but the calculation is off", input);
        require(count == countBefore || count == maximum, "the count was changed to something but the maximum", input);
        // A count is expected to be lowered only when it exceeds the maximum by more than a
        // relative 1e-12; an unfilled count reads as NaN and skips this.
        const long double typed = filled(countBefore) ? readReal(countBefore) : NAN;
        if (std::isfinite(typed) && typed - static_cast<long double>(*n) > 1e-12L * std::max(1.0L, std::fabs(typed)))
            require(count == maximum, "a count above the maximum was not lowered", input);

        // In LED type mode the voltage comes from the table row whose text matches; with no match
        // it stays NaN and the quotient check is skipped.
        const long double supply = readReal(mode == Mode::KnownValues ? f.Gerilim : f.gerilim2);
        long double voltage = NAN;
        if (mode == Mode::KnownValues)
            voltage = readReal(f.LEDU);
        else
            for (const core::LedType& t : core::LedTypes)
                if (t.text == f.LEdtip) voltage = t.voltage;
        const long double quotient = supply / voltage;
        // Rounded down, the maximum lies within one below the quotient: 12 / 3.1 ≈ 3.87 admits 3.
        if (std::isfinite(quotient))
            require(std::fabs(static_cast<long double>(*n) - quotient) <= 1 + 1e-12L * std::fabs(quotient),
                    "the maximum is not supply / LED voltage rounded down", input);
    }

    CalculatorFields again = f;
    require(core::checkTick(again) == ok && sameFields(again, f), "a repeated check tick changed something", input);
}

// Control byte 5 gives mode 5 % 3 = 2, no mode, and bit 2 set, so the timer starts enabled.
CalculatorFields fieldsFrom(std::string_view input) {
    CalculatorFields f;
    if (input.empty()) return f;
    const unsigned char control = static_cast<unsigned char>(input[0]);
    constexpr Mode kModes[] = {Mode::KnownValues, Mode::LedType, Mode::None};
    const Mode mode = kModes[control % 3];
    f.bsSkinCheckRadioBox1 = mode == Mode::KnownValues;
    f.bsSkinCheckRadioBox2 = mode == Mode::LedType;
    f.Timer1Enabled = (control & 4) != 0;

    std::string* texts[] = {&f.LEDI, &f.LEDU, &f.LEDs, &f.Gerilim, &f.Ledss, &f.gerilim2};
    std::string_view rest = input.substr(1);
    std::size_t i = 0;
    // Fields are split at each '|'; when the text runs out the later fields stay empty, and empty
    // texts between bars are kept: "\x00" "12|3" sets LEDI "12" and LEDU "3".
    for (; i < std::size(texts) && !rest.empty(); ++i) {
        const std::size_t bar = rest.find('|');
        *texts[i] = rest.substr(0, bar);
        rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
    }
    // LEdtip is set only after all six fields were read and text remains; a single byte picks row
    // byte % 8 of the table.
    if (i == std::size(texts) && !rest.empty()) {
        if (rest.size() == 1)
            f.LEdtip = core::LedTypes[static_cast<unsigned char>(rest[0]) % 8].text;
        else
            f.LEdtip = rest;
    }
    return f;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    CalculatorFields f = fieldsFrom(input);
    // Both timers run on the same fields: results a calculation wrote may
    // then be cleared by a check, and calculated again.
    calculation(f, input);
    check(f, input);
    calculation(f, input);
    check(f, input);
    return 0;
}
