#include "core/advice.h"

#include "core/figuretext.h"
#include "core/numbertext.h"

#include <cmath>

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

std::optional<double> realValue(std::string_view text) {
    const auto value = parseReal(text);
    if (!value) return std::nullopt;
    // The advice only shows three digits; plain doubles are plenty.
    return static_cast<double>(*value);
}

// The E24 and E12 values have two figures.
constexpr int kSeriesDigits = 2;

std::string choiceLine(const ResistorChoice& choice) {
    return std::string(choice.series->name) + " (±%" + std::to_string(choice.series->tolerancePercent) +
           "): " + operatingPointText(choice.ohms, kSeriesDigits, choice.point);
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

std::optional<ResistorAdvice> resistorAdvice(const CalculatorFields& f) {
    std::optional<double> supply, ledVoltage;
    std::optional<std::int32_t> count;
    if (f.bsSkinCheckRadioBox1) {
        supply = realValue(f.Gerilim);
        ledVoltage = realValue(f.LEDU);
        count = parseInteger(f.LEDs);
    } else if (f.bsSkinCheckRadioBox2) {
        supply = realValue(f.gerilim2);
        if (const LedType* type = findLedType(f.LEdtip)) ledVoltage = type->voltage;
        count = parseInteger(f.Ledss);
    }
    const std::optional<double> ohms = realValue(f.OEdit);
    if (!supply || !ledVoltage || !count || !ohms) return std::nullopt;
    const auto e24 = standardValueAtOrAbove(E24, *ohms);
    const auto e12 = standardValueAtOrAbove(E12, *ohms);
    if (!e24 || !e12) return std::nullopt;
    ResistorAdvice advice = {{&E24, *e24, operatingPoint(*e24, *supply, *ledVoltage, *count)},
                             {&E12, *e12, operatingPoint(*e12, *supply, *ledVoltage, *count)}};
    // A result the inputs no longer back (no voltage left for the
    // resistor) or values beyond the double range give no advice.
    for (const ResistorChoice* choice : {&advice.e24, &advice.e12})
        if (!(choice->point.current > 0) || !std::isfinite(choice->point.power)) return std::nullopt;
    return advice;
}

std::string operatingPointText(double ohms, int digits, const OperatingPoint& point) {
    std::string text = ohmsText(ohms, digits) + " → " + significantText(point.current * 1000, 3) + " mA, " +
                       significantText(point.power, 2) + " W — ";
    if (point.rating)
        text += ratingText(*point.rating) + " direnç yeterli";
    else
        text += ratingText(PowerRatings.back()) + " direnç yetmez";
    return text;
}

std::string adviceText(const ResistorAdvice& advice) { return choiceLine(advice.e24) + "\n" + choiceLine(advice.e12); }

std::string adviceText(const CalculatorFields& f) {
    const auto advice = resistorAdvice(f);
    return advice ? adviceText(*advice) : std::string();
}

}  // namespace core
