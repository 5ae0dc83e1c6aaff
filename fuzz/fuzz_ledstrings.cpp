// String plans for the main window's inputs of either mode, a total of
// LEDs (now and then beyond 1 ... 1000), a length asked for or none, a
// battery, the Tolerans tab's tolerances or none, and a series.
//
// Each plan is checked against the exact values of its texts: its LEDs add
// up to the total, every string leaves a voltage for its resistor, and
// without a length asked for the strings are the fewest that hold the
// total, at most one LED apart, and as long as the supply (with
// tolerances: the band) lets them be. Each string's resistor is the
// series' value at or above the resistance for that count, and its worst
// case is the least and greatest of the eight corners. A refusal names a
// reason its inputs have. Every text is in the window's faces.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ledstrings.h"
#include "core/safety.h"
#include "fuzz/circuit_reference.h"
#include "fuzz/oracle.h"

namespace {

using core::NoPlanReason;
using core::StringPlan;
using oracle::Integer;
using oracle::Rational;

struct Input {
    oracle::CircuitInput circuit;
    core::StringRequest request;
    std::optional<oracle::ToleranceInput> tolerances;
    const core::ResistorSeries* series;
    std::string text;  // for the report of a violation
};

Input decode(FuzzedDataProvider& p) {
    Input in;
    in.circuit = oracle::consumeCircuit(p, false);
    in.series = core::AllResistorSeries[p.ConsumeIntegralInRange<std::size_t>(0, core::AllResistorSeries.size() - 1)];
    // Mostly a few dozen LEDs, which keeps a run fast (with tolerances the
    // plan tries every length down from the longest); now and then up to
    // the most a plan takes, or beyond.
    switch (p.ConsumeIntegralInRange(0, 15)) {
        case 0:
            in.request.totalLeds = p.ConsumeIntegralInRange(-5, 1010);
            break;
        case 1:
        case 2:
        case 3:
            in.request.totalLeds = p.ConsumeIntegralInRange(1, core::kMostLedsInPlan);
            break;
        default:
            in.request.totalLeds = p.ConsumeIntegralInRange(1, 60);
    }
    if (p.ConsumeIntegralInRange(0, 3) == 0) in.request.ledsPerString = p.ConsumeIntegralInRange(-2, 1010);
    if (p.ConsumeIntegralInRange(0, 3) == 0) in.request.batteryMilliampereHours = p.ConsumeIntegralInRange(-10, 100000);
    in.request.tolerances.reset();
    if (p.ConsumeBool()) {
        in.tolerances = oracle::consumeTolerances(p);
        in.request.tolerances = in.tolerances->tolerances;
    }
    in.text = in.circuit.describe() + "; " + std::string(in.series->name) + ", total " +
              std::to_string(in.request.totalLeds) + ", per string " +
              (in.request.ledsPerString ? std::to_string(*in.request.ledsPerString) : "-") + ", tolerances " +
              (in.tolerances ? "yes" : "no");
    return in;
}

// The exact inputs of a plan.
struct Exact {
    Rational supply, ledVoltage, current;
};

// Whether the current stays between half and one and a half times the one
// asked for at every corner.
bool withinBand(const oracle::Corners& c, const Rational& asked) {
    return c.least * 2 >= asked && c.greatest * 2 <= asked * 3;
}

// The corners of a string of `leds` on its series value; none beyond the
// series.
std::optional<oracle::Corners> stringCorners(const Exact& x, std::int32_t leds, const std::vector<Rational>& values,
                                             const Rational& resistorSpread, const oracle::ExactSpread& spread) {
    const Rational resistance = (x.supply - leds * x.ledVoltage) / x.current;
    const std::size_t i = oracle::indexAtOrAbove(values, resistance);
    if (i == values.size()) return std::nullopt;
    return oracle::cornersOf(spread.lowestSupply, spread.highestSupply, leds * x.ledVoltage, spread.ledSpread,
                             values[i], resistorSpread);
}

void checkRefusal(const core::NoPlan& none, const Input& in, const std::optional<Exact>& x) {
    using oracle::require;
    require(!none.text.empty() && oracle::inFaces(none.text), "a refusal's text is empty or outside the faces",
            in.text);
    const std::int32_t total = in.request.totalLeds;
    switch (none.reason) {
        case NoPlanReason::MissingInputs:
            require(!x, "inputs that are all numbers refused as missing", in.text);
            return;
        case NoPlanReason::InvalidInputs:
            require(x && !(x->ledVoltage > 0 && x->current > 0), "valid inputs refused as invalid", in.text);
            return;
        case NoPlanReason::TotalOutOfRange:
            require(total < 1 || total > core::kMostLedsInPlan, "a total within range refused", in.text);
            return;
        case NoPlanReason::NoVoltageForOneLed:
            require(x && x->ledVoltage >= x->supply, "one LED refused though it leaves a voltage", in.text);
            return;
        case NoPlanReason::EmptyString:
            require(in.request.ledsPerString && *in.request.ledsPerString < 1, "a length of one or more refused",
                    in.text);
            return;
        case NoPlanReason::StringTooLong:
            require(x && in.request.ledsPerString &&
                        std::min(*in.request.ledsPerString, total) * x->ledVoltage >= x->supply,
                    "a length that leaves a voltage refused as too long", in.text);
            return;
        case NoPlanReason::BeyondStandardValues:
            // The shortest string needs the most resistance: even a single
            // LED's must lie above 10 MΩ.
            require(x && (x->supply - x->ledVoltage) / x->current > oracle::tenTo(7),
                    "a plan refused beyond 10 MΩ whose strings all lie within", in.text);
            return;
    }
    oracle::fail("a refusal of no known reason", in.text);
}

void checkPlan(const StringPlan& plan, const Input& in, const std::optional<Exact>& maybe) {
    using oracle::require;
    const std::string& t = in.text;
    require(maybe.has_value(), "a plan for inputs that are not all numbers", t);
    const Exact& x = *maybe;
    const std::int32_t total = in.request.totalLeds;
    const auto& asked = in.request.ledsPerString;
    require(
        x.ledVoltage > 0 && x.current > 0 && total >= 1 && total <= core::kMostLedsInPlan && x.ledVoltage < x.supply,
        "a plan for inputs it should refuse", t);
    if (asked)
        require(*asked >= 1 && std::min(*asked, total) * x.ledVoltage < x.supply,
                "a plan for a length it should refuse", t);

    const Integer leaving = oracle::longestLeavingVoltage(x.supply, x.ledVoltage);
    const std::int32_t supplyLongest = leaving >= total ? total : leaving.convert_to<std::int32_t>();

    // The strings: all LEDs, longest first, each leaving a voltage.
    require(!plan.groups.empty() && plan.groups.size() <= 2, "a plan of no group or more than two", t);
    std::int64_t leds = 0, strings = 0;
    std::int32_t shortest = total, longest = 0;
    for (std::size_t g = 0; g < plan.groups.size(); ++g) {
        const core::StringGroup& group = plan.groups[g];
        require(group.strings >= 1 && group.ledsPerString >= 1, "a group of no string or an empty string", t);
        if (g > 0)
            require(group.ledsPerString < plan.groups[g - 1].ledsPerString, "the groups are not longest first", t);
        require(group.ledsPerString * x.ledVoltage < x.supply, "a string takes the whole supply or more", t);
        leds += std::int64_t(group.strings) * group.ledsPerString;
        strings += group.strings;
        shortest = std::min(shortest, group.ledsPerString);
        longest = std::max(longest, group.ledsPerString);
    }
    require(leds == total, "the plan's LEDs do not add up to the total", t);
    require(plan.stringCount() == strings, "the string count is not the groups' strings", t);
    require(longest <= plan.longestString && plan.longestString <= supplyLongest,
            "a string longer than the plan's longest, or that longer than the supply allows", t);
    if (asked) {
        // The length asked for, and the rest in one shorter string.
        require(longest == std::min(*asked, total), "the strings are not of the length asked for", t);
        require(plan.groups.size() == 1 || plan.groups[1].strings == 1, "more than one string holds the rest", t);
    } else {
        require(longest - shortest <= 1, "strings more than one LED apart", t);
        require(strings == (total + plan.longestString - 1) / plan.longestString,
                "not the fewest strings of the longest length", t);
    }

    // The planned length: the supply's longest, or with tolerances the
    // longest within the band, where any length is.
    const std::vector<Rational>& values = oracle::seriesValues(*in.series);
    const Rational resistorSpread = oracle::toleranceOfSeries(*in.series);
    const std::optional<oracle::ExactSpread> spread =
        in.tolerances ? oracle::spreadOf(*in.tolerances, x.supply) : std::nullopt;
    if (!asked && spread) {
        const auto inBand = [&](std::int32_t n) {
            const auto c = stringCorners(x, n, values, resistorSpread, *spread);
            return c && withinBand(*c, x.current);
        };
        std::int32_t expected = supplyLongest;
        for (std::int32_t n = supplyLongest; n >= 1; --n)
            if (inBand(n)) {
                expected = n;
                break;
            }
        require(plan.longestString == expected, "the planned length is not the longest within the band", t);
    } else if (!asked) {
        require(plan.longestString == supplyLongest, "the planned length is not the longest the supply allows", t);
    }

    // Each string's resistor and what it gives.
    Rational supplyCurrent = 0, ledPower = 0;
    for (const core::StringGroup& group : plan.groups) {
        const Rational ledsVoltage = group.ledsPerString * x.ledVoltage;
        const Rational resistance = (x.supply - ledsVoltage) / x.current;
        require(oracle::nearDouble(group.resistance, resistance), "a group's resistance is not its inputs'", t);
        const std::size_t i = oracle::indexAtOrAbove(values, resistance);
        require(i < values.size(), "a group's resistor beyond the series", t);
        require(oracle::nearDouble(group.ohms, values[i]),
                "a group's resistor is not the series' value at or above its resistance", t);
        const Rational current = (x.supply - ledsVoltage) / values[i];
        require(oracle::nearDouble(group.point.current, current), "a group's current is not what its resistor gives",
                t);
        require(group.point.rating == oracle::ratingFor(current * current * values[i]),
                "a group's rating is not the smallest at least twice its power", t);
        require(group.ohmsText.ends_with("Ω") && oracle::inFaces(group.ohmsText), "a group's value text", t);
        require(group.worst.has_value() == spread.has_value(), "a worst case without tolerances, or none with them", t);
        if (spread) {
            const oracle::Corners c = oracle::cornersOf(spread->lowestSupply, spread->highestSupply, ledsVoltage,
                                                        spread->ledSpread, values[i], resistorSpread);
            require(oracle::nearDouble(group.worst->least, c.least), "a string's least current is not the corners'", t);
            require(oracle::nearDouble(group.worst->greatest, c.greatest),
                    "a string's greatest current is not the corners'", t);
            require(oracle::nearDouble(group.worst->greatestPower, c.greatestPower),
                    "a string's greatest power is not the corners'", t);
            require(group.worst->rating == oracle::ratingFor(c.greatestPower),
                    "a string's rating is not for its greatest power", t);
            require(group.worst->withinBand == withinBand(c, x.current), "a string's band is not its corners'", t);
        }
        supplyCurrent += group.strings * current;
        ledPower += group.strings * ledsVoltage * current;
    }
    require(oracle::nearDouble(plan.supplyCurrent, supplyCurrent), "the supply current is not the strings' sum", t);
    require(oracle::nearDouble(plan.supplyPower, supplyCurrent * x.supply), "the supply power", t);
    require(oracle::nearDouble(plan.ledPower, ledPower), "the LEDs' power is not the strings' sum", t);
    require(oracle::nearDouble(plan.ledShare, ledPower / (supplyCurrent * x.supply)), "the LEDs' share", t);
    const auto& battery = in.request.batteryMilliampereHours;
    require(plan.batteryHours.has_value() == (battery && *battery > 0), "battery hours without a battery", t);
    if (plan.batteryHours)
        require(
            oracle::nearDouble(*plan.batteryHours, Rational(Integer(std::llround(*battery))) / (supplyCurrent * 1000)),
            "the battery's hours", t);

    // The text: a head line, a line a group, the totals, the battery, the
    // warnings; the touch-safety note above 60 V, last.
    require(oracle::inFaces(plan.text), "the plan's text is outside the faces", t);
    std::size_t lines = 1;
    for (char c : plan.text) lines += c == '\n';
    require(lines == 2 + plan.groups.size() + (plan.batteryHours ? 1 : 0) + plan.warnings.size(),
            "the plan's text has other lines than its parts", t);
    for (const std::string& warning : plan.warnings)
        require(!warning.empty() && warning.find('\n') == std::string::npos, "a warning is empty or breaks a line", t);
    const bool touchSafe = !(x.supply > static_cast<long long>(core::kTouchSafeVolts));
    require(touchSafe == (plan.warnings.empty() || plan.warnings.back() != core::kTouchSafetyNote),
            "the touch-safety note where the supply is safe, or none where it is not", t);
    for (const core::StringGroup& group : plan.groups) {
        const std::string head = oracle::groupThousands(std::to_string(group.strings)) + " dizi × " +
                                 oracle::groupThousands(std::to_string(group.ledsPerString)) + " LED (hesap ";
        require(plan.text.find("\n" + head) != std::string::npos, "a group has no line of its own", t);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider p(data, size);
    const Input in = decode(p);
    std::optional<Exact> x;
    if (in.circuit.supply && in.circuit.ledVoltage && in.circuit.current)
        x = Exact{*in.circuit.supply, *in.circuit.ledVoltage, *in.circuit.current};
    const core::StringPlanOutcome outcome = core::planStrings(in.circuit.fields, in.request, *in.series);
    if (const auto* none = std::get_if<core::NoPlan>(&outcome))
        checkRefusal(*none, in, x);
    else
        checkPlan(std::get<StringPlan>(outcome), in, x);
    oracle::require(
        core::planText(outcome) == (std::holds_alternative<StringPlan>(outcome) ? std::get<StringPlan>(outcome).text
                                                                                : std::get<core::NoPlan>(outcome).text),
        "planText is not the outcome's text", in.text);
    return 0;
}
