#include "core/advice.h"

#include "core/figuretext.h"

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
