#include "core/advice.h"

#include "core/figuretext.h"
#include "core/mode.h"
#include "core/numbertext.h"

#include <cmath>
#include <cstddef>

namespace core {

namespace {

std::string choiceLine(const ResistorChoice& choice) {
    const OperatingPoint& point = choice.point;
    std::string line = std::string(choice.series->name) + " (" + std::string(choice.series->toleranceText) +
                       "): " + ohmsText(choice.ohms, choice.series->digits) + " → " +
                       significantText(point.current * 1000, 3) + " mA, " + significantText(point.power, 2) + " W — ";
    if (point.rating)
        line += ratingText(*point.rating) + " direnç yeterli";
    else
        line += ratingText(PowerRatings.back()) + " direnç yetmez";
    return line;
}

}  // namespace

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
    const std::optional<Circuit> circuit = circuitOf(f);
    const std::optional<double> ohms = parseFiniteDouble(f.OEdit);
    if (!circuit || !ohms) return std::nullopt;
    const auto e24 = standardValueAtOrAbove(E24, *ohms);
    const auto e12 = standardValueAtOrAbove(E12, *ohms);
    if (!e24 || !e12) return std::nullopt;
    ResistorAdvice advice = {{&E24, *e24, operatingPoint(*e24, circuit->supply, circuit->ledVoltage, circuit->count)},
                             {&E12, *e12, operatingPoint(*e12, circuit->supply, circuit->ledVoltage, circuit->count)}};
    // A result the inputs no longer back (no voltage left for the
    // resistor) or values beyond the double range give no advice.
    for (const ResistorChoice* choice : {&advice.e24, &advice.e12})
        if (!(choice->point.current > 0) || !std::isfinite(choice->point.power)) return std::nullopt;
    return advice;
}

std::string adviceText(const ResistorAdvice& advice) { return choiceLine(advice.e24) + "\n" + choiceLine(advice.e12); }

std::string adviceText(const CalculatorFields& f) {
    const auto advice = resistorAdvice(f);
    return advice ? adviceText(*advice) : std::string();
}

}  // namespace core
