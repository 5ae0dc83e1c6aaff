/*
 * Works out how far an LED string's current can stray from the asked value under supply,
 * LED-voltage and resistor tolerances, and writes the Turkish warning lines that follow from that.
 * `spreadOf` turns the typed tolerances into a `Spread`, and `extremesOf` combines a `Spread` with
 * one resistance into `Extremes`. The band, limit and element-voltage checks read those
 * `Extremes`, and each returns an empty string when there is nothing to warn about. The arithmetic
 * stays in the `exact` namespace's `Rational` and `Integer`; `resistorsInSeriesFor` converts from
 * `double` only at its edge.
 */
#include "core/exactfigures.h"
#include "core/exactseries.h"
#include "core/exactworstcase.h"
#include "core/figuretext.h"
#include "core/safety.h"

#include <limits>

namespace core {

// The ratings are steps, each bound included: 0.25 W gives 250 V, 0.3 W gives 350 V, and anything
// above 0.5 W gives 500 V.
double elementVoltageFor(double rating) {
    if (rating <= 0.125) return 200;
    if (rating <= 0.25) return 250;
    if (rating <= 0.5) return 350;
    return 500;
}

namespace exact {

namespace {

// The fewest resistors that share `volts` with at most `limit` across each:
// `volts` / `limit` rounded up, at least 1.
Integer resistorsInSeries(const Rational& volts, double limit) {
    // The limit is cast to a whole number before dividing. Rounding up works through integer
    // division: for 600 V and 250 V the share is 12/5, `whole` is 2, which differs from the share,
    // so the count is 3.
    const Rational share = volts / static_cast<long long>(limit);
    const Integer whole = numerator(share) / denominator(share);
    const Integer count = whole == share ? whole : whole + 1;
    return count < 1 ? Integer(1) : count;
}

}  // namespace

// Empty when either percentage is not accepted or a typed range's lowest end is not positive or
// exceeds its highest. A range takes the place of the supply percentage: 12 V at 5 % spans 11.4 to
// 12.6 V.
std::optional<Spread> spreadOf(const Circuit& c, const Tolerances& tolerances, const ResistorSeries& series) {
    if (!isAcceptedTolerance(tolerances.ledVoltagePercent)) return std::nullopt;
    Spread spread;
    if (tolerances.supplyRange) {
        spread.lowestSupply = decimalOf(tolerances.supplyRange->lowest);
        spread.highestSupply = decimalOf(tolerances.supplyRange->highest);
        if (!(spread.lowestSupply > 0) || spread.lowestSupply > spread.highestSupply) return std::nullopt;
    } else {
        if (!isAcceptedTolerance(tolerances.supplyPercent)) return std::nullopt;
        const Rational s = decimalOf(tolerances.supplyPercent) / 100;
        spread.lowestSupply = c.supply * (1 - s);
        spread.highestSupply = c.supply * (1 + s);
    }
    spread.ledVoltage = decimalOf(tolerances.ledVoltagePercent) / 100;
    spread.resistor = toleranceOf(series);
    return spread;
}

// The least current takes the opposite corners to the greatest. It uses the lowest supply, the
// highest LED voltage and the highest resistance. The greatest uses the highest supply, the lowest
// LED voltage and the lowest resistance.
Extremes extremesOf(const Circuit& c, const Rational& ohms, const Spread& spread) {
    const Rational leds = c.ledsVoltage();
    Extremes e;
    // An LED with less than its forward voltage across it passes (next to)
    // no current.
    e.greatestLedVoltage = leds * (1 + spread.ledVoltage);
    e.leastDrop = spread.lowestSupply - e.greatestLedVoltage;
    e.least = e.mayStayDark() ? Rational(0) : e.leastDrop / (ohms * (1 + spread.resistor));
    const Rational greatestDrop = spread.highestSupply - leds * (1 - spread.ledVoltage);
    // A negative drop is clamped to 0, so the greatest current and power are never negative.
    e.greatestDrop = greatestDrop > 0 ? greatestDrop : Rational(0);
    const Rational leastOhms = ohms * (1 - spread.resistor);
    e.greatest = e.greatestDrop / leastOhms;
    e.greatestPower = e.greatestDrop * e.greatestDrop / leastOhms;
    e.rating = powerRatingFor(e.greatestPower);
    return e;
}

// Multiplying rather than dividing: with 20 mA asked, dim means below 10 mA, and bright means
// above 30 mA.
bool dimmerThanBand(const Extremes& extremes, const Rational& asked) { return extremes.least * 2 < asked; }

bool brighterThanBand(const Extremes& extremes, const Rational& asked) { return extremes.greatest * 2 > asked * 3; }

std::optional<Rational> worstCaseValue(const Circuit& c, const Spread& spread, const ResistorSeries& series) {
    const Rational greatestDrop = spread.highestSupply - c.ledsVoltage() * (1 - spread.ledVoltage);
    // Empty when no voltage is left for the resistor or no current is asked for. For example, a
    // 6.6 V drop at 5 % resistor tolerance and 20 mA needs 6.6 / 0.019 ≈ 347.4 Ω.
    if (!(greatestDrop > 0) || !(c.current > 0)) return std::nullopt;
    // The greatest current falls as the resistance grows: the least
    // resistance that keeps it at the current asked for, then the series'
    // value at or above it.
    return valueAtOrAbove(series, greatestDrop / ((1 - spread.resistor) * c.current));
}

std::string worstCaseValueHead(const Rational& asked, const Rational& ohms, const ResistorSeries& series) {
    return "En kötü durumda da en çok " + milliamperesText(asked) + ": " + ohmsText(ohms, series.digits);
}

std::string dimWarning(const Extremes& extremes, const Rational& asked, const std::string& with) {
    if (!dimmerThanBand(extremes, asked)) return {};
    // `with` names the corner, so the same text can be reused with another condition in front of
    // it.
    const std::string corner = with.empty() ? "En düşük beslemede" : with + " ile en düşük beslemede";
    if (extremes.mayStayDark()) return corner + " LED'ler yanmayabilir: dirence gerilim kalmıyor.";
    return corner + " " + milliamperesText(extremes.least) + ": LED'ler sönük kalır (dirençte " +
           voltsText(extremes.leastDrop, 3) + " kalıyor).";
}

std::string brightWarning(const Extremes& extremes, const Rational& asked) {
    if (!brighterThanBand(extremes, asked)) return {};
    return "En yüksek beslemede " + milliamperesText(extremes.greatest) + ": istenen akımın 1,5 katını aşıyor.";
}

std::string bandWarning(const Extremes& extremes, const Rational& asked) {
    std::string text = dimWarning(extremes, asked);
    const std::string bright = brightWarning(extremes, asked);
    // The blank is added only when both warnings are present.
    if (!text.empty() && !bright.empty()) text += ' ';
    return text + bright;
}

std::string limitWarning(const Extremes& extremes, const std::optional<Rational>& limit) {
    if (!limit || !(extremes.greatest > *limit)) return {};
    return "En yüksek akım " + milliamperesText(extremes.greatest) + ", " + milliamperesText(*limit) +
           " sınırının üzerinde.";
}

std::string elementVoltageWarning(const Rational& volts, const std::optional<double>& rating) {
    // Without a rating, the last entry of `PowerRatings` is assumed.
    const double watts = rating.value_or(PowerRatings.back());
    const double limit = elementVoltageFor(watts);
    if (!(volts > static_cast<long long>(limit))) return {};
    const Integer count = resistorsInSeries(volts, limit);
    // A count beyond any real circuit (a supply typed with an exponent)
    // still reads as a number.
    const std::string countText = count <= 1'000'000'000 ? core::countText(count.convert_to<std::int64_t>())
                                                         : significantText(Rational(count), 3);
    return "Dirençte " + voltsText(volts, 3) + " var; " + ratingText(watts) + " bir direnç en çok " +
           significantText(limit, 3) + " V'a dayanır: " + countText + " eş direnci seri bağlayın.";
}

std::string currentRangeText(const Extremes& extremes) {
    // A least current of exactly 0 is written as a bare "0", as when the LEDs may stay dark.
    return (extremes.least == 0 ? std::string("0") : significantText(extremes.least * 1000, 3)) + "–" +
           milliamperesText(extremes.greatest);
}

std::string voltageRangeText(const Rational& lowest, const Rational& highest) {
    // Equal ends give a single value instead of a range.
    if (lowest == highest) return voltsText(lowest, 4);
    return significantText(lowest, 4) + "–" + voltsText(highest, 4);
}

bool aboveTouchSafe(const Rational& volts) { return volts > static_cast<long long>(kTouchSafeVolts); }

std::optional<Rational> currentLimitOf(const Tolerances& tolerances) {
    if (!tolerances.currentLimitMilliamperes) return std::nullopt;
    return decimalOf(*tolerances.currentLimitMilliamperes) / 1000;
}

}  // namespace exact

std::int64_t resistorsInSeriesFor(double volts, double rating) {
    const exact::Integer count = exact::resistorsInSeries(exact::decimalOf(volts), elementVoltageFor(rating));
    // Counts beyond the 64-bit range are clamped to its largest value instead of being converted.
    return count > std::numeric_limits<std::int64_t>::max() ? std::numeric_limits<std::int64_t>::max()
                                                            : count.convert_to<std::int64_t>();
}

}  // namespace core
