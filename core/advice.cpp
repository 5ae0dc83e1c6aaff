#include "core/advice.h"

#include <charconv>
#include <cmath>
#include <cstddef>

namespace core {

namespace {

// The preferred numbers of IEC 60063, one decade, times ten. These are the
// values the standard lists and the shops stock; eight of the E24 values
// (27 to 47, and 82) are not the rounded geometric series 10^(i/24), which
// would give 26, 29, 32, 35, 38, 42, 46 and 83, so they are written out
// rather than computed.
constexpr std::array<int, 24> kE24Decade = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                            33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
constexpr std::array<int, 12> kE12Decade = {10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};

// The multipliers of the decades that start at 10 Ω, 100 Ω ... 1 MΩ; the
// 1 Ω decade is divided by ten instead, which gives the double nearest to
// 1,2 Ω and not 12 x 0,1. 10 MΩ alone closes the range.
constexpr std::array<double, 6> kDecadeScale = {1, 10, 100, 1e3, 1e4, 1e5};

// `value` (not negative, finite) rounded to nearest at `digits` significant
// digits, with a decimal comma, a thousands point and no trailing zeros:
// 18.1818 -> "18,2", 1000 -> "1.000", 0.00001 -> "0,00001".
std::string significantText(double value, int digits) {
    char buffer[64];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, digits - 1);
    if (error != std::errc()) return "?";
    // "d.dde+XX": the figures without the point, then the exponent.
    std::string figures;
    const char* p = buffer;
    for (; p != end && *p != 'e'; ++p)
        if (*p != '.') figures += *p;
    int exponent = 0;
    if (p != end) {
        ++p;
        if (p != end && *p == '+') ++p;
        std::from_chars(p, end, exponent);
    }
    const int integerDigits = exponent + 1;
    std::string integer, fraction;
    if (integerDigits <= 0) {
        integer = "0";
        fraction = std::string(std::size_t(-integerDigits), '0') + figures;
    } else if (std::size_t(integerDigits) >= figures.size()) {
        integer = figures + std::string(std::size_t(integerDigits) - figures.size(), '0');
    } else {
        integer = figures.substr(0, std::size_t(integerDigits));
        fraction = figures.substr(std::size_t(integerDigits));
    }
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    std::string text;
    for (std::size_t i = 0; i < integer.size(); ++i) {
        if (i > 0 && (integer.size() - i) % 3 == 0) text += '.';
        text += integer[i];
    }
    if (!fraction.empty()) text += ',' + fraction;
    return text;
}

std::string ohmsText(double ohms) {
    if (ohms >= 1e6) return significantText(ohms / 1e6, 2) + " MΩ";
    if (ohms >= 1e3) return significantText(ohms / 1e3, 2) + " kΩ";
    return significantText(ohms, 2) + " Ω";
}

std::string ratingText(double watts) {
    if (watts == 0.125) return "⅛ W";
    if (watts == 0.25) return "¼ W";
    if (watts == 0.5) return "½ W";
    return significantText(watts, 1) + " W";
}

std::string choiceLine(const ResistorChoice& choice) {
    const OperatingPoint& point = choice.point;
    std::string line = std::string(choice.series->name) + " (±%" + std::to_string(choice.series->tolerancePercent) +
                       "): " + ohmsText(choice.ohms) + " → " + significantText(point.current * 1000, 3) + " mA, " +
                       significantText(point.power, 2) + " W — ";
    if (point.rating)
        line += ratingText(*point.rating) + " direnç yeterli";
    else
        line += ratingText(PowerRatings.back()) + " direnç yetmez";
    return line;
}

}  // namespace

const ResistorSeries E24 = {"E24", 5, kE24Decade};
const ResistorSeries E12 = {"E12", 10, kE12Decade};

std::optional<double> standardValueAtOrAbove(const ResistorSeries& series, double ohms) {
    // A NaN fails the first test as well.
    if (!(ohms > 0) || ohms > kLargestStandardOhms) return std::nullopt;
    for (const int value : series.decade)
        if (value / 10.0 >= ohms) return value / 10.0;
    for (const double scale : kDecadeScale)
        for (const int value : series.decade)
            if (value * scale >= ohms) return value * scale;
    return kLargestStandardOhms;
}

std::optional<double> powerRatingFor(double watts) {
    for (const double rating : PowerRatings)
        if (rating >= 2 * watts) return rating;
    return std::nullopt;
}

OperatingPoint operatingPoint(double ohms, double supply, double ledVoltage, std::int32_t count) {
    const double drop = supply - static_cast<double>(count) * ledVoltage;
    // The power from the voltage alone, so that 10 V across 200 Ω is
    // exactly 0,5 W and not the square of a rounded current.
    const double power = drop * drop / ohms;
    return {drop / ohms, power, powerRatingFor(power)};
}

std::optional<ResistorAdvice> resistorAdvice(const Circuit& circuit, double ohms) {
    const auto e24 = standardValueAtOrAbove(E24, ohms);
    const auto e12 = standardValueAtOrAbove(E12, ohms);
    if (!e24 || !e12) return std::nullopt;
    const auto pointOf = [&circuit](double value) {
        return operatingPoint(value, circuit.supply, circuit.ledVoltage, circuit.count);
    };
    ResistorAdvice advice = {{&E24, *e24, pointOf(*e24)}, {&E12, *e12, pointOf(*e12)}};
    // A circuit that leaves no voltage across the resistor, or values
    // beyond the double range, give no advice.
    for (const ResistorChoice* choice : {&advice.e24, &advice.e12})
        if (!(choice->point.current > 0) || !std::isfinite(choice->point.power)) return std::nullopt;
    return advice;
}

std::string adviceText(const ResistorAdvice& advice) { return choiceLine(advice.e24) + "\n" + choiceLine(advice.e12); }

}  // namespace core
