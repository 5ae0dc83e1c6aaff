// The power split of a resistor in a circuit of decimal inputs, and the
// texts the details window shows of it.
//
// Input (FuzzedDataProvider): the LED voltage, the count, the voltage left
// for the resistor (the supply is the LEDs' voltage plus it), the resistor
// and the asked current, each a decimal of up to ten figures with its power
// of ten; then the figures of the resistor's series (2 or 3).
//
// The figures are exact, so the laws hold to the last digit: the current is
// the drop over the resistor, the resistor's power is current² × R, the
// LEDs' and the resistor's powers add up to the supply's and the LEDs'
// share and the resistor's to one; the rating is the smallest of the common
// ratings that takes twice the power. Every double is the nearest one to
// its figure, every text reads back to it within its shown digits and has
// only characters the faces keep.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/exactfigures.h"
#include "core/exactpoint.h"
#include "core/figuretext.h"
#include "fuzz/oracle.h"

namespace {

using core::exact::Integer;
using core::exact::Rational;
using oracle::require;

Rational decimal(std::uint64_t figures, int exponent) {
    const Integer scale = boost::multiprecision::pow(Integer(10), static_cast<unsigned>(std::abs(exponent)));
    return exponent >= 0 ? Rational(Integer(figures) * scale) : Rational(Integer(figures), scale);
}

Rational decimalFrom(FuzzedDataProvider& in, std::uint64_t smallest, int lowest, int highest) {
    const std::uint64_t figures = in.ConsumeIntegralInRange<std::uint64_t>(smallest, 9999999999);
    return decimal(figures, in.ConsumeIntegralInRange(lowest, highest));
}

// The value a finite double stands for, exactly.
Rational exactly(double d) {
    int exponent;
    const double fraction = std::frexp(d, &exponent);
    const Integer figures = static_cast<long long>(std::ldexp(fraction, 53));
    exponent -= 53;
    return exponent >= 0 ? Rational(figures << exponent) : Rational(figures, Integer(1) << -exponent);
}

void requireNearest(double d, const Rational& exact, const char* what, const std::string& where) {
    require(std::isfinite(d), what, where);
    const Rational distance = abs(exactly(d) - exact);
    for (const double towards : {INFINITY, -INFINITY}) {
        const double neighbour = std::nextafter(d, towards);
        if (std::isfinite(neighbour)) require(distance <= abs(exactly(neighbour) - exact), what, where);
    }
}

long double approximately(const Rational& r) { return r.convert_to<long double>(); }

// A text of `unit`: "0,12 W" -> 0.12.
long double readBack(const std::string& text, std::string_view prefix, std::string_view suffix, const char* what,
                     const std::string& where) {
    require(text.starts_with(prefix) && text.ends_with(suffix) && text.size() > prefix.size() + suffix.size(), what,
            where + " -> " + text);
    const std::string_view number =
        std::string_view(text).substr(prefix.size(), text.size() - prefix.size() - suffix.size());
    require(number.find_first_not_of("0123456789.,") == std::string_view::npos, what, where + " -> " + text);
    return oracle::readWrittenNumber(number);
}

// Shown at `digits` significant digits, rounded half up: within half a unit
// of the last (of the rounded value's last, where it carried to a new
// decade).
void requireShown(long double shown, long double exact, int digits, const char* what, const std::string& where) {
    if (exact == 0) {
        require(shown == 0, what, where);
        return;
    }
    const long double unit = std::pow(10.0L, std::floor(std::log10(std::max(exact, shown))) - digits + 1);
    require(std::fabs(shown - exact) <= 0.5L * unit * (1 + 1e-12L), what, where);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    core::exact::Circuit circuit;
    circuit.mode = core::Mode::KnownValues;
    circuit.ledVoltage = decimalFrom(in, 0, -6, 2);
    circuit.count = in.ConsumeIntegralInRange<std::int32_t>(0, 2147483647);
    const Rational drop = decimalFrom(in, 1, -6, 4);
    circuit.supply = circuit.ledVoltage * circuit.count + drop;
    const Rational ohms = decimalFrom(in, 1, -3, 7);
    circuit.current = decimalFrom(in, 1, -9, 0);
    const int digits = in.ConsumeBool() ? 3 : 2;
    const std::string where = "U " + circuit.supply.str() + ", " + std::to_string(circuit.count) + " × " +
                              circuit.ledVoltage.str() + ", R " + ohms.str();

    const core::exact::PowerSplit split = core::exact::powerSplit(circuit, ohms);
    const Rational& current = split.point.current;
    const Rational& power = split.point.power;
    require(current * ohms == drop, "the current is not the drop over the resistor", where);
    require(power == current * current * ohms, "the resistor's power is not I² × R", where);
    require(split.ledPower == circuit.ledVoltage * circuit.count * current, "the LEDs' power is not n × U × I", where);
    require(split.supplyPower == circuit.supply * current, "the supply's power is not U × I", where);
    require(split.ledPower + power == split.supplyPower, "the LEDs' and the resistor's power do not add up", where);
    require(split.ledShare + power / split.supplyPower == 1, "the shares do not add up to one", where);

    // The common ratings, the smallest that takes twice the power.
    constexpr std::array<std::pair<int, int>, 7> kRatings = {{{1, 8}, {1, 4}, {1, 2}, {1, 1}, {2, 1}, {3, 1}, {5, 1}}};
    constexpr std::array<std::string_view, 7> kRatingTexts = {"⅛ W", "¼ W", "½ W", "1 W", "2 W", "3 W", "5 W"};
    std::optional<std::size_t> rating;
    for (std::size_t i = 0; i < kRatings.size() && !rating; ++i)
        if (Rational(kRatings[i].first, kRatings[i].second) >= 2 * power) rating = i;
    require(split.point.rating.has_value() == rating.has_value(),
            "a rating where none suffices, or none where one does", where);
    if (rating) {
        const Rational watts(kRatings[*rating].first, kRatings[*rating].second);
        require(exactly(*split.point.rating) == watts, "the rating is not the smallest that takes twice the power",
                where);
        require(power <= watts / 2, "the resistor's power is more than half its rating", where);
    }
    const std::string ratingText = core::neededRatingText(split.point.rating);
    require(ratingText == (rating ? std::string(kRatingTexts[*rating]) : "5 W yetmez"), "the rating's text is wrong",
            where + " -> " + ratingText);

    const core::PowerSplit approximate = split.approximate();
    requireNearest(approximate.point.current, current, "the current is not the nearest double", where);
    requireNearest(approximate.point.power, power, "the resistor's power is not the nearest double", where);
    requireNearest(approximate.ledPower, split.ledPower, "the LEDs' power is not the nearest double", where);
    requireNearest(approximate.supplyPower, split.supplyPower, "the supply's power is not the nearest double", where);
    requireNearest(approximate.ledShare, split.ledShare, "the LEDs' share is not the nearest double", where);
    require(approximate.point.rating == split.point.rating, "the rating changed on the way to doubles", where);

    // The texts: watts at two significant digits, the share as a percentage
    // (whole from 10 on, two significant digits below), milliamperes at
    // three.
    const std::pair<const Rational*, const char*> watts[] = {{&power, "the resistor's power text"},
                                                             {&split.ledPower, "the LEDs' power text"},
                                                             {&split.supplyPower, "the supply's power text"}};
    for (const auto& [value, what] : watts) {
        const std::string text = core::exact::wattsText(*value);
        oracle::requireFaceCharacters(text, what, where);
        requireShown(readBack(text, "", " W", what, where), approximately(*value), 2, what, where + " -> " + text);
    }
    const std::string share = core::exact::shareText(split.ledShare);
    oracle::requireFaceCharacters(share, "the share's text has a character the faces lack", where);
    const long double percent = approximately(split.ledShare * 100);
    requireShown(readBack(share, "%", "", "the share's text", where), percent, percent >= 100 ? 3 : 2,
                 "the share's text is not the share", where + " -> " + share);
    const std::string milliamperes = core::exact::milliamperesText(current);
    oracle::requireFaceCharacters(milliamperes, "the current's text has a character the faces lack", where);
    requireShown(readBack(milliamperes, "", " mA", "the current's text", where), approximately(current * 1000), 3,
                 "the current's text is not the current", where + " -> " + milliamperes);

    const std::string line = core::exact::operatingPointText(ohms, digits, split.point);
    oracle::requireFaceCharacters(line, "the operating point's text has a character the faces lack", where);
    require(line.ends_with(rating ? "direnç yeterli" : "direnç yetmez"),
            "the operating point's text misstates the rating", where + " -> " + line);
    return 0;
}
